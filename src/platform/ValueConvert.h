// The one place that turns dynamic values into typed members and back.
// Every conversion is checked: a wrong kind or an out-of-range number is an
// ArgumentError naming what was expected.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Value.h"

namespace Platform {

// Name of the JSON kind of a value, for messages ("null", "text", ...).
std::string KindName(const Value& value);

// Null gives 0 / false / empty, as a record member set to null does.
int32_t ToInt32(const Value& value);
int64_t ToInt64(const Value& value);
double ToDouble(const Value& value);
bool ToBool(const Value& value);
std::string ToText(const Value& value);
std::optional<std::string> ToOptionalText(const Value& value);

Value FromOptionalText(const std::optional<std::string>& text);

}  // namespace Platform
