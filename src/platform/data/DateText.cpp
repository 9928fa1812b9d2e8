#include "platform/data/DateText.h"

#include <fmt/format.h>

#include "platform/Errors.h"

namespace Platform {

std::string DateTextForm(const DateTime& value) {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", value.Year(), value.Month(), value.Day(), value.Hour(),
                     value.Minute(), value.Second());
}

std::string DateDayForm(const DateTime& value) {
  return fmt::format("{:04}-{:02}-{:02}", value.Year(), value.Month(), value.Day());
}

std::string DateShownForm(const DateTime& value) {
  std::string text = DateTextForm(value);
  if (const int64_t fraction = value.FractionTicks(); fraction != 0) {
    std::string digits = fmt::format("{:07}", fraction);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  return text;
}

std::optional<DateTime> TryParseDateText(std::string_view text) {
  // Bring the accepted forms to the ISO form and read that.
  std::string iso(text);
  if (iso.size() == 10) {
    iso += "T00:00:00";
  } else if (iso.size() >= 16 && (iso[10] == ' ' || iso[10] == 'T')) {
    iso[10] = 'T';
    if (iso.size() == 16 || (iso.size() == 17 && iso[16] == 'Z')) iso.insert(16, ":00");
  } else {
    return std::nullopt;
  }
  return DateTime::TryParseIso(iso);
}

DateTime ParseDateText(std::string_view text) {
  auto value = TryParseDateText(text);
  if (!value) throw FormatError(fmt::format("'{}' is not a date (yyyy-MM-dd HH:mm:ss)", text));
  return *value;
}

}  // namespace Platform
