// The six field-type texts of a data-entry field, in the order the field form
// offers them. Number, Date and Time are also the type texts of result
// columns of those kinds (the ColumnKind names "Number", "Date" and
// "DateTime").
#pragma once

namespace QuarnLib {

struct FormFieldType {
  static constexpr const char* Text = "Text";
  static constexpr const char* LongText = "LongText";
  static constexpr const char* Number = "Number";
  static constexpr const char* Date = "Date";
  // A date and time.
  static constexpr const char* Time = "DateTime";
  static constexpr const char* Boolean = "Boolean";
  // The display type of columns that no form field can edit (bytes, unknown
  // types): their fields are shown read-only and never written.
  static constexpr const char* Excluded = "Unsupported";
};

}  // namespace QuarnLib
