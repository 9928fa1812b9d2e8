// Strict checks of the texts a row edit carries into a statement. A value
// that fails its check never reaches a statement: the builder refuses it
// instead of letting the server (or a locale) guess what it meant.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QuarnLib {

// A calendar date with an optional time of day.
struct DateParts {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  // The digits of the fraction of the second as written ("5" of ".5");
  // empty for none.
  std::string Fraction{};
};

class SqlValueChecks {
 public:
  // A C-locale decimal: an optional sign, digits with at most one '.', at
  // least one digit, and an optional exponent (e or E, optional sign,
  // digits). No spaces, thousands marks, comma separators, hex or words.
  static bool IsDecimalText(std::string_view text);
  // true, false, 1 or 0, ignoring case; nothing for any other text.
  static std::optional<bool> ParseBoolean(std::string_view text);
  // Exactly "yyyy-MM-dd" naming a real day (years 1 to 9999).
  static std::optional<DateParts> ParseDate(std::string_view text);
  // Exactly "yyyy-MM-dd HH:mm:ss" with a real day and a 24-hour time,
  // optionally followed by a point and one to nine digits of the second.
  static std::optional<DateParts> ParseDateTime(std::string_view text);
};

}  // namespace QuarnLib
