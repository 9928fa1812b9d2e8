/*
 * Carries plain values between C++ types and JSON text. Writing goes through ToValue and then
 * DumpValue, reading through ParseValue and then FromValue; records share only ParseValue.
 * Exceptions of the JSON library are caught here and replaced by platform errors, so callers need
 * not know the library.
 */
#include "toolkit/TextSerializer.h"

#include <nlohmann/json.hpp>

#include "platform/Errors.h"
#include "platform/ValueConvert.h"

namespace QuarnLib::Toolkit {

using Platform::Value;

std::string TextSerializer::DumpValue(const Value& value) {
  try {
    // With its default settings dump throws on a string that is not valid UTF-8.
    return value.dump();
  } catch (const nlohmann::json::exception&) {
    Platform::ThrowNested(Platform::FormatError("the text is not valid UTF-8"));
  }
}

Value TextSerializer::ParseValue(const std::string& text) {
  try {
    return Value::parse(text);
  } catch (const nlohmann::json::exception&) {
    Platform::ThrowNested(Platform::FormatError("the text is not valid JSON"));
  }
}

namespace {

// Not a T, or null where T cannot be absent.
template <class Convert>
auto Checked(const Value& value, const char* type, Convert convert) {
  // Null is refused before the converter runs, so the outcome does not depend on how each
  // converter treats null.
  if (value.is_null()) throw Platform::InvalidCast(std::string("null is not a ") + type);
  try {
    return convert(value);
  } catch (const Platform::ArgumentError&) {
    // Only ArgumentError is turned into InvalidCast, with a message naming the kind found and the
    // type wanted; any other exception from the converter passes through unchanged.
    Platform::ThrowNested(Platform::InvalidCast(Platform::KindName(value) + " is not a " + type));
  }
}

}  // namespace

template <> Value TextSerializer::ToValue(const bool& v) { return Value(v); }
template <> Value TextSerializer::ToValue(const int32_t& v) { return Value(v); }
template <> Value TextSerializer::ToValue(const int64_t& v) { return Value(v); }
template <> Value TextSerializer::ToValue(const double& v) { return Value(v); }
template <> Value TextSerializer::ToValue(const std::string& v) { return Value(v); }
template <> Value TextSerializer::ToValue(const std::optional<std::string>& v) { return Platform::FromOptionalText(v); }
template <> Value TextSerializer::ToValue(const Value& v) { return v; }

template <> bool TextSerializer::FromValue(const Value& v) { return Checked(v, "bool", Platform::ToBool); }
template <> int32_t TextSerializer::FromValue(const Value& v) { return Checked(v, "32-bit integer", Platform::ToInt32); }
template <> int64_t TextSerializer::FromValue(const Value& v) { return Checked(v, "64-bit integer", Platform::ToInt64); }
template <> double TextSerializer::FromValue(const Value& v) { return Checked(v, "number", Platform::ToDouble); }
template <> std::string TextSerializer::FromValue(const Value& v) { return Checked(v, "text", Platform::ToText); }
template <> std::optional<std::string> TextSerializer::FromValue(const Value& v) {
  // Null means an absent text here and has to be answered before Checked, which would throw for
  // it.
  if (v.is_null()) return std::nullopt;
  return Checked(v, "text", Platform::ToText);
}
// A dynamic value is handed back as it is, so the JSON text "null" gives a null value and no
// InvalidCast.
template <> Value TextSerializer::FromValue(const Value& v) { return v; }

}  // namespace QuarnLib::Toolkit
