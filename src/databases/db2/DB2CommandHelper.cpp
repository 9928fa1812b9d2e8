/*
 * Runs an item's command for DB2 by giving the shared ItemCommand code this kind's fixed target:
 * the command type, the schema list node and its schema column.
 */
#include "databases/db2/DB2CommandHelper.h"

#include "databases/db2/DB2NodeNames.h"
#include "model/protocol/DB2Protocol.h"

namespace QuarnLib {

std::shared_ptr<ExecutionResult> DB2CommandHelper::RunItemCommand(BaseListModel& model, const CommandItem* item,
                                                                  BridgeCommand::Completion callback) {
  // Static, so the target outlives this call.
  static constexpr ItemCommandTarget Target{.TypeName = DB2Protocol::Types::Command,
                                            .TreeNode = DB2Nodes::DB2SchemaList,
                                            .TreeColumn = DB2Protocol::Columns::Schema};
  return ItemCommand::Run(Target, model, item, std::move(callback));
}

}  // namespace QuarnLib
