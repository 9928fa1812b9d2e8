// The one design of the kinds' command helpers: a query command about an
// item (its two texts, and for the kinds organised by user, database or
// schema the value selected on that level of the tree), every row in one
// page, the model's screen as observer and the caller's completion. The
// helpers hold nothing and decide nothing about the answer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/protocol/BridgeCommand.h"

namespace QuarnLib {

class BaseListModel;
struct ExecutionResult;

// The item's two texts, in order; an absent text goes as none.
struct CommandItem {
  std::optional<std::string> First;
  std::optional<std::string> Second;
};

// What differs per kind: the bridge type, and the tree level whose selected
// value goes third (none for a kind without one).
struct ItemCommandTarget {
  std::string_view TypeName;
  std::string_view TreeNode{};
  std::string_view TreeColumn{};
};

class ItemCommand {
 public:
  // Sends the command and returns what Execute returns (none: it is
  // asynchronous). No item is an ArgumentError before anything is sent. A
  // kind that reads a tree value sends nothing when the model's screen is
  // gone (the tree value cannot be known); without a tree level the
  // command goes without an observer. No value selected on the level
  // sends the empty text.
  static std::shared_ptr<ExecutionResult> Run(const ItemCommandTarget& target, BaseListModel& model,
                                              const CommandItem* item, BridgeCommand::Completion callback);
};

}  // namespace QuarnLib
