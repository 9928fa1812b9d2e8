// A calendar date and time without time zone, in 100-nanosecond ticks since
// 0001-01-01 00:00:00 (proleptic Gregorian). The value of date columns of the
// in-memory tables and of DATE('...') literals in their filter expressions.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class DateTime {
 public:
  static constexpr int64_t TicksPerSecond = 10'000'000;

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}

  // ArgumentError for a date or time outside the calendar (month 13, 31 April,
  // hour 24, year 0 or above 9999, fraction outside one second).
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int64_t fractionTicks = 0);
  // "yyyy-MM-dd", optionally followed by " " or "T" and "HH:mm", "HH:mm:ss" or
  // "HH:mm:ss.f" (1 to 7 fraction digits), optionally ending in "Z".
  // FormatError for anything else.
  static DateTime Parse(std::string_view text);
  static std::optional<DateTime> TryParse(std::string_view text);

  // The wall-clock reading of a system time point (UTC fields).
  static DateTime FromTimePoint(std::chrono::system_clock::time_point time);

  constexpr int64_t Ticks() const { return ticks_; }

  // "yyyy-MM-dd HH:mm:ss": the text form of dates in filters and widths.
  std::string Text() const;
  // "yyyy-MM-ddTHH:mm:ss" with ".fffffff" when the fraction is not zero: the
  // wire form.
  std::string IsoText() const;

  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace Platform
