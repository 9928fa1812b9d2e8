/*
 * Checks value texts strictly and splits dates into their parts. ParseDate and ParseDateTime share
 * DatePart, so both accept the same calendar days; the date-time check first cuts off the fraction
 * and then reads fixed positions. A failed check gives false or an empty optional, and the caller
 * decides what follows.
 */
#include "databases/rowscripts/SqlValueChecks.h"

#include "toolkit/NumberText.h"

#include <cctype>

namespace QuarnLib {

namespace {

// Unlike std::isdigit, this depends on no locale and takes a negative char.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `width` digits at `at`, or nothing when any of them is not a digit.
std::optional<int> Number(std::string_view text, size_t at, size_t width) {
  // Nothing here checks the length, so the caller must make sure that at + width lies within the
  // text.
  int value = 0;
  for (size_t i = at; i < at + width; ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so it must already be 1 to 12.
int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The "yyyy-MM-dd" at the start of the text (which is at least 10 long).
std::optional<DateParts> DatePart(std::string_view text) {
  if (text[4] != '-' || text[7] != '-') return std::nullopt;
  auto year = Number(text, 0, 4), month = Number(text, 5, 2), day = Number(text, 8, 2);
  // Each optional is tested before it is read, and the month's range before DaysInMonth uses it.
  // Four digits already cap the year at 9999.
  if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12) return std::nullopt;
  // 2024-02-29 passes; 2023-02-29 fails.
  if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
  return DateParts{.Year = *year, .Month = *month, .Day = *day};
}

// Only the text is lowered, so the word must be given in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  return true;
}

}  // namespace

bool SqlValueChecks::IsDecimalText(std::string_view text) { return NumberText::IsDecimalText(text); }

std::optional<bool> SqlValueChecks::ParseBoolean(std::string_view text) {
  if (text == "1" || EqualsIgnoringCase(text, "true")) return true;
  if (text == "0" || EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

std::optional<DateParts> SqlValueChecks::ParseDate(std::string_view text) {
  // The exact length also guarantees the ten characters DatePart reads unchecked.
  if (text.size() != 10) return std::nullopt;
  return DatePart(text);
}

std::optional<DateParts> SqlValueChecks::ParseDateTime(std::string_view text) {
  constexpr size_t Whole = 19, MostFractionDigits = 9;
  std::string_view fraction;
  // Anything but a point after the seconds leaves the length wrong and is refused below.
  if (text.size() > Whole && text[Whole] == '.') {
    fraction = text.substr(Whole + 1);
    text = text.substr(0, Whole);
    if (fraction.empty() || fraction.size() > MostFractionDigits) return std::nullopt;
    for (char c : fraction)
      if (!IsDigit(c)) return std::nullopt;
  }
  if (text.size() != Whole || text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
  auto parts = DatePart(text);
  auto hour = Number(text, 11, 2), minute = Number(text, 14, 2), second = Number(text, 17, 2);
  if (!parts || !hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  parts->Hour = *hour;
  parts->Minute = *minute;
  parts->Second = *second;
  // Digits kept as text preserve their zeros: .050 stays 050.
  parts->Fraction = std::string(fraction);
  return parts;
}

}  // namespace QuarnLib
