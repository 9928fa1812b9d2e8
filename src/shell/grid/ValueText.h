// A dynamic value as the screens show it: texts as they are, numbers in
// decimal, booleans as the true and false texts; none for null.
#pragma once

#include <optional>
#include <string>

#include "platform/Value.h"

namespace QuarnLib {

// How a screen that tells a database NULL from an empty text marks it.
inline constexpr const char* NullMark = "NULL";

std::optional<std::string> ValueText(const Platform::Value& value);

// True for the ColumnKind names of date columns: DateTime, and Date (dates
// without a time of day).
bool IsDateColumn(const std::optional<std::string>& typeName);

// A cell of a column of `typeName` (a ColumnKind name) as grids, row views, exported files and mails show it:
// the bridge sends date-times as ISO texts ("2024-01-31T08:05:00"), shown as
// "yyyy-MM-dd HH:mm:ss" with the fraction only when it is not zero, and as
// "yyyy-MM-dd" in a Date column. Texts of other columns stay exactly as they
// came, even when they look like dates.
std::optional<std::string> CellText(const Platform::Value& value, const std::optional<std::string>& typeName);

}  // namespace QuarnLib
