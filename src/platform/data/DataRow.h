// A row of an in-memory table: a light handle (table and position). It stays
// valid as long as its table lives; rows are never removed.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/data/CellValue.h"

namespace Platform {

class DataTable;

enum class DataRowState { Added, Unchanged, Modified };

class DataRow {
 public:
  DataRow(DataTable& table, std::size_t index) : table_(&table), index_(index) {}

  DataTable& Table() const { return *table_; }
  std::size_t Index() const { return index_; }

  // ArgumentError for a column index out of range, NotFound for a name the
  // table lacks.
  CellValue operator[](std::size_t column) const;
  CellValue operator[](std::string_view column) const;
  bool IsNull(std::size_t column) const;
  // Converts the value to the column's type; ArgumentError when it does not
  // fit (the row keeps its old value).
  void Set(std::size_t column, const CellValue& value) const;
  void Set(std::string_view column, const CellValue& value) const;

  DataRowState State() const;

 private:
  DataTable* table_;
  std::size_t index_;
};

}  // namespace Platform
