// The DB2 command helper: a query text about an item, run against the schema selected on the schema list.
#pragma once

#include <memory>

#include "databases/catalog/ItemCommand.h"
#include "platform/Object.h"

namespace QuarnLib {

class BaseListModel;

class DB2CommandHelper : public Platform::Object {
 public:
  // [first text, second text, tree value or the empty text].
  static std::shared_ptr<ExecutionResult> RunItemCommand(BaseListModel& model, const CommandItem* item,
                                                         BridgeCommand::Completion callback);
};

}  // namespace QuarnLib
