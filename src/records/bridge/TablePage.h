// The bridge's copy of the page request for one table of a query result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/bridge/FilterCondition.h"
#include "records/bridge/SortCondition.h"

namespace QuarnLib::Bridge {

class TablePage : public Platform::Record {
 public:
  // Row filter, combined in list order.
  std::vector<FilterCondition> Filters;
  // Name of the result table this request applies to (exact match).
  std::optional<std::string> Name;
  // 1-based page number; -1 = all rows.
  int32_t PageNumber = 0;
  // Rows per page; -1 = all rows.
  int32_t PageSize = 0;
  // Sort order, first entry most significant.
  std::vector<SortCondition> Sorts;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib::Bridge
