// The bridge's copy of one page of one table of a query result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/bridge/ResultRow.h"

namespace QuarnLib::Bridge {

class ResultTable : public Platform::Record {
 public:
  // The table's name in the operation's result.
  std::optional<std::string> Name;
  // In Index order.
  std::vector<ResultColumn> Columns;
  // The rows of this page, in order.
  std::vector<ResultRow> Rows;
  // The page number the page was cut for.
  int32_t PageNumber = 0;
  // The number of pages of the whole result at the requested page size.
  int32_t PageCount = 0;

  // Value of the first cell of `row` whose ColumnIndex equals the Index of the
  // first column named exactly `name`; absent when the row has no such cell.
  // NotFound when no column has that name.
  std::optional<Platform::Value> GetValue(const ResultRow& row, const std::string& name) const;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib::Bridge
