// The context a row hands to the screen it opens: the opener's node and
// selected row (held strongly), and its parent argument and list model (held
// weakly, so the child never keeps them alive).
#pragma once

#include <memory>

#include "records/NodeDescriptor.h"
#include "platform/Object.h"

namespace QuarnLib {

class ChildParameter : public Platform::Object {
 public:
  // The opening screen's node.
  std::shared_ptr<NodeDescriptor> Node;
  // The selected row object of the opening screen's list model, or null.
  std::shared_ptr<Platform::Object> Item;
  // The opening screen's own parent argument; lock() gives null once it is gone.
  std::weak_ptr<Platform::Object> Parent;
  // The opening screen's list model; lock() gives null once it is gone.
  std::weak_ptr<Platform::Object> Data;
};

}  // namespace QuarnLib
