// Decimals inside dynamic values. A Value has no decimal kind of its own, so
// a decimal travels as a one-member object {"$decimal": "<invariant text>"}:
// it never turns into a double on the way, and nothing mistakes it for a
// text or a plain number.
#pragma once

#include <optional>

#include "platform/Decimal.h"
#include "platform/Value.h"

namespace Platform {

inline constexpr const char* DecimalValueKey = "$decimal";

Value DecimalToValue(const Decimal& number);
bool IsDecimalValue(const Value& value);
// The decimal of a decimal value; none for any other value.
std::optional<Decimal> DecimalOfValue(const Value& value);

}  // namespace Platform
