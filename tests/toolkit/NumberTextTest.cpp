// Typed numbers are read under C rules whatever the process locale: white
// space around, one sign, nothing else.
#include <gtest/gtest.h>

#include <optional>

#include "toolkit/NumberText.h"

using QuarnLib::NumberText;

namespace {

TEST(NumberTextTest, ReadsWholeAndDecimalNumbers) {
  // The two readers differ in two cases. 1.5 isn't a whole number, and 99999999999999999999 is
  // beyond the 64-bit range of about 9.2e18, so ReadWhole gives no value instead of a clipped one,
  // while ReadDecimal returns the nearest double, 1e20.
  const struct {
    const char* Text;
    std::optional<std::int64_t> Whole;
    std::optional<double> Decimal;
  } cases[] = {
      {"42", 42, 42.0},          {" \t-5 ", -5, -5.0},     {"+7", 7, 7.0},        {"1.5", std::nullopt, 1.5},
      {"", std::nullopt, std::nullopt},  {"-", std::nullopt, std::nullopt},  {"+", std::nullopt, std::nullopt},
      {"+-1", std::nullopt, std::nullopt}, {"--1", std::nullopt, std::nullopt}, {"1 2", std::nullopt, std::nullopt},
      {"1,5", std::nullopt, std::nullopt}, {"0x1A", std::nullopt, std::nullopt}, {"a", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt}, {"nan", std::nullopt, std::nullopt},
      {"99999999999999999999", std::nullopt, 1e20},
  };
  // Failure is an empty optional, so it can't be confused with a number. The input is quoted in
  // the message to make blanks visible.
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText::ReadWhole(c.Text), c.Whole) << '"' << c.Text << '"';
    EXPECT_EQ(NumberText::ReadDecimal(c.Text), c.Decimal) << '"' << c.Text << '"';
  }
}

}  // namespace
