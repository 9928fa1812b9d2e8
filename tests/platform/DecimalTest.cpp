// The exact decimal: parsing and text, arithmetic that stays exact, rounding
// half to even, and overflow reported rather than wrapped.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Decimal.h"
#include "platform/DecimalValue.h"
#include "platform/Errors.h"

using Platform::Decimal;

namespace {

// 2^96 - 1, the largest mantissa.
constexpr const char* Largest = "79228162514264337593543950335";

TEST(DecimalTest, ParsesAndWritesTextKeepingTheScale) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Trailing zeros are part of the value's scale and are kept, while leading zeros, a plus sign,
  // outer spaces and grouping commas are dropped. In the last three cases the unit is the 28th
  // fraction digit: 0.5 of it lies halfway and goes to the even 0, 1.5 goes to the even 2, and
  // 0.51 is past the half and gives 1.
  const Case cases[] = {
      {"0", "0"},          {"1.50", "1.50"},    {"-0.25", "-0.25"}, {"+7", "7"},
      {" 12 ", "12"},      {"1,234.5", "1234.5"}, {".5", "0.5"},    {"-0", "0"},
      {"007.10", "7.10"},  {Largest, Largest},
      // Fraction digits beyond 28 round half to even.
      {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
      {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
      {"0.000000000000000000000000000051", "0.0000000000000000000000000001"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decimal::Parse(c.text).ToText(), c.expected) << c.text;
}

TEST(DecimalTest, RefusesWhatIsNoPlainNumber) {
  // A comma is accepted between whole digits, as in 1,234.5, but not at the start or after the
  // point. Exponents are refused too.
  for (const char* text : {"", "-", "abc", "1e5", "1.2.3", "12a", ",5", "1.5,0", "--1"})
    EXPECT_THROW(Decimal::Parse(text), Platform::FormatError) << text;
  // One more than the largest mantissa. The text is a well-formed number, so the error is an
  // overflow and not a format error.
  EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), Platform::OverflowError);
  EXPECT_THROW(Decimal::Parse("100000000000000000000000000000000"), Platform::OverflowError);
}

TEST(DecimalTest, SumsAndMeansAreExact) {
  // With doubles this sum would be 0.30000000000000004.
  EXPECT_EQ((Decimal::Parse("0.1") + Decimal::Parse("0.2")).ToText(), "0.3");
  EXPECT_EQ((Decimal::FromInt64(1) + Decimal::FromInt64(2)).DividedBy(2).ToText(), "1.5");
  // The result takes the larger of the two scales, so 1.10 less 2 is -0.90 and not -0.9.
  EXPECT_EQ((Decimal::Parse("1.10") - Decimal::Parse("2")).ToText(), "-0.90");
  // A quotient that does not end is carried to 28 fraction digits and rounded there, which is why
  // 2 / 3 ends in 7.
  EXPECT_EQ(Decimal::FromInt64(1).DividedBy(3).ToText(), "0.3333333333333333333333333333");
  EXPECT_EQ(Decimal::FromInt64(2).DividedBy(3).ToText(), "0.6666666666666666666666666667");
  EXPECT_EQ(Decimal::FromInt64(-7).DividedBy(2).ToText(), "-3.5");
  EXPECT_EQ(Decimal::FromInt64(10).DividedBy(4).ToText(), "2.5");
  EXPECT_THROW(Decimal::FromInt64(1).DividedBy(0), Platform::DivideByZero);
  // A sum with a large whole part keeps as many fraction digits as fit.
  EXPECT_EQ((Decimal::Parse("10000000000000000000000000000") + Decimal::Parse("0.4")).ToText(),
            "10000000000000000000000000000");
}

TEST(DecimalTest, OverflowIsAnError) {
  const Decimal largest = Decimal::Parse(Largest);
  EXPECT_THROW(largest + Decimal::FromInt64(1), Platform::OverflowError);
  EXPECT_THROW(-largest - Decimal::FromInt64(1), Platform::OverflowError);
  // Subtracting first keeps each step in range; adding first would overflow although the final
  // result fits.
  EXPECT_EQ((largest - Decimal::FromInt64(1) + Decimal::FromInt64(1)).ToText(), Largest);
}

TEST(DecimalTest, ComparesValuesNotScales) {
  EXPECT_EQ(Decimal::Parse("1.5"), Decimal::Parse("1.50"));
  EXPECT_LT(Decimal::Parse("-2"), Decimal::Parse("-1.99"));
  // Both mantissas are 1, so the scales, 28 against 3, decide.
  EXPECT_LT(Decimal::Parse("0.0000000000000000000000000001"), Decimal::Parse("0.001"));
  // Both numbers have the same digits. Bringing the first to the scale of the second would take a
  // mantissa ten times the largest, so the comparison has to work beyond that range.
  EXPECT_GT(Decimal::Parse(Largest), Decimal::Parse("7922816251426433759354395033.5"));
  EXPECT_EQ(Decimal::Parse("0"), Decimal::Parse("-0.000"));
}

TEST(DecimalTest, DoublesKeepFifteenSignificantDigits) {
  struct Case {
    double value;
    const char* expected;
  };
  // Rounding to 15 significant digits removes the noise of binary fractions: 0.1 + 0.2 gives 0.3.
  // 123456789.123456789 has nine whole digits, which leaves six for the fraction.
  const Case cases[] = {
      {0.1, "0.1"}, {0.1 + 0.2, "0.3"}, {-2.5, "-2.5"}, {1e20, "100000000000000000000"},
      {1.0 / 3, "0.333333333333333"}, {123456789.123456789, "123456789.123457"}, {0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decimal::FromDouble(c.value).ToText(), c.expected) << c.value;
  EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()), Platform::ArgumentError);
  EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), Platform::ArgumentError);
  // 1e30 is finite but above the largest decimal, so it is an overflow, while NaN and infinity are
  // bad arguments.
  EXPECT_THROW(Decimal::FromDouble(1e30), Platform::OverflowError);
  EXPECT_DOUBLE_EQ(Decimal::Parse("12.25").ToDouble(), 12.25);
}

TEST(DecimalTest, TravelsInValuesAsTaggedText) {
  const Platform::Value value = Platform::DecimalToValue(Decimal::Parse("0.30"));
  EXPECT_TRUE(Platform::IsDecimalValue(value));
  EXPECT_EQ(Platform::DecimalOfValue(value)->ToText(), "0.30");
  // The same characters as plain text are not taken for a decimal; the tag makes the difference.
  EXPECT_FALSE(Platform::IsDecimalValue(Platform::Value("0.30")));
  EXPECT_FALSE(Platform::DecimalOfValue(Platform::Value(0.3)).has_value());
}

}  // namespace
