/*
 * Runs a studio text about an item by passing MySQL's fixed target to the shared ItemCommand::Run,
 * which returns the result.
 */
#include "databases/mysql/MySqlBrowserCommandHelper.h"

#include "databases/mysql/MySqlNodeNames.h"
#include "model/protocol/MySqlProtocol.h"

namespace QuarnLib {

std::shared_ptr<ExecutionResult> MySqlBrowserCommandHelper::RunItemCommand(BaseListModel& model,
                                                                           const CommandItem* item,
                                                                           BridgeCommand::Completion callback) {
  // The node and column match the Database entry of the MySQL command table, so a change to one
  // must be made in both.
  static constexpr ItemCommandTarget Target{.TypeName = MySqlProtocol::Types::Query,
                                            .TreeNode = MySqlNodes::MySqlDatabaseList,
                                            .TreeColumn = MySqlProtocol::Columns::Database};
  return ItemCommand::Run(Target, model, item, std::move(callback));
}

}  // namespace QuarnLib
