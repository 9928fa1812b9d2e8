// The date pickers' conversions: the bounds of the date-time range and the
// round trip of ordinary dates.
#include <gtest/gtest.h>

#include "shell/forms/DateConverter.h"

using namespace QuarnLib;
using Platform::Date;
using Platform::DateTime;

// Seconds count from 2001-01-01, so 0 is that midnight, and -86400.5 is one day and half a second
// earlier, 2000-12-30T23:59:59.5. Values past either bound give the bound itself; even half a
// second past the maximum loses its fraction.
TEST(DateConverter, ClampsBeyondTheRangeAndConvertsTheBoundsThemselves) {
  struct Case {
    double seconds;
    std::string expected;
  };
  const Case cases[] = {
      {DateConverter::MinimumSeconds - 1, "0001-01-01T00:00:00"},
      {DateConverter::MinimumSeconds - 1e12, "0001-01-01T00:00:00"},
      {DateConverter::MinimumSeconds, "0001-01-01T00:00:00"},
      {DateConverter::MinimumSeconds + 1, "0001-01-01T00:00:01"},
      {0, "2001-01-01T00:00:00"},
      {-86400.5, "2000-12-30T23:59:59.5000000"},
      {DateConverter::MaximumSeconds, "9999-12-31T23:59:59"},
      {DateConverter::MaximumSeconds - 1, "9999-12-31T23:59:58"},
      {DateConverter::MaximumSeconds + 0.5, "9999-12-31T23:59:59"},
      {DateConverter::MaximumSeconds + 1e12, "9999-12-31T23:59:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(DateConverter::ToDateTime(Date{c.seconds}).ToIsoText(), c.expected) << c.seconds;
}

// The plain value and the one marked Utc must give the same date, and the trip back must restore
// the plain value. A default DateTime is the lower bound of the range.
TEST(DateConverter, RoundTripsDatesAndTakesUnzonedTimesAsLocal) {
  const DateTime plain(2025, 3, 4, 10, 30, 15);
  const Date date = DateConverter::ToNSDate(plain);
  EXPECT_EQ(date, Date::Parse("2025-03-04 10:30:15"));
  EXPECT_EQ(DateConverter::ToDateTime(date), plain);
  EXPECT_EQ(DateConverter::ToNSDate(DateTime(2025, 3, 4, 10, 30, 15, 0, DateTime::Kind::Utc)), date);
  EXPECT_EQ(DateConverter::ToNSDate(DateTime()).SecondsSinceReference, DateConverter::MinimumSeconds);
}
