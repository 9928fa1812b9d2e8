// One row of a result table: a list of cells that point to their column by
// Index, and a name-to-value map built on first use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "records/ResultCell.h"
#include "records/ResultColumn.h"

namespace QuarnLib {

using RowValueMap = std::unordered_map<std::string, Platform::Value>;

class ResultRow : public Platform::Record {
 public:
  // One cell per column as the bridge builds them; SetValue may append cells.
  ResultCells Cells;
  // Zero-based position of the row in its page.
  int32_t Index = 0;

  // The row's column-name-to-value map. Built on the first call from the
  // given columns (exact names; the first column of a name and the first cell
  // of an index win) and kept: later calls return it unchanged and do not
  // look at their argument. A row belongs to one table. Not safe to call
  // from two threads at once.
  const RowValueMap& GetValues(const std::vector<ResultColumn>& columns) const;

  // The value under that name; NotFound when the map has no such name. Use
  // ResultTable::GetValue where a missing column is not an error.
  const Platform::Value& GetValue(const std::string& name, const std::vector<ResultColumn>& columns) const;

  // The first cell of the column with that Index, or null when the row has
  // none. Columns that share a name (a join's two "id" columns) each keep
  // their own value this way.
  const ResultCell* Cell(int32_t columnIndex) const;

  // Sets the cell of the first column whose Name equals `name` under simple
  // Unicode case folding (as the tables compare texts ignoring case),
  // appending the cell when the row has none for that column. A name that
  // matches no column first appends a column of that name to `columns` (the
  // table's column list): Caption = the name, Index = the greatest Index + 1,
  // SourceType = ShownSourceType, Width 0. Drops the map. Returns the cell.
  const ResultCell& SetValue(const std::string& name, const Platform::Value& value,
                             std::vector<ResultColumn>& columns);

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }

 private:
  // Shared by copies of the row until one of them changes; never serialised.
  mutable std::shared_ptr<const RowValueMap> values_;
};

}  // namespace QuarnLib
