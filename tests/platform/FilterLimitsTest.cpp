// Filter expressions at their limits: nesting depth, chains of any length,
// and number literals beyond the 64-bit integer ranges.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/data/DataTable.h"
#include "platform/data/FilterExpression.h"

using namespace Platform;

namespace {

using Rows = std::vector<uint32_t>;

// Reserves the whole length first, as the longest chain below takes 100,000 times 12 characters,
// about 1.2 MB. `times` must not be negative: the cast to size_t would turn it into a huge
// reserve.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  out.reserve(text.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Gives row positions, not values of N. In Numbers() a row's position is its N minus 1, so N = 4
// and 5 come back as {3, 4}.
Rows Selected(DataTable& table, const std::string& filter) { return table.Select(filter).RowIndexes(); }

// N: 1..5 in rows 0..4.
std::unique_ptr<DataTable> Numbers() {
  auto table = std::make_unique<DataTable>("Numbers");
  table->Columns().Add("N", DataType::Int32());
  for (int64_t n = 1; n <= 5; ++n) table->AddRow({n});
  return table;
}

TEST(FilterLimits, NestingUpToTheLimitEvaluatesBeyondItIsAFormatError) {
  // The expected message at the end of this test spells out 64 and 65, so a new MaxNesting means
  // changing that text as well.
  constexpr int Max = FilterExpression::MaxNesting;
  struct Case {
    const char* name;
    std::string filter;
    bool accepted;
  };
  // Brackets and NOTs draw on one budget. With Max 64, 32 times "NOT (" already uses 64 levels,
  // and the inner NOT is the 65th, hence refused. The long inputs must end in an ordinary
  // FormatError too, not in an exhausted stack. Max NOTs are an even number, which cancel out and
  // leave [N] > 3.
  const Case cases[] = {
      {"brackets at the limit", Repeat("(", Max) + "[N] > 3" + Repeat(")", Max), true},
      {"NOTs at the limit (even: no change)", Repeat("NOT ", Max) + "[N] > 3", true},
      {"brackets and NOTs count together", Repeat("NOT (", Max / 2) + "NOT [N] <= 3" + Repeat(")", Max / 2),
       false},
      {"one bracket past the limit", Repeat("(", Max + 1) + "[N] > 3" + Repeat(")", Max + 1), false},
      {"11,000 brackets", Repeat("(", 11'000) + "[N] > 3" + Repeat(")", 11'000), false},
      {"2,600 NOTs", Repeat("NOT ", 2'600) + "[N] > 3", false},
      {"40,000 NOTs", Repeat("NOT ", 40'000) + "[N] > 3", false},
      {"unclosed brackets", Repeat("(", 20'000), false},
  };
  auto table = Numbers();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.accepted) {
      EXPECT_EQ(Selected(*table, c.filter), (Rows{3, 4}));
    } else {
      EXPECT_THROW(table->Select(c.filter), FormatError);
    }
  }
  // The message says why, so a user can shorten the text.
  EXPECT_THAT([&] { table->Select(Repeat("(", 11'000) + "[N] > 3" + Repeat(")", 11'000)); },
              testing::ThrowsMessage<FormatError>(testing::HasSubstr("nest deeper than 64 levels at position 65")));
}

TEST(FilterLimits, FlatChainsOfAnyLengthEvaluate) {
  auto numbers = Numbers();
  auto& table = *numbers;
  // Every operand but the last is true on rows 1..4; the last one decides.
  EXPECT_EQ(Selected(table, Repeat("[N] > 1 AND ", 100'000) + "[N] < 4"), (Rows{1, 2}));
  // No row has N = 9, so the last operand alone picks the row: N = 2 is row 1. Dropping the tail
  // of the chain would give an empty result.
  EXPECT_EQ(Selected(table, Repeat("[N] = 9 OR ", 10'000) + "[N] = 2"), (Rows{1}));
  // Chains inside brackets and both joiners together keep their precedence.
  EXPECT_EQ(Selected(table, "(" + Repeat("[N] = 1 OR ", 10'000) + "[N] = 5) AND " + Repeat("[N] > 2 AND ", 10'000) +
                                "[N] IS NOT NULL"),
            (Rows{4}));
}

// Comparing through double would fail here: 18446744073709551615 rounds up to
// 18446744073709551616, and row 3 would then equal both literals.
TEST(FilterLimits, IntegerLiteralsBeyondInt64CompareExactly) {
  DataTable table("T");
  table.Columns().Add("U", DataType::UInt64());
  table.Columns().Add("I", DataType::Int64());
  // Row 4 is null in both columns.
  table.AddRow({uint64_t{0}, INT64_MIN});
  table.AddRow({uint64_t{1}, int64_t{-1}});
  // 1 << 63 is 9223372036854775808, one more than INT64_MAX, so a cast to a signed type would make
  // this row negative.
  table.AddRow({uint64_t{1} << 63, int64_t{0}});
  table.AddRow({UINT64_MAX, INT64_MAX});
  table.AddRow({std::monostate{}, std::monostate{}});
  struct Case {
    const char* filter;
    Rows expected;
  };
  const Case cases[] = {
      {"[U] = 18446744073709551615", {3}},
      {"[U] <> 18446744073709551615", {0, 1, 2}},
      {"[U] >= 9223372036854775808", {2, 3}},
      {"[U] < 18446744073709551615", {0, 1, 2}},
      {"[U] < 18446744073709551616", {0, 1, 2, 3}},
      {"[U] = 18446744073709551616", {}},
      {"[U] > -1", {0, 1, 2, 3}},
      {"[U] = -1", {}},
      {"[U] = 1.0", {1}},
      {"[U] < 1e30", {0, 1, 2, 3}},
      {"[I] < 9223372036854775808", {0, 1, 2, 3}},
      {"[I] = 9223372036854775807", {3}},
      {"[I] = -9223372036854775808", {0}},
      {"[I] = -9223372036854775809", {}},
      {"[I] > -9223372036854775809", {0, 1, 2, 3}},
      {"[I] <= -99999999999999999999999", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Selected(table, c.filter), c.expected) << c.filter;
}

}  // namespace
