/*
 * Converts between calendar fields and a single tick count, leaving the day arithmetic to
 * std::chrono. TryParse checks only the shape of a text and passes the fields to FromParts, which
 * checks them against the calendar. Parse wraps TryParse and throws where that returns nothing.
 * Text and IsoText both take the count apart again through Split.
 */
#include "platform/data/DateTime.h"

#include <fmt/format.h>

#include "platform/Errors.h"

namespace Platform {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr int64_t TicksPerDay = DateTime::TicksPerSecond * 86'400;

// Days from 0001-01-01 to 1970-01-01.
const int64_t EpochDayOffset =
    -sys_days(std::chrono::year(1) / std::chrono::January / 1).time_since_epoch().count();

struct Fields {
  int Year, Month, Day, Hour, Minute, Second;
  int64_t Fraction;
};

// Expects ticks from 0 on, since division and remainder truncate toward zero and a negative count
// would give negative time fields. For the time of day, 3723 seconds give hour 1, minute 62 % 60 =
// 2 and second 3.
Fields Split(int64_t ticks) {
  int64_t dayNumber = ticks / TicksPerDay;
  int64_t inDay = ticks % TicksPerDay;
  const std::chrono::year_month_day ymd{sys_days(days(dayNumber - EpochDayOffset))};
  const int64_t seconds = inDay / DateTime::TicksPerSecond;
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(seconds / 3600),
          static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60),
          inDay % DateTime::TicksPerSecond};
}

// Reads exactly `width` digits at text[pos].
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t width, int& out) {
  // The position moves only when all digits were read; after a failure `out` may hold some of
  // them.
  if (pos + width > text.size()) return false;
  out = 0;
  for (std::size_t i = 0; i < width; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  pos += width;
  return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int64_t fractionTicks) {
  const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                        std::chrono::day(static_cast<unsigned>(day))};
  // ymd.ok() settles what depends on the month, such as 31 April or 29 February in a common year.
  // Seconds end at 59, so a leap second is refused.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || !ymd.ok() || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
      fractionTicks >= TicksPerSecond) {
    throw ArgumentError(fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} is not a valid date and time", year, month,
                                    day, hour, minute, second));
  }
  // Chrono counts days from 1970-01-01, the ticks from 0001-01-01; the offset of 719162 days joins
  // the two.
  const int64_t dayNumber = sys_days(ymd).time_since_epoch().count() + EpochDayOffset;
  // The seconds of a day reach at most 86399 and fit an int; TicksPerSecond then widens the
  // product to 64 bits.
  return DateTime(dayNumber * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond + fractionTicks);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  std::size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day)) {
    return std::nullopt;
  }
  if (pos < text.size() && (text[pos] == ' ' || text[pos] == 'T')) {
    ++pos;
    if (!ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute)) {
      return std::nullopt;
    }
    if (pos < text.size() && text[pos] == ':') {
      ++pos;
      if (!ReadDigits(text, pos, 2, second)) return std::nullopt;
      if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
          // An eighth fraction digit is refused rather than rounded away.
          if (++digits > 7) return std::nullopt;
          fraction = fraction * 10 + (text[pos++] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Scales the digits read to ticks: ".25" is read as 25 and five more steps make it
        // 2500000.
        for (; digits < 7; ++digits) fraction *= 10;
      }
    }
  }
  // The Z is accepted, also right after a bare date, and dropped without any shift of the time.
  if (pos < text.size() && text[pos] == 'Z') ++pos;
  if (pos != text.size()) return std::nullopt;
  // A date outside the calendar has to end as an empty result here, not as an exception.
  try {
    return FromParts(year, month, day, hour, minute, second, fraction);
  } catch (const ArgumentError&) {
    return std::nullopt;
  }
}

DateTime DateTime::Parse(std::string_view text) {
  auto value = TryParse(text);
  if (!value) throw FormatError(fmt::format("'{}' is not a date (yyyy-MM-dd HH:mm:ss)", text));
  return *value;
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point time) {
  // The cast drops anything finer than a tick; adding the offset moves the zero point from 1970 to
  // year 1.
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>>(
      time.time_since_epoch());
  return DateTime(ticks.count() + EpochDayOffset * TicksPerDay);
}

std::string DateTime::Text() const {
  // The fraction is cut off without rounding, so different values within one second share this
  // text.
  const Fields f = Split(ticks_);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.Year, f.Month, f.Day, f.Hour, f.Minute, f.Second);
}

std::string DateTime::IsoText() const {
  const Fields f = Split(ticks_);
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.Year, f.Month, f.Day, f.Hour, f.Minute, f.Second);
  // All seven digits are written, trailing zeros included: half a second gives ".5000000", which
  // TryParse reads back to the same ticks.
  if (f.Fraction != 0) text += fmt::format(".{:07}", f.Fraction);
  return text;
}

}  // namespace Platform
