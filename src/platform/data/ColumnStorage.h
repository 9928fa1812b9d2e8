// How a column keeps its cells (internal to the table facility): one typed
// vector per column and a null flag per cell, so filters and sorts run over
// plain arrays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/CellValue.h"
#include "platform/data/DataType.h"

namespace Platform::Detail {

enum class StorageKind : uint8_t { Boolean, Signed, Unsigned, Real, Text, Date, Binary };

StorageKind StorageKindOf(DataType type);

struct ColumnStorage {
  explicit ColumnStorage(DataType type);

  DataType Type;
  StorageKind Kind;
  std::vector<uint8_t> Nulls;      // 1 = null
  std::vector<int64_t> Integers;   // Boolean (0/1), Signed, Unsigned (bit pattern), Date (ticks)
  std::vector<double> Reals;       // Real
  std::vector<std::string> Texts;  // Text, Binary (raw bytes), Decimal and Single (the exact text, when set from one)

  std::size_t Size() const { return Nulls.size(); }
  bool IsNull(std::size_t row) const { return Nulls[row] != 0; }
  // Appends `count` null cells.
  void Grow(std::size_t count);
  // Drops the cells from `size` on.
  void Truncate(std::size_t size);
  // Appends the given rows of `source`, which has the same storage kind.
  void AppendRows(const ColumnStorage& source, const uint32_t* rows, std::size_t count);
  // A Decimal or Single cell set from a text gives that text back unchanged
  // (the double beside it serves filters and sorts): "1495.50" keeps its
  // scale, 12345678901234567.25 its last digits, a real 3.14 stays 3.14
  // instead of the widened 3.140000104904175, and NaN or -Infinity stays
  // the server's word. A date cell set from one of the servers' dates
  // without a calendar day (FindSpecialDate) gives that text back.
  CellValue Get(std::size_t row) const;
  // Converts the value to the column type first; ArgumentError (naming the
  // column, not the value) when it does not fit.
  void Set(std::size_t row, const CellValue& value, const std::string& columnName);
  // The text form of a non-null cell, appended to `out`.
  void AppendText(std::size_t row, std::string& out) const;

 private:
  bool KeepsExactText() const {
    const TypeCode code = Type.Underlying().Code();
    return Kind == StorageKind::Real && (code == TypeCode::Decimal || code == TypeCode::Single);
  }
};

}  // namespace Platform::Detail
