// The classification of a result column's data type. It travels to the app as
// its name, in ResultColumn::TypeName.
#pragma once

#include <cstdint>
#include <string>

namespace QuarnLib {

// Date is a date-time column whose values carry no time of day (SQL DATE):
// shown, exported and written as the date alone.
enum class ColumnKind : int32_t { Other = 0, Text = 1, Number = 2, Date = 3, DateTime = 4, Flag = 5 };

// "Other", "Text", "Number", "Date", "DateTime" or "Flag".
const char* ColumnKindName(ColumnKind kind);

}  // namespace QuarnLib
