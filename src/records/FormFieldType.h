// The six field-type texts of a data-entry field, in the order the field form
// offers them, and the two a field made from a result column may also have.
// Number, Date and Time are also the type texts of result columns of those
// kinds (the ColumnKind names "Number", "Date" and "DateTime"), and so is
// Bits.
#pragma once

#include <optional>
#include <string>

namespace QuarnLib {

struct FormFieldType {
  static constexpr const char* Text = "Text";
  static constexpr const char* LongText = "LongText";
  static constexpr const char* Number = "Number";
  static constexpr const char* Date = "Date";
  // A date and time.
  static constexpr const char* Time = "DateTime";
  static constexpr const char* Boolean = "Boolean";
  // A bit string of a column's bits ("000101"): edited as its digits,
  // written as a bit literal.
  static constexpr const char* Bits = "Bits";
  // The display type of columns that no form field can edit (bytes, unknown
  // types): their fields are shown read-only and never written.
  static constexpr const char* Excluded = "Unsupported";

  // The field type of a field made from a result column of `displayType`
  // (ResultColumn::DisplayTypeName): the type itself where an editor holds
  // it, else Excluded (bytes, absent, and every kind this app does not
  // know, so a value it cannot carry is never rewritten).
  static std::string OfColumn(const std::optional<std::string>& displayType) {
    static constexpr const char* Editable[] = {Text, Number, Date, Time, Boolean, Bits};
    if (displayType)
      for (const char* type : Editable)
        if (*displayType == type) return type;
    return Excluded;
  }
};

}  // namespace QuarnLib
