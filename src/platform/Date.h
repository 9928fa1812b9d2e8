// The platform date of the date pickers: seconds since 2001-01-01T00:00:00Z.
// Converting to the app's date-time is the app's business.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace Platform {

struct Date {
  // 2001-01-01T00:00:00Z in seconds since 1970-01-01T00:00:00Z.
  static constexpr double ReferenceUnixSeconds = 978307200.0;

  double SecondsSinceReference = 0;

  static Date FromUnixSeconds(double seconds) { return Date{seconds - ReferenceUnixSeconds}; }
  static Date FromWallTime(WallTime time);
  double UnixSeconds() const { return SecondsSinceReference + ReferenceUnixSeconds; }

  // "yyyy-mm-dd" or "yyyy-mm-dd hh:mm[:ss]" in UTC; none when it does not
  // parse or names no real day.
  static std::optional<Date> Parse(std::string_view text);
  // "yyyy-mm-dd hh:mm:ss" in UTC (the driver's form).
  std::string ToText() const;

  friend bool operator==(const Date&, const Date&) = default;
};

}  // namespace Platform
