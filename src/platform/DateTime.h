// A calendar date and time of day with 100-nanosecond resolution, as dates
// travel in JSON and cells: ISO 8601 text "YYYY-MM-DDTHH:MM:SS[.fffffff]",
// with a trailing "Z" when the time is UTC.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace Platform {

class DateTime {
 public:
  // Unspecified: a local or database time without a zone; Utc: written with "Z".
  enum class Kind { Unspecified, Utc };

  static constexpr int64_t TicksPerSecond = 10'000'000;

  // 0001-01-01T00:00:00.
  DateTime() = default;
  // Throws ArgumentError for a date or time outside the calendar (year 1..9999).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int64_t fractionTicks = 0, Kind kind = Kind::Unspecified);

  static DateTime FromWallTime(WallTime time);  // UTC
  // From 100-nanosecond units since 0001-01-01T00:00:00; ArgumentError
  // outside the calendar (year 1..9999).
  static DateTime FromTicks(int64_t ticks, Kind kind = Kind::Unspecified);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // The 100-nanosecond units within the second.
  int64_t FractionTicks() const { return ticks_ % TicksPerSecond; }
  // 100-nanosecond units since 0001-01-01T00:00:00.
  int64_t Ticks() const { return ticks_; }
  Kind GetKind() const { return kind_; }

  // Seven fraction digits when the time has a fraction, none otherwise.
  std::string ToIsoText() const;
  // Accepts 1 to 7 fraction digits and an optional "Z"; anything else is a
  // FormatError naming the text.
  static DateTime ParseIso(std::string_view text);
  static std::optional<DateTime> TryParseIso(std::string_view text);

  friend bool operator==(const DateTime&, const DateTime&) = default;
  // Orders by instant only; the kind is not compared.
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
    return a.ticks_ <=> b.ticks_;
  }

 private:
  int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
};

}  // namespace Platform
