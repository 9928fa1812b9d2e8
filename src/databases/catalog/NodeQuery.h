// The rows of a database node of any kind: the node's query sent with one
// parameter per entry of its parameter map (the entry's column in the row
// selected on the level that shows the entry's node), every row in one page,
// and the answer's first table kept in the model for its grid.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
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
  // One value per entry of `map` in its order, as text (null when absent);
  // the pass-through marker stands for itself.
  static std::vector<Platform::Value> MapValues(BaseListModel& model,
                                                const std::vector<std::pair<std::string, std::string>>& map,
                                                const std::shared_ptr<ChildParameter>& parent);
  // Sends the node's query; nothing when the node names no query method.
  // Parameters: `parameters` when given, else the node's parameter map.
  static void Run(BaseListModel& model, const std::shared_ptr<ChildParameter>& parent,
                  std::optional<std::vector<Platform::Value>> parameters = std::nullopt);
};

}  // namespace QuarnLib
