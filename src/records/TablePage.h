// The page request for one table of a query result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/FilterCondition.h"
#include "records/SortCondition.h"

namespace QuarnLib {

class TablePage : public Platform::Record {
 public:
  // Name of the result table this request applies to (exact match).
  std::optional<std::string> Name;
  // Row filter, combined in list order.
  std::vector<FilterCondition> Filters;
  // Sort order, first entry most significant.
  std::vector<SortCondition> Sorts;
  // 1-based page number; -1 = all rows.
  int32_t PageNumber = 0;
  // Rows per page; -1 = all rows.
  int32_t PageSize = 0;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
