/*
 * Holds a table as parallel vectors: one storage per column and one state byte per row, where the
 * number of state bytes is the row count. Adding rows grows the storages first and the states
 * after them, then raises the version. Select keeps its last index list together with that version
 * and reuses it only while the version, both texts and the case setting still match.
 */
#include "platform/data/DataTable.h"

#include <fmt/format.h>
#include <limits>

#include "platform/Errors.h"
#include "platform/data/ColumnStorage.h"
#include "platform/data/DataSet.h"
#include "platform/data/FilterExpression.h"
#include "platform/data/SortExpression.h"

namespace Platform {

DataTable::DataTable(std::string name) : name_(std::move(name)), columns_(*this) {}

DataTable::~DataTable() {
  // Clears the link back, so a column held elsewhere finds null instead of a dangling pointer.
  for (const auto& column : columns_) column->table_ = nullptr;
}

void DataTable::SetName(std::string name) {
  // A rename to the current name skips the lookup, which would find this very table and refuse.
  if (auto set = OwningSet(); set && name != name_ && set->Find(name) != nullptr) {
    throw ArgumentError("data set '" + set->Name() + "' already has a table named '" + name + "'");
  }
  name_ = std::move(name);
}

void DataTable::CheckRow(std::size_t index) const {
  if (index >= RowCount()) {
    throw ArgumentError(fmt::format("table '{}' has no row {} (it has {})", name_, index, RowCount()));
  }
}

DataRow DataTable::Row(std::size_t index) {
  CheckRow(index);
  return DataRow(*this, index);
}

CellValue DataTable::Cell(std::size_t row, std::size_t column) const {
  CheckRow(row);
  return columns_[column].Storage().Get(row);
}

DataRow DataTable::AddRow() {
  // Selections hold row indices as uint32_t, so the table stops at 4294967295 rows.
  if (RowCount() >= std::numeric_limits<uint32_t>::max()) {
    throw InvalidOperation("table '" + name_ + "' cannot hold more rows");
  }
  for (const auto& column : columns_) column->Storage().Grow(1);
  rowStates_.push_back(static_cast<uint8_t>(DataRowState::Added));
  Changed();
  return DataRow(*this, RowCount() - 1);
}

DataRow DataTable::AddRow(const std::vector<CellValue>& values) {
  if (values.size() > columns_.Count()) {
    throw ArgumentError(fmt::format("{} values do not fit the {} columns of table '{}'", values.size(),
                                    columns_.Count(), name_));
  }
  DataRow row = AddRow();
  // If the third value does not fit, the first two are already stored. Cutting every column back
  // to the new row's index and dropping its state byte makes all lengths equal again before the
  // exception goes on.
  try {
    for (std::size_t i = 0; i < values.size(); ++i) {
      columns_[i].Storage().Set(row.Index(), values[i], columns_[i].Name());
    }
  } catch (...) {
    for (const auto& column : columns_) column->Storage().Truncate(row.Index());
    rowStates_.pop_back();
    throw;
  }
  return row;
}

void DataTable::ImportRows(const DataTable& source, const uint32_t* rows, std::size_t count) {
  if (source.columns_.Count() != columns_.Count()) {
    throw ArgumentError(fmt::format("table '{}' has {} columns, table '{}' {}", source.name_,
                                    source.columns_.Count(), name_, columns_.Count()));
  }
  for (std::size_t c = 0; c < columns_.Count(); ++c) {
    if (source.columns_[c].Storage().Kind != columns_[c].Storage().Kind) {
      throw ArgumentError(fmt::format("column {} of table '{}' ({}) does not match column {} of table '{}' ({})", c,
                                      source.name_, source.columns_[c].Type().Name(), c, name_,
                                      columns_[c].Type().Name()));
    }
  }
  // Row indices and the new total are checked before anything is appended, because a failure
  // halfway would leave columns of different lengths.
  for (std::size_t i = 0; i < count; ++i) source.CheckRow(rows[i]);
  if (RowCount() + count > std::numeric_limits<uint32_t>::max()) {
    throw InvalidOperation("table '" + name_ + "' cannot hold more rows");
  }
  for (std::size_t c = 0; c < columns_.Count(); ++c) {
    columns_[c].Storage().AppendRows(source.columns_[c].Storage(), rows, count);
  }
  // RowCount() reads rowStates_, so it still gives the old count here: 3 rows and 2 imported ones
  // make 5 states.
  rowStates_.resize(RowCount() + count, static_cast<uint8_t>(DataRowState::Added));
  Changed();
}

RowSelection DataTable::Select(std::string_view filter, std::string_view sort) {
  const bool caseSensitive = CaseSensitive();
  // Read once up front, so the result is remembered under the version and case setting it was
  // computed with.
  const uint64_t version = version_.load();
  {
    std::lock_guard lock(cacheMutex_);
    if (cache_ && cache_->Version == version && cache_->CaseSensitive == caseSensitive && cache_->Filter == filter &&
        cache_->Sort == sort) {
      return RowSelection(*this, cache_->Rows);
    }
  }
  // Parsing, filtering and sorting run outside the lock. Threads that miss together each compute
  // their own result, and the last one stored is remembered.
  const auto filterExpression = FilterExpression::Parse(filter);
  const auto sortExpression = SortExpression::Parse(sort);
  auto rows = filterExpression.SelectRows(*this, caseSensitive);
  sortExpression.Sort(*this, rows, caseSensitive);
  auto shared = std::make_shared<const std::vector<uint32_t>>(std::move(rows));
  {
    std::lock_guard lock(cacheMutex_);
    cache_ = CachedSelection{std::string(filter), std::string(sort), caseSensitive, version, shared};
  }
  return RowSelection(*this, std::move(shared));
}

DataRowState DataTable::RowState(std::size_t index) const {
  CheckRow(index);
  return static_cast<DataRowState>(rowStates_[index]);
}

void DataTable::MarkModified(std::size_t index) {
  // An added row stays Added when it is edited; only Unchanged turns into Modified.
  if (rowStates_[index] == static_cast<uint8_t>(DataRowState::Unchanged)) {
    rowStates_[index] = static_cast<uint8_t>(DataRowState::Modified);
  }
  Changed();
}

void DataTable::AcceptChanges() {
  std::fill(rowStates_.begin(), rowStates_.end(), static_cast<uint8_t>(DataRowState::Unchanged));
}

}  // namespace Platform
