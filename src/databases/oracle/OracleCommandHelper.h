// The Oracle command helper: a query text about an item, run against the user selected on the user list.
#pragma once

#include <memory>

#include "databases/catalog/ItemCommand.h"
#include "platform/Object.h"

namespace QuarnLib {

class BaseListModel;

class OracleCommandHelper : public Platform::Object {
 public:
  // [first text, second text, tree value or the empty text].
  static std::shared_ptr<ExecutionResult> RunItemCommand(BaseListModel& model, const CommandItem* item,
                                                         BridgeCommand::Completion callback);
};

}  // namespace QuarnLib
