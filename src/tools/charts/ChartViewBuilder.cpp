/*
 * Turns a chart definition and its points into a chart view that is ready to be placed on a
 * screen. Build sets the title, legend and axes first, then maps the stored type name to a series
 * kind, which decides how many series are added. All paths end in AddSeries, which binds a series
 * to X and one of Y1 to Y3 on the same points. Nothing is kept between calls.
 */
#include "tools/charts/ChartViewBuilder.h"


#include "records/FormFieldType.h"
#include "model/store/ChartDefinition.h"
#include "platform/chart/ChartView.h"
#include "tools/charts/ChartNames.h"

namespace QuarnLib {

namespace {

using Platform::AxisKind;
using Platform::SeriesKind;

std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }

// Gives the one-based place of the text in the list, and 0 for a missing or unknown text, so 0
// stays free to mean "not found". The match is exact, case included: "Bottom" among the placements
// gives 2, "bottom" gives 0.
template <std::size_t N>
int PlaceIn(const std::array<std::string_view, N>& names, const std::optional<std::string>& text) {
  for (std::size_t i = 0; i < N; ++i)
    if (text && *text == names[i]) return static_cast<int>(i) + 1;
  return 0;
}

bool IsFamilyA(SeriesKind kind) { return kind == SeriesKind::Pie || kind == SeriesKind::Doughnut; }

}  // namespace

// The cast relies on the series kinds being numbered from 1 in the order of ChartTypes: "Line"
// stands third and becomes kind 3. Reordering either list alone would draw stored charts as
// another type.
SeriesKind ChartViewBuilder::SeriesKindOf(const std::optional<std::string>& chartType) {
  const int place = PlaceIn(ChartNames::ChartTypes, chartType);
  return place == 0 ? SeriesKind::Column : static_cast<SeriesKind>(place);
}

int ChartViewBuilder::PlacementOf(const std::optional<std::string>& placement) {
  return PlaceIn(ChartNames::Placements, placement);
}

// The first column with the X column's name decides. A number column is numerical whatever the
// grouping says, because that test comes first. A date column with "Day" or no grouping gets a
// date-time axis; with "Month" it falls through to categories.
AxisKind ChartViewBuilder::PrimaryAxisKind(const ChartDefinition& definition, const std::vector<ResultColumn>& columns) {
  for (const auto& column : columns) {
    if (column.Name != definition.XColumn) continue;
    const std::string type = Text(column.TypeName);
    const std::string grouping = Text(definition.DateGrouping);
    if (type == FormFieldType::Number) return AxisKind::Numerical;
    if ((type == FormFieldType::Time || type == FormFieldType::Date) &&
        (grouping.empty() || grouping == ChartNames::GroupingNone || grouping == ChartNames::GroupingDay))
      return AxisKind::DateTime;
    return AxisKind::Category;
  }
  // Reached when no column carries the X column's name, including when there are no columns at
  // all.
  return AxisKind::Category;
}

std::shared_ptr<Platform::ChartView> ChartViewBuilder::Build(const ChartDefinition& definition,
                                                             const std::vector<std::shared_ptr<ChartPoint>>& points,
                                                             const std::vector<ResultColumn>& columns,
                                                             const Platform::Rect& frame) {
  auto chart = std::make_shared<Platform::ChartView>(frame);
  chart->Title = Text(definition.Name);
  chart->Legend.Visible = true;
  // Place 0 counts as false here, so an unknown or missing placement leaves the legend's default
  // untouched.
  if (int placement = PlacementOf(definition.ChartOption)) chart->Legend.Placement = placement;
  chart->Behaviors.push_back(std::make_shared<Platform::ChartBehavior>(Platform::ChartBehavior::ZoomPan));
  chart->PrimaryAxis = std::make_shared<Platform::ChartAxis>(PrimaryAxisKind(definition, columns));
  chart->PrimaryAxis->Title = Text(definition.XColumn);
  chart->SecondaryAxis = std::make_shared<Platform::ChartAxis>(AxisKind::Numerical);
  chart->SecondaryAxis->Title = Text(definition.YColumn1);
  // Copies the pointers into a list of the base type that the series take; the points themselves
  // are shared, not duplicated.
  const Items items(points.begin(), points.end());
  const SeriesKind kind = SeriesKindOf(definition.ChartType);
  // Pie and doughnut are tested first, so the slice test only has to pick out the remaining slice
  // kinds. Whatever passes neither test is drawn against the axes.
  if (IsFamilyA(kind))
    AddSingleSeriesA(*chart, kind, definition, items);
  else if (Platform::IsSliceKind(kind))
    AddSingleSeriesB(*chart, kind, definition, items);
  else
    AddCartesianSeries(*chart, kind, definition, items);
  return chart;
}

void ChartViewBuilder::AddCartesianSeries(Platform::ChartView& chart, SeriesKind kind, const ChartDefinition& definition,
                                          const Items& items) {
  const std::pair<const std::optional<std::string>*, const char*> ys[] = {
      {&definition.YColumn1, "Y1"}, {&definition.YColumn2, "Y2"}, {&definition.YColumn3, "Y3"}};
  // An unnamed Y column is skipped without ending the loop, and each path stays tied to its own
  // column: with only the first and third named, the series bind to Y1 and Y3. The name is
  // dereferenced only after its text proved not empty, so it holds a value.
  for (const auto& [name, path] : ys)
    if (!Text(*name).empty()) AddSeries(chart, kind, items, path, **name);
}

void ChartViewBuilder::AddSingleSeriesA(Platform::ChartView& chart, SeriesKind kind, const ChartDefinition& definition,
                                        const Items& items) {
  if (!Text(definition.YColumn1).empty()) AddSeries(chart, kind, items, "Y1", *definition.YColumn1);
}

void ChartViewBuilder::AddSingleSeriesB(Platform::ChartView& chart, SeriesKind kind, const ChartDefinition& definition,
                                        const Items& items) {
  if (!Text(definition.YColumn1).empty()) AddSeries(chart, kind, items, "Y1", *definition.YColumn1);
}

void ChartViewBuilder::AddSeries(Platform::ChartView& chart, SeriesKind kind, const Items& items,
                                 const std::string& yPath, const std::string& label) {
  auto series = std::make_shared<Platform::ChartSeries>(kind);
  series->ItemsSource = items;
  // Moved in: g++ 12 misreads a literal copied into the new series' empty
  // text as an overlapping copy (-Wrestrict).
  series->XBindingPath = std::string("X");
  series->YBindingPath = yPath;
  series->ShowDataLabels = true;
  series->Label = label;
  chart.Series.push_back(std::move(series));
}

}  // namespace QuarnLib
