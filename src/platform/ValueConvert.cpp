/*
 * Turns dynamic JSON values into C++ numbers, booleans and text, throwing ArgumentError when the
 * kind does not fit. The conversions share one shape: null is answered first, then the accepted
 * kinds, and whatever is left goes to WrongKind, which words its message through KindName. Both
 * integer widths run through the ToInteger template.
 */
#include "platform/ValueConvert.h"

#include <cmath>
#include <limits>

#include "platform/Errors.h"

namespace Platform {

std::string KindName(const Value& value) {
  switch (value.type()) {
    case Value::value_t::null: return "null";
    case Value::value_t::boolean: return "bool";
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned: return "integer";
    case Value::value_t::number_float: return "number";
    case Value::value_t::string: return "text";
    case Value::value_t::array: return "list";
    case Value::value_t::object: return "object";
    case Value::value_t::binary: return "bytes";
    case Value::value_t::discarded: break;
  }
  return "unknown";
}

namespace {
// Being noreturn, it lets the converters end with this call and no return value.
[[noreturn]] void WrongKind(const char* expected, const Value& value) {
  throw ArgumentError(std::string("expected ") + expected + ", got " + KindName(value));
}

template <class Int>
Int ToInteger(const Value& value, const char* expected) {
  if (value.is_null()) return 0;
  // Must come before the is_number_integer test, which is also true for unsigned values; read as
  // int64_t, a huge unsigned number would turn negative. For int32_t, 2147483648 is above the
  // maximum 2147483647 and throws.
  if (value.is_number_unsigned()) {
    auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<Int>::max()))
      throw ArgumentError(std::string("number out of range for ") + expected);
    return static_cast<Int>(v);
  }
  if (value.is_number_integer()) {
    auto v = value.get<int64_t>();
    if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max())
      throw ArgumentError(std::string("number out of range for ") + expected);
    return static_cast<Int>(v);
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    // Only whole numbers pass: 3.0 gives 3 and 3.5 throws. NaN throws too, since it is unequal to
    // itself.
    if (std::trunc(d) != d || d < static_cast<double>(std::numeric_limits<Int>::min()) ||
        d > static_cast<double>(std::numeric_limits<Int>::max()))
      throw ArgumentError(std::string("number not a whole ") + expected);
    return static_cast<Int>(d);
  }
  WrongKind(expected, value);
}
}  // namespace

int32_t ToInt32(const Value& value) { return ToInteger<int32_t>(value, "32-bit integer"); }
int64_t ToInt64(const Value& value) { return ToInteger<int64_t>(value, "64-bit integer"); }

double ToDouble(const Value& value) {
  if (value.is_null()) return 0.0;
  if (value.is_number()) return value.get<double>();
  WrongKind("number", value);
}

bool ToBool(const Value& value) {
  if (value.is_null()) return false;
  if (value.is_boolean()) return value.get<bool>();
  WrongKind("bool", value);
}

std::string ToText(const Value& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  WrongKind("text", value);
}

std::optional<std::string> ToOptionalText(const Value& value) {
  // Keeps null apart from empty text, which ToText does not.
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return value.get<std::string>();
  WrongKind("text", value);
}

Value FromOptionalText(const std::optional<std::string>& text) {
  // Empty text stays text; only a missing value becomes null.
  return text ? Value(*text) : Value(nullptr);
}

}  // namespace Platform
