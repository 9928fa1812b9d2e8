/*
 * Runs a query text about an item by giving the shared ItemCommand a fixed Oracle target, whose
 * tree value is the user column of the user list.
 */
#include "databases/oracle/OracleCommandHelper.h"

#include "databases/oracle/OracleNodeNames.h"
#include "model/protocol/OracleProtocol.h"

namespace QuarnLib {

std::shared_ptr<ExecutionResult> OracleCommandHelper::RunItemCommand(BaseListModel& model, const CommandItem* item,
                                                                     BridgeCommand::Completion callback) {
  // Static storage keeps the target valid even after this call has returned.
  static constexpr ItemCommandTarget Target{.TypeName = OracleProtocol::Types::Command,
                                            .TreeNode = OracleNodes::OracleUserList,
                                            .TreeColumn = OracleProtocol::Columns::User};
  return ItemCommand::Run(Target, model, item, std::move(callback));
}

}  // namespace QuarnLib
