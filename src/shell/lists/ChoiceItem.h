// One row of a choice list: the menus of nodes, the selection lists and the
// tab hosts. A row that stands for a navigation node carries that node in
// Node; its Value is then the node's Name, so the row can be told apart by
// value like any other choice.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "model/Constants.h"
#include "records/NodeDescriptor.h"
#include "platform/Object.h"
#include "platform/Value.h"
#include "shell/menus/MenuChoice.h"

namespace QuarnLib {

class ChoiceItem : public Platform::Object, public MenuChoice {
 public:
  ChoiceItem() = default;
  ChoiceItem(std::optional<std::string> title, Platform::Value value) : Title(std::move(title)), Value(std::move(value)) {}

  // Shown text.
  std::optional<std::string> Title;
  // Key or value of the choice.
  Platform::Value Value;
  // The navigation node the choice stands for, when there is one.
  std::shared_ptr<NodeDescriptor> Node;
  // FalseText when made.
  std::string FlagText = FalseText;
  // Group number of the choice.
  int32_t Group = 0;
  // Running number in the order the rows are made.
  int32_t Id = 0;

  std::shared_ptr<NodeDescriptor> ChoiceNode() const override { return Node; }
};

}  // namespace QuarnLib
