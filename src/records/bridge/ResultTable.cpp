/*
 * Describes a table page and finds a cell by column name in two steps: from the name to the
 * column's Index, then to the cell with that ColumnIndex.
 */
#include "records/bridge/ResultTable.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib::Bridge {

std::optional<Platform::Value> ResultTable::GetValue(const ResultRow& row, const std::string& name) const {
  for (const auto& column : Columns) {
    if (column.Name != name) continue;
    // Cells are matched by ColumnIndex, not by position, so a row may leave some out: Index 2 is
    // found even in the first cell.
    for (const auto& cell : row.Cells)
      if (cell.ColumnIndex == column.Index) return cell.Value();
    // A later column of the same name is not tried.
    return std::nullopt;
  }
  throw Platform::NotFound("the table has no column \"" + name + "\"");
}

const Platform::RecordDescriptor& ResultTable::Describe() {
  static const auto d = Platform::RecordBuilder<ResultTable>("ResultTable")
                            .OptionalText("Name", &ResultTable::Name)
                            .List("Columns", &ResultTable::Columns)
                            .List("Rows", &ResultTable::Rows)
                            .Int32("PageNumber", &ResultTable::PageNumber)
                            .Int32("PageCount", &ResultTable::PageCount)
                            .Build();
  return d;
}

}  // namespace QuarnLib::Bridge
