/*
 * Runs a studio text about an item by passing a fixed target to the shared ItemCommand::Run, which
 * returns the result.
 */
#include "databases/mongodb/MongoDBCommandHelper.h"

#include "databases/connections/SavedConnectionKind.h"
#include "databases/mongodb/MongoDBNodeNames.h"
#include "model/protocol/MongoDBProtocol.h"

namespace QuarnLib {

std::shared_ptr<ExecutionResult> MongoDBCommandHelper::RunItemCommand(BaseListModel& model, const CommandItem* item,
                                                                      BridgeCommand::Completion callback) {
  // The node and column are the same pair as the Database entry of the MongoDB command table, so
  // change both together.
  static constexpr ItemCommandTarget Target{.TypeName = MongoDBProtocol::Types::Command,
                                            .TreeNode = MongoDBNodes::MongoDBDatabaseList,
                                            .TreeColumn = ConnectionKeys::Name};
  return ItemCommand::Run(Target, model, item, std::move(callback));
}

}  // namespace QuarnLib
