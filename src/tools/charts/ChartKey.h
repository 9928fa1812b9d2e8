// The group key of an X value as the chart builder compares it: null, a
// number (integers, floating values, decimals and, in a number column,
// number texts), a date (in a date-time column, date texts), or a text.
// Equal keys of one kind are one group (texts by exact characters; 2 and
// 2.0 are one number). Ordering: null first, numbers numerically, dates
// chronologically, texts by the culture's collation (case folded, then
// ordinal). Two non-null keys of different kinds cannot be ordered.
#pragma once

#include <string>

#include "platform/DateTime.h"
#include "platform/Decimal.h"
#include "platform/Value.h"

namespace QuarnLib {

class ChartKey {
 public:
  enum class Kind { Null, Number, Date, Text };

  // FormatError for a NaN or infinite number, OverflowError for a number
  // beyond the decimal range, ArgumentError for a list or an object.
  static ChartKey Of(const Platform::Value& value, bool numberColumn, bool dateColumn);

  Kind GetKind() const { return kind_; }
  bool SameGroup(const ChartKey& other) const;
  // Negative, zero or positive; InvalidOperation for two kinds that do not
  // order against each other.
  int Compare(const ChartKey& other) const;

 private:
  Kind kind_ = Kind::Null;
  Platform::Decimal number_;
  Platform::DateTime date_;
  std::string text_;
  std::string folded_;
};

}  // namespace QuarnLib
