// The Access command helper: a query text about an item, run on the open database file (no tree value).
#pragma once

#include <memory>

#include "databases/catalog/ItemCommand.h"
#include "platform/Object.h"

namespace QuarnLib {

class BaseListModel;

class AccessCommandHelper : public Platform::Object {
 public:
  // [first text, second text].
  static std::shared_ptr<ExecutionResult> RunItemCommand(BaseListModel& model, const CommandItem* item,
                                                         BridgeCommand::Completion callback);
};

}  // namespace QuarnLib
