// The classification of a result column's data type. It travels to the app as
// its name, in ResultColumn::TypeName.
#pragma once

#include <cstdint>
#include <string>

namespace QuarnLib {

// Date is a date-time column whose values carry no time of day (SQL DATE):
// shown, exported and written as the date alone. Bits is a bit-string
// column of more than one bit (MySQL BIT(n)): each value travels as the
// text of its n bits, most significant first ("000000101010"), and is
// written back as a bit literal, never as a text (which MySQL would store
// as the text's bytes). A client that does not know a kind shows its
// values read-only.
enum class ColumnKind : int32_t { Other = 0, Text = 1, Number = 2, Date = 3, DateTime = 4, Flag = 5, Bits = 6 };

// "Other", "Text", "Number", "Date", "DateTime", "Flag" or "Bits".
const char* ColumnKindName(ColumnKind kind);

}  // namespace QuarnLib
