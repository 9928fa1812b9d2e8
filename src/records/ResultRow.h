// One row of a result table: a list of cells that point to their column by
// Index, and a name-to-value map built on first use. A row is kept in 24
// bytes besides its cells (a table may hold millions); list models hold
// rows as ResultRowItem objects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"
#include "platform/Value.h"
#include "records/CellArena.h"
#include "records/ResultCell.h"
#include "records/ResultColumn.h"

namespace QuarnLib {

using RowValueMap = std::unordered_map<std::string, Platform::Value>;

class ResultRow {
 public:
  ResultRow() = default;
  // A copy builds its own map on first use.
  ResultRow(const ResultRow& other) : Cells(other.Cells), Index(other.Index) {}
  // A copy whose cells are placed in the arena (copies of many rows at once).
  ResultRow(const ResultRow& other, CellArena& arena) : Cells(other.Cells, arena), Index(other.Index) {}
  ResultRow(ResultRow&& other) noexcept = default;
  ResultRow& operator=(const ResultRow& other);
  ResultRow& operator=(ResultRow&& other) noexcept = default;
  ~ResultRow() = default;

  // One cell per column as the bridge builds them; SetValue may append cells.
  // Index sits in the 4 bytes the list leaves free at its end.
  [[no_unique_address]] ResultCells Cells;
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

  // The row's JSON object {"Cells": [..], "Index": n}, read the way records
  // read JSON (unknown members skipped, a wrong kind names "ResultRow" and
  // the member).
  Platform::Value ToJson() const;
  static ResultRow FromJson(const Platform::Value& json);

 private:
  // Never serialised.
  mutable std::unique_ptr<const RowValueMap> values_;
};

static_assert(sizeof(ResultRow) == 24, "a row is kept in 24 bytes besides its cells");

// A row as JSON where a record's list member holds rows (ResultTable's Rows),
// found there by argument lookup.
Platform::Value ToJson(const ResultRow& row);
void FromJson(ResultRow& row, const Platform::Value& json);

// A row as an item of a list model, which holds objects.
class ResultRowItem : public Platform::Object, public ResultRow {
 public:
  ResultRowItem() = default;
  explicit ResultRowItem(ResultRow row) : ResultRow(std::move(row)) {}

  // A list model's items for the rows: a copy of each, their cells placed
  // side by side.
  static std::vector<std::shared_ptr<Platform::Object>> ItemsOf(const std::vector<ResultRow>& rows);
};

}  // namespace QuarnLib
