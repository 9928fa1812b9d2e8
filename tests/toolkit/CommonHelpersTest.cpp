/*
 * Checks the static CommonHelpers functions: default settings, size conversion, pairing a flat
 * list into a dictionary, date text and small text conversions. Each test calls the helpers
 * directly and shares no state with the others, so the order of the tests does not matter. Refused
 * input is checked by exception type, and those types come from both the Platform and the Toolkit
 * namespace.
 */
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <list>
#include <string>
#include <vector>

#include "toolkit/CommonHelpers.h"
#include "toolkit/ToolkitErrors.h"

using namespace QuarnLib::Toolkit;

namespace {

TEST(CommonHelpersTest, SettingsReadTheirDefaults) {
  EXPECT_EQ(CommonHelpers::DefaultPort(), 12345);
  EXPECT_EQ(CommonHelpers::TimeoutMinutes(), 20);
  EXPECT_EQ(CommonHelpers::Timeout(), std::chrono::minutes(20));
  EXPECT_FALSE(CommonHelpers::IsModeSet());
  EXPECT_FALSE(CommonHelpers::NoValue().has_value());
  for (const auto& text : {CommonHelpers::DefaultText(), CommonHelpers::DefaultTitle(), CommonHelpers::DefaultName(),
                           CommonHelpers::DefaultCaption(), CommonHelpers::DefaultDescription()})
    EXPECT_EQ(text, "-");
  // An absent and an empty setting both give the fallback 7, while present text replaces it.
  EXPECT_EQ(CommonHelpers::ReadIntSetting(std::nullopt, 7), 7);
  EXPECT_EQ(CommonHelpers::ReadIntSetting("", 7), 7);
  EXPECT_EQ(CommonHelpers::ReadIntSetting("-42", 7), -42);
  // The whole text must be a number that fits: a trailing letter, a leading space and 99999999999,
  // too large for 32 bits, throw instead of giving the fallback.
  for (const char* bad : {"12a", "abc", "99999999999", " 1"})
    EXPECT_THROW(CommonHelpers::ReadIntSetting(bad, 7), Platform::FormatError) << bad;
}

TEST(CommonHelpersTest, SizesGoThroughSinglePrecision) {
  EXPECT_EQ(CommonHelpers::ToMegabytes(1048576), 1.0);
  // 16777217 has no single-precision value and rounds to 16777216, so the quotient is exactly
  // 16.0. Arithmetic in double would give slightly more and fail here.
  EXPECT_EQ(CommonHelpers::ToMegabytes((1LL << 24) + 1), 16.0);
  EXPECT_EQ(CommonHelpers::ToKilobytes(1536), 1.5);
  EXPECT_EQ(CommonHelpers::ToKilobytes(0), 0.0);
}

TEST(CommonHelpersTest, ToDictionaryPairsAlternatingItems) {
  const std::vector<std::any> items{std::string("a"), 1, std::string("b"), std::any()};
  const auto dictionary = CommonHelpers::ToDictionary(items);
  EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(std::any_cast<int>(dictionary.Get("a")), 1);
  // An empty value still makes an entry: "b" is among the keys, but what it holds is empty.
  EXPECT_FALSE(dictionary.Get("b").has_value());
  EXPECT_EQ(CommonHelpers::ToDictionary({}).Count(), 0);

  // The last key has no partner, which is an error and not an entry without a value.
  const std::vector<std::any> odd{std::string("a"), 1, std::string("b")};
  EXPECT_THROW(CommonHelpers::ToDictionary(odd), ArgumentOutOfRange);
  const std::vector<std::any> numberKey{1, 2};
  EXPECT_THROW(CommonHelpers::ToDictionary(numberKey), Platform::InvalidCast);
  // A repeated key is refused; the later value does not replace the earlier one.
  const std::vector<std::any> repeated{std::string("a"), 1, std::string("a"), 2};
  EXPECT_THROW(CommonHelpers::ToDictionary(repeated), NamedArgumentError);
}

TEST(CommonHelpersTest, DatesWithoutValueGiveThePlaceholder) {
  const std::string placeholder(CommonHelpers::DatePlaceholderText);
  EXPECT_EQ(CommonHelpers::ToDateText(CommonHelpers::MinDate()), placeholder);
  EXPECT_EQ(CommonHelpers::ToDateText(Platform::DateTime()), placeholder);
  EXPECT_EQ(CommonHelpers::ToDateText(CommonHelpers::MaxDate()), placeholder);
  // One minute past the minimum already counts as a real date, so comparing only the day part
  // would be wrong.
  EXPECT_EQ(CommonHelpers::ToDateText(Platform::DateTime(1, 1, 1, 0, 1)), "0001-01-01 00:01");
  const Platform::DateTime date(2024, 2, 29, 13, 5, 9);
  EXPECT_EQ(CommonHelpers::ToDateText(date), "2024-02-29 13:05");
  EXPECT_NE(CommonHelpers::ToDateText(date), placeholder);
}

TEST(CommonHelpersTest, TextConversions) {
  EXPECT_EQ(CommonHelpers::ToYesNo(true), CommonHelpers::YesText);
  EXPECT_EQ(CommonHelpers::ToYesNo(false), CommonHelpers::NoText);
  // A newline follows each text, the last one included, which is why an empty list gives an empty
  // string and not a lone newline.
  EXPECT_EQ(CommonHelpers::JoinTexts(std::vector<std::string>{"one", "two"}), "one\ntwo\n");
  EXPECT_EQ(CommonHelpers::JoinTexts(std::list<std::string>{}), "");
  EXPECT_EQ(CommonHelpers::ApplyTemplate(42), "[42]");
  EXPECT_EQ(CommonHelpers::Identity(std::string("same")), "same");
}

}  // namespace
