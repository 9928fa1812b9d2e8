// The ordered columns of one in-memory table.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DataColumn.h"

namespace Platform {

class DataColumnCollection {
 public:
  explicit DataColumnCollection(DataTable& table) : table_(table) {}

  // Adds the column at the end; existing rows get null cells in it.
  // ArgumentError when the column belongs to a table or the name is taken.
  DataColumn& Add(std::shared_ptr<DataColumn> column);
  DataColumn& Add(std::string name, DataType type = DataType::String());

  std::size_t Count() const { return columns_.size(); }
  // ArgumentError when the index is out of range.
  DataColumn& operator[](std::size_t index) const;
  std::shared_ptr<DataColumn> At(std::size_t index) const;
  // Exact name match, or null.
  DataColumn* Find(std::string_view name) const;
  // Exact name match; NotFound otherwise.
  DataColumn& Get(std::string_view name) const;
  int IndexOf(std::string_view name) const;
  int IndexOf(const DataColumn& column) const;

  auto begin() const { return columns_.begin(); }
  auto end() const { return columns_.end(); }

 private:
  DataTable& table_;
  std::vector<std::shared_ptr<DataColumn>> columns_;
};

}  // namespace Platform
