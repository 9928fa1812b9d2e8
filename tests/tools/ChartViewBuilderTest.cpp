// The chart view a definition gives: series per chart type, axis kinds per
// X column type and grouping, the value axis, legend and behaviour.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/chart/ChartView.h"
#include "support/ChartFixtures.h"
#include "tools/charts/ChartNames.h"
#include "tools/charts/ChartViewBuilder.h"

using namespace QuarnLib;
using Platform::AxisKind;
using Platform::SeriesKind;
using QuarnTest::ChartOf;

namespace {

// One X column of each type: Region is text, Day a date-time and Amount a number. The axis test
// picks its X from these, so a column's TypeName here decides the axis kind it expects.
const std::vector<ResultColumn> Columns = QuarnTest::ChartTable(
    {{"Region", "Text"}, {"Day", "DateTime"}, {"Amount", "Number"}, {"Cost", "Number"}, {"Tax", "Number"}}, {})->Columns;

// One point is enough, because these tests read the structure of the view and never draw it. Its X
// is "a" whatever column the definition names, so Day still has to give a date axis from the
// column's type and not from the value.
std::shared_ptr<Platform::ChartView> Build(const ChartDefinition& definition) {
  const std::vector<std::shared_ptr<ChartPoint>> points = {std::make_shared<ChartPoint>("a", 1, 2, 3)};
  return ChartViewBuilder::Build(definition, points, Columns, {0, 0, 300, 200});
}

// Folds the label and the bound path into one text such as "Tax:Y3", so a single comparison checks
// the names, the point field each series reads and the order of the series.
std::vector<std::string> Labels(const Platform::ChartView& chart) {
  std::vector<std::string> labels;
  for (const auto& series : chart.Series) labels.push_back(series->Label + ":" + series->YBindingPath);
  return labels;
}

TEST(ChartViewBuilderTest, CartesianKindsMakeOneSeriesPerNamedY) {
  EXPECT_EQ(Labels(*Build(ChartOf("Region", "Amount"))), std::vector<std::string>{"Amount:Y1"});
  EXPECT_EQ(Labels(*Build(ChartOf("Region", "Amount", "Cost", "Tax", "Sum", "", "Line"))),
            (std::vector<std::string>{"Amount:Y1", "Cost:Y2", "Tax:Y3"}));
  // Leaving out Cost drops its series but does not renumber the rest: Tax still reads Y3, since
  // the points keep its values there.
  EXPECT_EQ(Labels(*Build(ChartOf("Region", "Amount", "", "Tax", "Sum", "", "StackingArea"))),
            (std::vector<std::string>{"Amount:Y1", "Tax:Y3"}));
  const auto chart = Build(ChartOf("Region", "Amount", "Cost", "", "Sum", "", "Bar"));
  for (const auto& series : chart->Series) {
    EXPECT_EQ(series->Kind, SeriesKind::Bar);
    EXPECT_EQ(series->XBindingPath, "X");
    EXPECT_TRUE(series->ShowDataLabels);
    // The one item is the single point that Build passes in.
    EXPECT_EQ(series->ItemsSource.size(), 1u);
  }
}

TEST(ChartViewBuilderTest, SingleSeriesKindsShowY1Only) {
  for (const char* type : {"Pie", "Doughnut", "Pyramid", "Funnel"}) {
    const auto chart = Build(ChartOf("Region", "Amount", "Cost", "Tax", "Sum", "", type));
    EXPECT_EQ(Labels(*chart), std::vector<std::string>{"Amount:Y1"}) << type;
  }
}

TEST(ChartViewBuilderTest, TypeNamesSelectKindsInOrderAndAnythingElseIsAColumn) {
  // The names and the enum are tied by position: name k stands for enum value k + 1, so the first
  // name is value 1. A kind inserted or moved in one must be moved in the other too.
  for (std::size_t k = 0; k < ChartNames::ChartTypes.size(); ++k)
    EXPECT_EQ(ChartViewBuilder::SeriesKindOf(std::string(ChartNames::ChartTypes[k])), static_cast<SeriesKind>(k + 1));
  for (const std::optional<std::string>& type : {std::optional<std::string>(), std::optional<std::string>(""),
                                                 std::optional<std::string>("column"), std::optional<std::string>("3D")})
    EXPECT_EQ(Build(ChartOf("Region", "Amount", "", "", "Sum", "", type.value_or("")))->Series.at(0)->Kind,
              SeriesKind::Column);
}

TEST(ChartViewBuilderTest, ThePrimaryAxisFollowsTheXTypeAndTheGrouping) {
  struct Case {
    const char* x;
    const char* grouping;
    AxisKind expected;
  };
  // A number column stays numerical even when grouped by Month, and a text column stays a category
  // even when grouped by Day. Only a date column reacts to the grouping: none or Day keeps real
  // dates, while Month, Year and Category turn the axis into categories.
  const Case cases[] = {
      {"Amount", "", AxisKind::Numerical},      {"Amount", "Month", AxisKind::Numerical},
      {"Day", "", AxisKind::DateTime},          {"Day", "None", AxisKind::DateTime},
      {"Day", "Day", AxisKind::DateTime},       {"Day", "Month", AxisKind::Category},
      {"Day", "Category", AxisKind::Category},  {"Day", "Year", AxisKind::Category},
      {"Region", "", AxisKind::Category},       {"Region", "Day", AxisKind::Category},
  };
  for (const auto& c : cases) {
    // Cost is the Y here so that Amount is free to serve as the X.
    const auto chart = Build(ChartOf(c.x, "Cost", "", "", "Sum", c.grouping));
    EXPECT_EQ(chart->PrimaryAxis->Kind, c.expected) << c.x << " " << c.grouping;
    EXPECT_EQ(chart->PrimaryAxis->Title, c.x);
  }
}

TEST(ChartViewBuilderTest, EveryKindHasANumericalValueAxisTitledWithY1) {
  // The loop takes in kinds such as Pie as well, so code that reads SecondaryAxis needs no special
  // case for them.
  for (const auto& type : ChartNames::ChartTypes) {
    const auto chart = Build(ChartOf("Region", "Amount", "Cost", "", "Sum", "", std::string(type)));
    EXPECT_EQ(chart->SecondaryAxis->Kind, AxisKind::Numerical) << type;
    EXPECT_EQ(chart->SecondaryAxis->Title, "Amount") << type;
    EXPECT_TRUE(chart->Legend.Visible);
    // An ASSERT, because the next line indexes the list.
    ASSERT_EQ(chart->Behaviors.size(), 1u);
    EXPECT_EQ(chart->Behaviors[0]->Name, Platform::ChartBehavior::ZoomPan);
  }
}

TEST(ChartViewBuilderTest, PlacementNamesMapToLegendPositions) {
  // The names match exactly: "right" in lower case and the unlisted "Left" both give 0, the same
  // as no placement at all.
  const std::pair<const char*, int> cases[] = {{"Top", 1}, {"Bottom", 2}, {"Right", 3}, {"", 0}, {"right", 0},
                                               {"Left", 0}};
  for (const auto& [name, expected] : cases) {
    auto definition = ChartOf("Region", "Amount");
    definition.ChartOption = name;
    EXPECT_EQ(Build(definition)->Legend.Placement, expected) << name;
  }
}

}  // namespace
