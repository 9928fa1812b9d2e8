/*
 * Wraps a decimal's invariant text in a tagged one-member object and reads it back.
 */
#include "platform/DecimalValue.h"

#include <nlohmann/json.hpp>

namespace Platform {

Value DecimalToValue(const Decimal& number) {
  Value value = Value::object();
  value[DecimalValueKey] = number.ToText();
  return value;
}

bool IsDecimalValue(const Value& value) {
  return value.is_object() && value.size() == 1 && value.contains(DecimalValueKey) &&
         value[DecimalValueKey].is_string();
}

std::optional<Decimal> DecimalOfValue(const Value& value) {
  if (!IsDecimalValue(value)) return std::nullopt;
  // An object of the right shape still gives none when TryParse rejects its text.
  return Decimal::TryParse(value[DecimalValueKey].get_ref<const std::string&>());
}

}  // namespace Platform
