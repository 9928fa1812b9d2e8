// ISO 8601 date-time text: the one form dates take in JSON and cells.
#include <optional>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/Guid.h"

using Platform::DateTime;

namespace {

TEST(DateTime, IsoTextRoundTrips) {
  struct Case {
    const char* text;
    const char* written;  // null: the text itself
  };
  // A fraction is written with seven digits or not at all: .5 becomes .5000000, and .0000000
  // disappears. The Z is kept when present. The year 2000 has a 29 February because it is
  // divisible by 400.
  const Case cases[] = {
      {"2024-02-29T13:45:01", nullptr},
      {"2024-02-29T13:45:01Z", nullptr},
      {"2024-02-29T13:45:01.1234567Z", nullptr},
      {"2024-02-29T13:45:01.5", "2024-02-29T13:45:01.5000000"},
      {"2024-02-29T13:45:01.0000000", "2024-02-29T13:45:01"},
      {"0001-01-01T00:00:00", nullptr},
      {"9999-12-31T23:59:59.9999999Z", nullptr},
      {"2000-02-29T00:00:00", nullptr},
      {"1900-03-01T00:00:00", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = DateTime::ParseIso(c.text);
    EXPECT_EQ(parsed.ToIsoText(), c.written ? c.written : c.text);
    // Equal values here show that the written text loses nothing, even where it differs from the
    // text that was read.
    EXPECT_EQ(DateTime::ParseIso(parsed.ToIsoText()), parsed);
  }
  // The 1234 counts units of 100 nanoseconds, so it is padded on the left to .0001234.
  DateTime d(2023, 7, 4, 9, 8, 7, 1234, DateTime::Kind::Utc);
  EXPECT_EQ(d.ToIsoText(), "2023-07-04T09:08:07.0001234Z");
  EXPECT_EQ((std::tuple{d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second()}),
            (std::tuple{2023, 7, 4, 9, 8, 7}));
  EXPECT_LT(DateTime(2023, 12, 31), DateTime(2024, 1, 1));
}

TEST(DateTime, MalformedTextIsAFormatError) {
  // This is stricter than ParseDateText: a date alone, or a space in place of the T, is refused.
  // 1900 was no leap year, being divisible by 100 but not by 400.
  const char* bad[] = {"",
                       "2023-02-29T00:00:00",
                       "1900-02-29T00:00:00",
                       "2024-13-01T00:00:00",
                       "2024-01-01 00:00:00",
                       "2024-01-01",
                       "2024-01-01T24:00:00",
                       "2024-01-01T00:00:00.",
                       "2024-01-01T00:00:00.12345678",
                       "2024-01-01T00:00:00+01:00",
                       "2024-01-01T00:00:00ZZ",
                       "0000-01-01T00:00:00",
                       "2024-1-01T00:00:00"};
  for (const char* text : bad) {
    // Both entry points must agree: one reports bad text as an empty result, the other throws.
    EXPECT_EQ(DateTime::TryParseIso(text), std::nullopt) << text;
    EXPECT_THROW(DateTime::ParseIso(text), Platform::FormatError) << text;
  }
  // Parts that form no date are a bad argument and not bad text, hence the other error type.
  EXPECT_THROW(DateTime(2023, 2, 29), Platform::ArgumentError);
}

TEST(DateTime, WallTimeIsUtc) {
  // The virtual clock starts at a fixed moment, which is why an exact text can be expected.
  Platform::VirtualClock clock;
  EXPECT_EQ(DateTime::FromWallTime(clock.WallNow()).ToIsoText(), "2025-01-01T12:00:00Z");
}

TEST(Guid, TextIsVersionFourAndFresh) {
  auto a = Platform::NewGuidText();
  // 32 hex digits and four hyphens. Index 14 opens the third group and holds the version; index 19
  // opens the fourth, where the variant bits 10 leave 8, 9, a or b.
  ASSERT_EQ(a.size(), 36u);
  EXPECT_EQ(a[14], '4');
  EXPECT_NE(std::string("89ab").find(a[19]), std::string::npos);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef-"), std::string::npos);
  EXPECT_NE(a, Platform::NewGuidText());
}

}  // namespace
