// Conversions between the app's date-time and the date pickers' platform
// date (seconds since 2001-01-01T00:00:00Z). The device's local time is its
// profile's time zone, UTC on every profile, so local and universal times
// coincide.
#pragma once

#include "platform/Date.h"
#include "platform/DateTime.h"

namespace QuarnLib {

class DateConverter {
 public:
  // Seconds before the reference date of 0001-01-01T00:00:00, and after it
  // of 9999-12-31T23:59:59.
  static constexpr double MinimumSeconds = -63113904000.0;
  static constexpr double MaximumSeconds = 252423993599.0;

  // Earlier than the minimum gives 0001-01-01 00:00:00, later than the
  // maximum 9999-12-31 23:59:59; the bounds themselves convert normally.
  // The result is local time (kind unspecified).
  static Platform::DateTime ToDateTime(Platform::Date date);
  // A date-time of unspecified kind is taken as local time.
  static Platform::Date ToNSDate(const Platform::DateTime& value);
};

}  // namespace QuarnLib
