// The parts of the table a list shows rows of (database, schema, table as
// its kind's rule lists them), read from the rows selected on the levels
// above it. None when the kind has no rule or a level has no text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace QuarnLib {

class BaseListModel;

class TableParts {
 public:
  static std::optional<std::vector<std::string>> Of(BaseListModel& model);
};

}  // namespace QuarnLib
