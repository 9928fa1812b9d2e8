// The chart data builder on tables of cases: grouping by X (raw, by month,
// by year), the ascending group order, the aggregates in exact decimals,
// nulls, empty input, and the failures that stop a build.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/DecimalValue.h"
#include "platform/Errors.h"
#include "support/ChartFixtures.h"
#include "tools/charts/ChartDataBuilder.h"

using namespace QuarnLib;
using Platform::Value;
using QuarnTest::ChartOf;
using QuarnTest::ChartTable;

namespace {

using Columns = std::vector<std::pair<std::string, std::string>>;
using Rows = std::vector<std::vector<Value>>;

// Rows of this layout carry three cells. Most cases fill the third with 0, since they chart only X
// and Y.
const Columns XAndY = {{"X", "Text"}, {"Y", "Number"}, {"Z", "Number"}};

// "x=y1" per point: X as JSON, Y1 as decimal text (or null).
std::vector<std::string> Points(const ChartDataBuilder::Chart& chart) {
  // Dumping X keeps the quotes of texts, so the text "10" and the number 10 look different in the
  // expected lists.
  std::vector<std::string> texts;
  for (const auto& point : chart.Points) {
    // Y1 is read as a decimal, so results compare as exact text. A value that is not a decimal,
    // such as null, is shown as JSON.
    auto y = Platform::DecimalOfValue(point->Y1);
    texts.push_back(point->X.dump() + "=" + (y ? y->ToText() : point->Y1.dump()));
  }
  return texts;
}

// One row of the test table below; the name is printed when its expectation fails.
struct Case {
  const char* name;
  Columns columns;
  Rows rows;
  ChartDefinition definition;
  std::vector<std::string> expected;
};

TEST(ChartDataBuilderTest, GroupsOrdersAndAggregates) {
  // The values 5, null and 7 form one group. The null counts as a point with the value 0: the sum
  // is 12, the count 3, the average 12 / 3 = 4 and the minimum 0.
  const Rows fiveNullSeven = {{"a", 5, 0}, {"a", nullptr, 0}, {"a", 7, 0}};
  const Columns dated = {{"D", "DateTime"}, {"Y", "Number"}};
  // The dates are out of order on purpose. February 2024 adds up to 1 + 4 = 5 and the year 2024 to
  // 1 + 4 + 8 = 13. Sorting by label would put "Feb 2024" before "Jan 2024", so the order has to
  // come from the date.
  const Rows months = {{"2024-02-10", 1}, {"2023-12-05", 2}, {"2024-02-01", 4}, {"2024-01-15 10:30:00", 8}};
  // Some results need a word. 0.1 and 0.2 must give exactly 0.3, which binary doubles would miss.
  // The value true counts as 1, so 1,000.5 becomes 1001.5. The numbers 2 and 2.0 share a group
  // that sums to 1 + 2 = 3 and shows the first X, while "A" and "a" collate as equal but stay
  // separate groups.
  const Case cases[] = {
      {"no rows", XAndY, {}, ChartOf("X", "Y"), {}},
      {"numbers ascend", {{"X", "Number"}, {"Y", "Number"}}, {{3, 30}, {1, 10}, {2, 20}}, ChartOf("X", "Y"),
       {"1=10", "2=20", "3=30"}},
      {"equal X values aggregate", XAndY, {{"b", 1, 0}, {"a", 2, 0}, {"b", 3, 0}}, ChartOf("X", "Y"),
       {"\"a\"=2", "\"b\"=4"}},
      {"count counts nulls", XAndY, fiveNullSeven, ChartOf("X", "Y", "", "", "Count"), {"\"a\"=3"}},
      {"sum reads null as 0", XAndY, fiveNullSeven, ChartOf("X", "Y", "", "", "Sum"), {"\"a\"=12"}},
      {"the offered Total sums", XAndY, fiveNullSeven, ChartOf("X", "Y", "", "", "Total"), {"\"a\"=12"}},
      {"an empty aggregate sums", XAndY, fiveNullSeven, ChartOf("X", "Y", "", "", ""), {"\"a\"=12"}},
      {"average divides by all points", XAndY, fiveNullSeven, ChartOf("X", "Y", "", "", "Average"), {"\"a\"=4"}},
      {"maximum", XAndY, fiveNullSeven, ChartOf("X", "Y", "", "", "Maximum"), {"\"a\"=7"}},
      {"minimum sees the null as 0", XAndY, fiveNullSeven, ChartOf("X", "Y", "", "", "Minimum"), {"\"a\"=0"}},
      {"sums are exact", XAndY, {{"a", "0.1", 0}, {"a", 0.2, 0}}, ChartOf("X", "Y"), {"\"a\"=0.3"}},
      {"the mean of 1 and 2", XAndY, {{"a", 1, 0}, {"a", "2", 0}}, ChartOf("X", "Y", "", "", "Average"),
       {"\"a\"=1.5"}},
      {"number texts read with group separators", XAndY, {{"a", "1,000.5", 0}, {"a", true, 0}}, ChartOf("X", "Y"),
       {"\"a\"=1001.5"}},
      {"months group by label and order by yyyy-MM", dated, months, ChartOf("D", "Y", "", "", "Sum", "Month"),
       {"\"Dec 2023\"=2", "\"Jan 2024\"=8", "\"Feb 2024\"=5"}},
      {"years", dated, months, ChartOf("D", "Y", "", "", "Sum", "Year"), {"\"2023\"=2", "\"2024\"=13"}},
      {"no grouping keeps dates, in time order", dated, {{"2024-01-02", 1}, {"2023-12-31 23:00:00", 2}},
       ChartOf("D", "Y", "", "", "Sum", "None"), {"\"2023-12-31 23:00:00\"=2", "\"2024-01-02\"=1"}},
      {"the grouping is ignored for a non-date X", XAndY, {{"2024-01-05", 1, 0}, {"2024-01-06", 2, 0}},
       ChartOf("X", "Y", "", "", "Sum", "Month"), {"\"2024-01-05\"=1", "\"2024-01-06\"=2"}},
      {"nulls share one group, first", XAndY, {{"b", 1, 0}, {nullptr, 2, 0}, {nullptr, 4, 0}}, ChartOf("X", "Y"),
       {"null=6", "\"b\"=1"}},
      {"2 and 2.0 are one group", {{"X", "Number"}, {"Y", "Number"}}, {{2, 1}, {2.0, 2}, {1.5, 4}}, ChartOf("X", "Y"),
       {"1.5=4", "2=3"}},
      {"number texts of a number column order numerically", {{"X", "Number"}, {"Y", "Number"}},
       {{"10", 1}, {"9", 2}}, ChartOf("X", "Y"), {"\"9\"=2", "\"10\"=1"}},
      {"texts collate ignoring case, equal ones keep their order", XAndY, {{"b", 1, 0}, {"A", 2, 0}, {"a", 4, 0}},
       ChartOf("X", "Y"), {"\"A\"=2", "\"a\"=4", "\"b\"=1"}},
  };
  // The expectations do not stop the loop, so one run reports every case that fails.
  for (const auto& c : cases) {
    const auto chart = ChartDataBuilder::Build(*ChartTable(c.columns, c.rows), c.definition);
    EXPECT_EQ(Points(chart), c.expected) << c.name;
  }
}

TEST(ChartDataBuilderTest, EmptyYNamesGiveNullValuesAndAreNotResolved) {
  const auto table = ChartTable(XAndY, {{"a", 1, 2}, {"a", 3, 4}});
  auto chart = ChartDataBuilder::Build(*table, ChartOf("X", "Y"));
  ASSERT_EQ(chart.Points.size(), 1u);
  // With no name for Y2 and Y3 the values are null and not 0, and the chart lists only the two
  // columns it used.
  EXPECT_TRUE(chart.Points[0]->Y2.is_null());
  EXPECT_TRUE(chart.Points[0]->Y3.is_null());
  ASSERT_EQ(chart.Columns.size(), 2u);
  EXPECT_EQ(chart.Columns[0].Name, "X");
  EXPECT_EQ(chart.Columns[1].Name, "Y");

  // The builder accepts the same column twice, here Y as first and third value; refusing that is
  // left to the form's validation. The sums are 1 + 3 = 4 and 2 + 4 = 6.
  chart = ChartDataBuilder::Build(*table, ChartOf("X", "Y", "Z", "Y"));
  ASSERT_EQ(chart.Columns.size(), 4u);
  EXPECT_EQ(Platform::DecimalOfValue(chart.Points[0]->Y1)->ToText(), "4");
  EXPECT_EQ(Platform::DecimalOfValue(chart.Points[0]->Y2)->ToText(), "6");
  EXPECT_EQ(Platform::DecimalOfValue(chart.Points[0]->Y3)->ToText(), "4");
}

TEST(ChartDataBuilderTest, FailuresStopTheBuild) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Columns dated = {{"D", "DateTime"}, {"Y", "Number"}};
  // Only the type of the last argument matters: the catch clause takes it through decltype, and
  // the object's empty message is not used.
  auto expectFailure = [](const char* name, const std::shared_ptr<ResultTable>& table, const ChartDefinition& chart,
                          auto expected) {
    try {
      ChartDataBuilder::Build(*table, chart);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << name << ": no failure";
    } catch (const decltype(expected)& error) {
      EXPECT_FALSE(std::string(error.what()).empty()) << name;
    } catch (const std::exception& error) {
      ADD_FAILURE() << name << ": another failure: " << error.what();
    }
  };
  // The table has no rows, so this shows that column names are resolved even when there is nothing
  // to chart.
  expectFailure("unknown X", ChartTable(XAndY, {}), ChartOf("Nope", "Y"), Platform::NotFound(""));
  expectFailure("unknown Y", ChartTable(XAndY, {}), ChartOf("X", "Y", "Nope"), Platform::NotFound(""));
  // The row holds only its X cell. A missing cell is an error, unlike a cell that holds null,
  // which counts as 0.
  expectFailure("a row without the cell", ChartTable(XAndY, {{"a"}}), ChartOf("X", "Y"), Platform::NotFound(""));
  expectFailure("text Y", ChartTable(XAndY, {{"a", "abc", 0}}), ChartOf("X", "Y"), Platform::FormatError(""));
  expectFailure("NaN Y", ChartTable(XAndY, {{"a", nan, 0}}), ChartOf("X", "Y"), Platform::FormatError(""));
  // NaN has no place in an ascending order, so it is refused as X as well as Y.
  expectFailure("NaN X", ChartTable({{"X", "Number"}, {"Y", "Number"}}, {{nan, 1}}), ChartOf("X", "Y"),
                Platform::FormatError(""));
  // A text and a number in the same X column have no common order, so the build stops instead of
  // choosing one.
  expectFailure("mixed X kinds", ChartTable(XAndY, {{"a", 1, 0}, {5, 1, 0}}), ChartOf("X", "Y"),
                Platform::InvalidOperation(""));
  // Grouping by month has to read each X of a date column as a date, which "soon" is not.
  expectFailure("no date under Month", ChartTable(dated, {{"soon", 1}}), ChartOf("D", "Y", "", "", "Sum", "Month"),
                Platform::FormatError(""));
  // The first value is 2 to the power of 96 minus 1, the largest the decimal type can hold. Adding
  // 1 must fail and not lose precision.
  expectFailure("decimal overflow", ChartTable(XAndY, {{"a", "79228162514264337593543950335", 0}, {"a", 1, 0}}),
                ChartOf("X", "Y"), Platform::OverflowError(""));
}

}  // namespace
