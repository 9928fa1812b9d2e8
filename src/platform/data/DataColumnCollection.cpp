/*
 * Holds a table's columns in order, adds new ones and finds them by position, name or identity.
 * Adding links both sides: the collection shares ownership of the column, and the column points
 * back to the table. Lookups scan the list from the front, and Find and IndexOf report a miss by
 * value where At and Get throw.
 */
#include "platform/data/DataColumnCollection.h"

#include <fmt/format.h>

#include "platform/Errors.h"
#include "platform/data/ColumnStorage.h"
#include "platform/data/DataTable.h"

namespace Platform {

// The checks all come before the first change, so a refused column keeps its cells and the table
// its columns.
DataColumn& DataColumnCollection::Add(std::shared_ptr<DataColumn> column) {
  if (!column) throw ArgumentError("no column to add");
  if (column->table_ != nullptr) {
    throw ArgumentError(fmt::format("column '{}' already belongs to table '{}'", column->Name(),
                                    column->table_->Name()));
  }
  if (Find(column->Name()) != nullptr) {
    throw ArgumentError(fmt::format("table '{}' already has a column named '{}'", table_.Name(), column->Name()));
  }
  // A column that outlived an earlier table starts over with null cells.
  auto& storage = *column->storage_;
  storage.Truncate(0);
  // Growing from zero to the row count gives one null cell per existing row, so row indexes fit
  // the new column at once.
  storage.Grow(table_.RowCount());
  column->table_ = &table_;
  columns_.push_back(std::move(column));
  // Called once the column is linked and in the list.
  table_.Changed();
  return *columns_.back();
}

DataColumn& DataColumnCollection::Add(std::string name, DataType type) {
  return Add(std::make_shared<DataColumn>(std::move(name), type));
}

DataColumn& DataColumnCollection::operator[](std::size_t index) const { return *At(index); }

std::shared_ptr<DataColumn> DataColumnCollection::At(std::size_t index) const {
  if (index >= columns_.size()) {
    throw ArgumentError(fmt::format("table '{}' has no column {} (it has {})", table_.Name(), index,
                                    columns_.size()));
  }
  return columns_[index];
}

DataColumn* DataColumnCollection::Find(std::string_view name) const {
  for (const auto& column : columns_) {
    // The match is case-sensitive: "Id" and "ID" are two different columns.
    if (column->Name() == name) return column.get();
  }
  return nullptr;
}

DataColumn& DataColumnCollection::Get(std::string_view name) const {
  auto* column = Find(name);
  if (column == nullptr) throw NotFound(fmt::format("table '{}' has no column '{}'", table_.Name(), name));
  return *column;
}

int DataColumnCollection::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i]->Name() == name) return static_cast<int>(i);
  }
  return -1;
}

int DataColumnCollection::IndexOf(const DataColumn& column) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    // Compares addresses, not names, so a column of another table with the same name gives -1.
    if (columns_[i].get() == &column) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace Platform
