// The value of one cell of an in-memory table, as callers read and write it.
// Tables store their cells column-wise by type; this variant exists only at
// the edges (setting a value, reading one back, projections).
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/Value.h"
#include "platform/DateTime.h"

namespace Platform {

using Bytes = std::vector<uint8_t>;

// monostate is the null marker.
using CellValue = std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, DateTime, Bytes>;

inline bool IsNull(const CellValue& value) { return std::holds_alternative<std::monostate>(value); }

// The one text form of values: numbers invariant (shortest round-trip),
// NaN and infinities "NaN", "Infinity" and "-Infinity", dates
// "yyyy-MM-dd HH:mm:ss", booleans "True"/"False", bytes as "0x" and their
// hex digits, null the empty text. Widths count its code points; TEXT(...) in filters uses it.
std::string TextForm(const CellValue& value);
// Appends the text form to `out` without other allocations (hot loops).
void AppendTextForm(const CellValue& value, std::string& out);

// The wire form of a value: null, boolean, number, text; dates as ISO 8601
// text, bytes as their hex text form, NaN and infinities as their words (a
// text in a number column is the exact text of a number).
Value ToWireValue(const CellValue& value);

// Name of the kind a cell value holds, for messages ("null", "text", ...).
const char* CellKindName(const CellValue& value);

}  // namespace Platform
