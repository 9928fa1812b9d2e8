/*
 * Turns a dynamic value into display text. CellText handles the one case that depends on the
 * column, texts in date columns, and leaves the rest to ValueText.
 */
#include "shell/grid/ValueText.h"

#include <nlohmann/json.hpp>

#include "model/Constants.h"
#include "records/ColumnKind.h"
#include "platform/data/DateText.h"

namespace QuarnLib {

std::optional<std::string> ValueText(const Platform::Value& value) {
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return std::string(value.get<bool>() ? TrueText : FalseText);
  // Numbers come out as their JSON form, 12 as "12"; an array or object would appear as JSON text.
  return value.dump();
}

bool IsDateColumn(const std::optional<std::string>& typeName) {
  return typeName == ColumnKindName(ColumnKind::DateTime) || typeName == ColumnKindName(ColumnKind::Date);
}

std::optional<std::string> CellText(const Platform::Value& value, const std::optional<std::string>& typeName) {
  if (value.is_string() && IsDateColumn(typeName)) {
    // A text that does not parse as a date falls through and is shown unchanged, so a bad value
    // stays visible.
    if (auto date = Platform::TryParseDateText(value.get_ref<const std::string&>()))
      return typeName == ColumnKindName(ColumnKind::Date) ? Platform::DateDayForm(*date)
                                                          : Platform::DateShownForm(*date);
  }
  return ValueText(value);
}

}  // namespace QuarnLib
