// The MongoDB command helper: a query text about an item, run against the database selected on the database list (its connection-name column).
#pragma once

#include <memory>

#include "databases/catalog/ItemCommand.h"
#include "platform/Object.h"

namespace QuarnLib {

class BaseListModel;

class MongoDBCommandHelper : public Platform::Object {
 public:
  // [first text, second text, tree value or the empty text].
  static std::shared_ptr<ExecutionResult> RunItemCommand(BaseListModel& model, const CommandItem* item,
                                                         BridgeCommand::Completion callback);
};

}  // namespace QuarnLib
