/*
 * Turns an X value into a key of one kind (number, date, text or null) that can be grouped and
 * ordered. Of picks the kind from the value and the column's type; SameGroup and Compare then work
 * on the field that belongs to that kind. The two differ for texts: grouping uses the text as it
 * stands, ordering its case-folded form, so "abc" and "ABC" are two groups that tie.
 */
#include "tools/charts/ChartKey.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/DecimalValue.h"
#include "platform/Errors.h"
#include "platform/data/DateText.h"
#include "platform/data/UnicodeText.h"

namespace QuarnLib {

namespace {

template <class T>
int Order(const T& a, const T& b) {
  return a < b ? -1 : b < a ? 1 : 0;
}

}  // namespace

ChartKey ChartKey::Of(const Platform::Value& value, bool numberColumn, bool dateColumn) {
  ChartKey key;
  if (value.is_null()) return key;
  if (value.is_number_integer()) {
    key.kind_ = Kind::Number;
    key.number_ = value.is_number_unsigned() ? Platform::Decimal::Parse(value.dump())
                                             : Platform::Decimal::FromInt64(value.get<int64_t>());
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    if (!std::isfinite(number)) throw Platform::FormatError("a key that is not a finite number");
    key.kind_ = Kind::Number;
    key.number_ = Platform::Decimal::FromDouble(number);
  } else if (auto decimal = Platform::DecimalOfValue(value)) {
    key.kind_ = Kind::Number;
    key.number_ = *decimal;
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    // In a number column the text "5" and the number 5 get equal keys. A text that does not parse
    // falls through and stays a text.
    if (numberColumn) {
      if (auto number = Platform::Decimal::TryParse(text)) {
        key.kind_ = Kind::Number;
        key.number_ = *number;
        return key;
      }
    }
    if (dateColumn) {
      if (auto date = Platform::TryParseDateText(text)) {
        key.kind_ = Kind::Date;
        key.date_ = *date;
        return key;
      }
    }
    key.kind_ = Kind::Text;
    key.text_ = text;
    key.folded_ = Platform::FoldCase(text);
  } else if (value.is_boolean()) {
    key.kind_ = Kind::Text;
    // A boolean falls into one group with the text of the same word.
    key.text_ = key.folded_ = value.get<bool>() ? "true" : "false";
  } else {
    throw Platform::ArgumentError("a list or an object cannot be a chart category");
  }
  return key;
}

bool ChartKey::SameGroup(const ChartKey& other) const {
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::Null:
      return true;
    case Kind::Number:
      return number_ == other.number_;
    case Kind::Date:
      return date_ == other.date_;
    case Kind::Text:
      return text_ == other.text_;
  }
  return false;
}

int ChartKey::Compare(const ChartKey& other) const {
  // Null sorts before the other kinds and two nulls tie, since false is less than true in this
  // comparison.
  if (kind_ == Kind::Null || other.kind_ == Kind::Null) return Order(kind_ != Kind::Null, other.kind_ != Kind::Null);
  if (kind_ != other.kind_) throw Platform::InvalidOperation("keys of different kinds");
  switch (kind_) {
    case Kind::Number:
      return Order(number_, other.number_);
    case Kind::Date:
      return Order(date_, other.date_);
    // Text alone gets here, as null was dealt with above.
    default:
      return Order(folded_, other.folded_);
  }
}

}  // namespace QuarnLib
