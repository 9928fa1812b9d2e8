/*
 * Runs an item's command by forwarding the model, item and callback to the shared ItemCommand::Run
 * with an Access target.
 */
#include "databases/access/AccessCommandHelper.h"

#include "model/protocol/AccessProtocol.h"

namespace QuarnLib {

std::shared_ptr<ExecutionResult> AccessCommandHelper::RunItemCommand(BaseListModel& model, const CommandItem* item,
                                                                     BridgeCommand::Completion callback) {
  // Only the type name is set; other members keep their defaults.
  static constexpr ItemCommandTarget Target{.TypeName = AccessProtocol::Types::Command};
  return ItemCommand::Run(Target, model, item, std::move(callback));
}

}  // namespace QuarnLib
