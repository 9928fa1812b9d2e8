// The rows of a SQL Server database node: the node's query sent with its
// parameters (from the node's parameter map, or as given), every row in one
// page, and the answer's first table stored in the model for its grid.
#pragma once

#include <optional>
#include <vector>

#include "platform/Value.h"

namespace QuarnLib {

class BaseListModel;
class ChildParameter;
class DatabaseNodeDescriptor;

class SqlServerNodeQuery {
 public:
  // One value per entry of `map` in its order: the entry's column in the row
  // selected on the level that shows the entry's node, as text (null when
  // absent); the pass-through marker stands for itself.
  static std::vector<Platform::Value> MapValues(BaseListModel& model,
                                                const std::vector<std::pair<std::string, std::string>>& map,
                                                const std::shared_ptr<ChildParameter>& parent);
  // Sends the node's query (nothing when the node names no query method);
  // parameters: `parameters` when given, else the node's parameter map.
  static void Run(BaseListModel& model, const std::shared_ptr<ChildParameter>& parent,
                  std::optional<std::vector<Platform::Value>> parameters = std::nullopt);
};

}  // namespace QuarnLib
