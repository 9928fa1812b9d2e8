// The classification of a result column's data type. It travels to the app as
// its name, in ResultColumn::TypeName.
#pragma once

#include <cstdint>
#include <string>

namespace QuarnLib {

enum class ColumnKind : int32_t { Other = 0, Text = 1, Number = 2, DateTime = 4, Flag = 5 };

// "Other", "Text", "Number", "DateTime" or "Flag".
const char* ColumnKindName(ColumnKind kind);

}  // namespace QuarnLib
