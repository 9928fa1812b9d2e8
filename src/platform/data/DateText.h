// Dates as the table facility writes and reads them in texts: the text form
// "yyyy-MM-dd HH:mm:ss" (widths, TEXT(...) in filters), and the date texts it
// accepts in DATE('...') literals and text cells of date columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace Platform {

// "yyyy-MM-dd HH:mm:ss".
std::string DateTextForm(const DateTime& value);
// "yyyy-MM-dd": the date alone, for columns that hold no time of day.
std::string DateDayForm(const DateTime& value);
// The same, followed by the fraction of the second when it is not zero
// (".5", ".1234567"): what the screens and exported files show.
std::string DateShownForm(const DateTime& value);

// The dates servers hold that name no calendar day: PostgreSQL's
// infinities and MariaDB's zero dates, each with ticks no DateTime has
// (below the first day, or past the last), so that a date column keeps
// them in its order and gives their text back.
struct SpecialDate {
  std::string_view Text;
  int64_t Ticks;
};
const SpecialDate* FindSpecialDate(std::string_view text);
const SpecialDate* FindSpecialDate(int64_t ticks);

// "yyyy-MM-dd", optionally followed by " " or "T" and "HH:mm" or
// "HH:mm:ss[.fffffff]", optionally ending in "Z". Nothing for anything else.
std::optional<DateTime> TryParseDateText(std::string_view text);
// The same; FormatError naming the text.
DateTime ParseDateText(std::string_view text);

}  // namespace Platform
