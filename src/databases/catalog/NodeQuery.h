// The rows of a database node of any kind: the node's query sent with one
// parameter per entry of its parameter map (the entry's column in the row
// selected on the level that shows the entry's node), every row in one page,
// and the answer's first table kept in the model for its grid.
#pragma once

#include <memory>
#include <vector>

#include "platform/Value.h"

namespace QuarnLib {

class BaseListModel;
class ChildParameter;

class NodeQuery {
 public:
  // A selected value as it travels: text, numbers and flags in their JSON
  // form, null as null.
  static Platform::Value AsText(Platform::Value value);
  // The map's values in order, as texts (null when absent).
  static std::vector<Platform::Value> MapValues(BaseListModel& model, const std::shared_ptr<ChildParameter>& parent);
  // Sends the node's query; nothing when the node names no query method.
  static void Run(BaseListModel& model, const std::shared_ptr<ChildParameter>& parent);
};

}  // namespace QuarnLib
