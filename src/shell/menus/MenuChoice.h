// A row of a menu node's list: it stands for the node it opens. The menu
// models' row type implements it; the screens open the row's node by name.
#pragma once

#include <memory>

namespace QuarnLib {

class NodeDescriptor;

class MenuChoice {
 public:
  virtual ~MenuChoice() = default;
  // The descriptor of the node the row opens, or null.
  virtual std::shared_ptr<NodeDescriptor> ChoiceNode() const = 0;
};

}  // namespace QuarnLib
