// Checks a chart definition before it is saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuarnLib {

class ChartDefinition;

class ChartValidator {
 public:
  // Compared against the charts of (key, table name).
  static std::vector<std::string> Validate(const ChartDefinition& chart, int32_t key,
                                           const std::optional<std::string>& tableName, bool isEdit);
};

}  // namespace QuarnLib
