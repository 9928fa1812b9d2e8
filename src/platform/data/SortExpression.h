// A parsed sort text of the in-memory tables: "[column] ASC, [other] DESC"
// (direction optional, ascending by default; keywords case-insensitive).
// Sorting is stable and multi-key; nulls come first in ascending order and
// last in descending order. Texts sort ordinally by code point, with simple
// case folding when the table ignores case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class DataTable;

class SortExpression {
 public:
  struct Key {
    std::string Column;
    bool Descending = false;
  };

  // FormatError for text outside the grammar; empty text keeps the order.
  static SortExpression Parse(std::string_view text);

  const std::vector<Key>& Keys() const { return keys_; }
  // Sorts row indexes of the table in place. NotFound for a column the table
  // lacks.
  void Sort(const DataTable& table, std::vector<uint32_t>& rows, bool caseSensitive) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace Platform
