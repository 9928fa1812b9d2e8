// A position in a table or collection view: section, then row (or item).
// Ordered section-major.
#pragma once

#include <compare>
#include <string>

namespace Platform {

struct IndexPath {
  int Section = 0;
  int Row = 0;

  // Collection views call the row an item.
  int Item() const { return Row; }
  static IndexPath ForItem(int item, int section) { return IndexPath{section, item}; }
  static IndexPath ForRow(int row, int section) { return IndexPath{section, row}; }

  std::string ToText() const { return std::to_string(Section) + "." + std::to_string(Row); }

  friend auto operator<=>(const IndexPath&, const IndexPath&) = default;
  friend bool operator==(const IndexPath&, const IndexPath&) = default;
};

}  // namespace Platform
