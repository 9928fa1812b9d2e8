/*
 * Writes dates in fixed-width forms and reads them by completing the text to one ISO form, which
 * DateTime then parses. A small constant table maps special date texts to ticks and back.
 */
#include "platform/data/DateText.h"

#include <fmt/format.h>
#include <limits>

#include "platform/Errors.h"

namespace Platform {

namespace {

// The negative ticks follow the sort order: -infinity first, then the zero date, then the zero
// date with a time.
constexpr SpecialDate SpecialDates[] = {
    {.Text = "-infinity", .Ticks = -3},
    {.Text = "0000-00-00", .Ticks = -2},
    {.Text = "0000-00-00 00:00:00", .Ticks = -1},
    {.Text = "infinity", .Ticks = std::numeric_limits<int64_t>::max()},
};

}  // namespace

const SpecialDate* FindSpecialDate(std::string_view text) {
  for (const auto& special : SpecialDates)
    if (special.Text == text) return &special;
  return nullptr;
}

const SpecialDate* FindSpecialDate(int64_t ticks) {
  for (const auto& special : SpecialDates)
    if (special.Ticks == ticks) return &special;
  return nullptr;
}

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
    // Padding to seven digits keeps leading zeros before the trailing ones are cut: 5000000 gives
    // ".5", 1230 gives ".000123".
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
    // Without seconds, ":00" goes in at index 16, ahead of a possible Z: "2024-05-01 10:30Z"
    // becomes "2024-05-01T10:30:00Z".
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
