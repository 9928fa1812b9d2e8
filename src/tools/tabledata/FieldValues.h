// The values of a row map by form-field type: a stored cell converted for
// the record form and the key row. A new row has no defaults: its fields
// start blank and are left to the server. A NULL
// cell stays null; numbers stay exact (a decimal text, or the JSON number as
// it came, NaN and the infinities as their words); dates are "yyyy-MM-dd",
// dates with times "yyyy-MM-dd HH:mm:ss" with the fraction of the second as
// it came (".5"), a date without a calendar day (infinity, a zero date) as
// the server's text; bits are the text of their digits ("000101").
#pragma once

#include <optional>
#include <string>

#include "platform/Value.h"

namespace QuarnLib {

class FieldValues {
 public:
  // FormatError for a cell that is no number, date or flag where the type
  // asks for one.
  static Platform::Value Stored(const std::optional<std::string>& fieldType, const Platform::Value& cell);
  // False for a stored value the field's editor cannot hold exactly: a
  // number that is no decimal (NaN, an infinity), a date without a calendar
  // day, bits that are not all 0 and 1. The record form shows such a value read-only, so it is never
  // rewritten.
  static bool FitsEditor(const std::optional<std::string>& fieldType, const Platform::Value& stored);
};

}  // namespace QuarnLib
