/*
 * Hands the view to a ChartRenderer to be drawn, and describes the same view as lines of text. The
 * description opens with one header line joined from the title, both axes and the legend, adds the
 * subtitle if there is one, then gives each series a line with its first points read from the
 * bound items. Escaping comes last, over whole lines, so the helpers can join raw text.
 */
#include "platform/chart/ChartView.h"

#include <array>

#include <nlohmann/json.hpp>

#include "platform/Record.h"
#include "platform/chart/ChartPlotData.h"
#include "platform/chart/ChartRenderer.h"
#include "platform/driver/ShownText.h"

namespace Platform {

void ChartView::Render(GraphicsContext& context, const Rect& bounds) const { ChartRenderer(*this).Render(context, bounds); }

// The rectangle passed in is ignored: the picture is laid out over the full bounds each time.
void ChartView::DrawRect(GraphicsContext& context, const Rect&) { Render(context, Bounds()); }

namespace {

// The axis's Kind indexes this directly, so the entries must follow the enumeration's order and
// cover its values.
constexpr std::array<const char*, 3> AxisKindNames = {"category", "numerical", "date-time"};
constexpr std::array<const char*, 4> PlacementNames = {"bottom (default)", "top", "bottom", "right"};
constexpr std::array<const char*, 16> SeriesKindNames = {
    "", "column", "bar", "line", "spline", "area", "spline area", "step line", "scatter", "stacking column",
    "stacking bar", "stacking area", "pie", "doughnut", "pyramid", "funnel"};

std::string AxisText(const char* role, const std::shared_ptr<ChartAxis>& axis) {
  if (!axis) return std::string(role) + " none";
  return std::string(role) + " " + AxisKindNames[static_cast<std::size_t>(axis->Kind)] + " \"" + axis->Title + "\"";
}

// A null item, or a path its descriptor does not find, gives an empty Value instead of an error,
// so the point keeps its place in the line.
Value Member(const std::shared_ptr<Record>& item, const std::string& path) {
  const MemberInfo* member = item ? item->Descriptor().Find(path) : nullptr;
  return member ? member->Get(*item) : Value();
}

}  // namespace

std::vector<std::string> ChartView::DescriptionLines() const {
  // A placement outside 0 to 3 reads as 0, which keeps the index within PlacementNames.
  const int placement = Legend.Placement >= 0 && Legend.Placement <= 3 ? Legend.Placement : 0;
  const std::string title = Title.empty() ? "" : "\"" + Title + "\", ";
  std::vector<std::string> lines = {"chart: " + title + AxisText("x", PrimaryAxis) + ", " +
                                    AxisText("y", SecondaryAxis) + ", legend " +
                                    (Legend.Visible ? PlacementNames[placement] : "hidden")};
  if (!Subtitle.empty()) lines.push_back("  " + Subtitle);
  for (const auto& series : Series) {
    const auto kind = static_cast<std::size_t>(series->Kind);
    std::string line = std::string("  ") + (kind < SeriesKindNames.size() ? SeriesKindNames[kind] : "?") + " \"" +
                       series->Label + "\": " + std::to_string(series->ItemsSource.size()) + " points";
    // With five items the line says "5 points" but lists only items 0 to 2.
    for (std::size_t i = 0; i < series->ItemsSource.size() && i < 3; ++i) {
      const auto& item = series->ItemsSource[i];
      line += (i == 0 ? "  " : ", ") + ChartPlotData::CategoryText(Member(item, series->XBindingPath)) + "=" +
              ChartPlotData::LabelText(Member(item, series->YBindingPath));
    }
    lines.push_back(line);
  }
  // The title, labels and points are outside text.
  for (auto& line : lines) line = ShownText(line);
  return lines;
}

}  // namespace Platform
