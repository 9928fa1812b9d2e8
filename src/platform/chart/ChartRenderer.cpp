/*
 * Draws the whole chart by passing on a shrinking rectangle: the bounds lose a margin, the title
 * and the legend each take a strip and return what is left, and the plot gets the rest. The values
 * are read once and shared by legend and painter. The graphics state is saved first and restored
 * last, so the clip ends with the picture.
 */
#include "platform/chart/ChartRenderer.h"

#include <algorithm>
#include <tuple>

#include <cairo.h>

#include "platform/chart/ChartCartesianPainter.h"
#include "platform/chart/ChartPalette.h"
#include "platform/chart/ChartPlotData.h"
#include "platform/chart/ChartSlicePainter.h"
#include "platform/chart/ChartText.h"
#include "platform/chart/ChartView.h"
#include "platform/graphics/GraphicsContext.h"

namespace Platform {

namespace {

constexpr double Margin = 8;
constexpr double Swatch = 10;
constexpr double EntryGap = 14;
constexpr double RowHeight = 16;

}  // namespace

void ChartRenderer::Render(GraphicsContext& context, const Rect& bounds) const {
  cairo_t* cr = context.Native();
  context.SaveState();
  context.ClipToRect(bounds);
  ChartPalette::Use(cr, ChartPalette::Background);
  cairo_rectangle(cr, bounds.X(), bounds.Y(), bounds.Width(), bounds.Height());
  cairo_fill(cr);
  const ChartPlotData data = ChartPlotData::Read(chart_);
  const SeriesKind kind = chart_.Series.empty() ? SeriesKind::Column : chart_.Series.front()->Kind;
  Rect plot = bounds.Inset(Margin, Margin);
  if (!chart_.Title.empty() || !chart_.Subtitle.empty()) plot = DrawTitle(cr, plot);
  if (chart_.Legend.Visible) plot = DrawLegend(cr, plot, LegendEntries(data, kind));
  // Cleared even when no plot is drawn, so the labels of an earlier picture do not linger; the
  // slice kinds leave it empty.
  chart_.drawnLabels_.clear();
  // The title and legend steps stop at 0 when the space runs out, and then the plot is left out.
  if (plot.Width() > 0 && plot.Height() > 0) {
    if (IsSliceKind(kind))
      ChartSlicePainter(data, kind, chart_.Series.empty() || chart_.Series.front()->ShowDataLabels).Draw(cr, plot);
    else
      chart_.drawnLabels_ = ChartCartesianPainter(chart_, data, kind).Draw(cr, plot, bounds);
  }
  context.RestoreState();
}

// Slice kinds get one entry per point of the first series, the others one per series. A slice's
// colour goes by the item's place, not a running count, so it still matches where items were
// skipped.
std::vector<ChartRenderer::LegendEntry> ChartRenderer::LegendEntries(const ChartPlotData& data,
                                                                     SeriesKind kind) const {
  std::vector<LegendEntry> entries;
  if (IsSliceKind(kind)) {
    if (!data.Series.empty())
      for (const auto& point : data.Series.front().Points)
        entries.push_back({data.Categories[point.Index], ChartPalette::SeriesColor(point.Index)});
  } else {
    for (std::size_t i = 0; i < data.Series.size(); ++i)
      entries.push_back({data.Series[i].Label, ChartPalette::SeriesColor(i)});
  }
  return entries;
}

Rect ChartRenderer::DrawTitle(cairo_t* cr, const Rect& area) const {
  double y = area.Y();
  cairo_save(cr);
  cairo_rectangle(cr, area.X(), area.Y(), area.Width(), area.Height());
  cairo_clip(cr);
  for (const auto& [text, size, bold] : {std::tuple{chart_.Title, TitleTextSize, true},
                                         std::tuple{chart_.Subtitle, LegendTextSize, false}}) {
    if (text.empty()) continue;
    const Size box = ChartText::Measure(cr, text, size, bold);
    // A line wider than the picture starts at its left edge.
    const double x = box.Width > area.Width() ? area.X() + box.Width / 2 : area.MidX();
    ChartText::Draw(cr, text, size, {x, y}, 0.5, 0, ChartPalette::Text, bold);
    y += box.Height + 2;
  }
  cairo_restore(cr);
  // Each drawn line adds its height plus 2, so a title 14 high and a subtitle 12 high take 14 + 2
  // + 12 + 2 + 8 = 38 from the top.
  const double below = y - area.Y() + Margin;
  return Rect(area.X(), area.Y() + below, area.Width(), std::max(0.0, area.Height() - below));
}

Rect ChartRenderer::DrawLegend(cairo_t* cr, const Rect& area, const std::vector<LegendEntry>& entries) const {
  if (entries.empty()) return area;
  auto width = [&](const LegendEntry& entry) {
    return Swatch + 4 + ChartText::Measure(cr, entry.Text, LegendTextSize).Width;
  };
  auto drawEntry = [&](const LegendEntry& entry, Point at) {
    ChartPalette::Use(cr, entry.Color);
    cairo_rectangle(cr, at.X, at.Y + (RowHeight - Swatch) / 2, Swatch, Swatch);
    cairo_fill(cr);
    ChartText::Draw(cr, entry.Text, LegendTextSize, {at.X + Swatch + 4, at.Y + RowHeight / 2}, 0, 0.5,
                    ChartPalette::Text);
  };
  const int placement = chart_.Legend.Placement;
  if (placement == LegendPlacement::Right) {
    double column = 0;
    for (const auto& entry : entries) column = std::max(column, width(entry));
    // The column gets at most 40% of the width: in an area 300 wide, a longer entry is clipped at
    // 120.
    column = std::min(column, area.Width() * 0.4);
    const double left = area.MaxX() - column;
    double y = area.MidY() - RowHeight * static_cast<double>(entries.size()) / 2;
    // A list taller than the area starts at its top, so the first entries stay visible and the
    // clip cuts the last ones.
    y = std::max(y, area.Y());
    cairo_save(cr);
    cairo_rectangle(cr, left, area.Y(), column, area.Height());
    cairo_clip(cr);
    for (const auto& entry : entries) {
      drawEntry(entry, {left, y});
      y += RowHeight;
    }
    cairo_restore(cr);
    return Rect(area.X(), area.Y(), std::max(0.0, area.Width() - column - Margin), area.Height());
  }
  // Top and bottom: centred rows, wrapped at the area's width.
  std::vector<std::vector<const LegendEntry*>> rows(1);
  std::vector<double> rowWidths(1, 0);
  for (const auto& entry : entries) {
    const double w = width(entry);
    // An entry wider than the area still goes on an empty row, so no blank row comes before it. At
    // width 200, entries of 90 fill 90, then 90 + 14 + 90 = 194; a third would need 298 and starts
    // a new row.
    if (!rows.back().empty() && rowWidths.back() + EntryGap + w > area.Width()) {
      rows.emplace_back();
      rowWidths.push_back(0);
    }
    rowWidths.back() += (rows.back().empty() ? 0 : EntryGap) + w;
    rows.back().push_back(&entry);
  }
  const double height = RowHeight * static_cast<double>(rows.size());
  // Any placement other than Top or Right, Default included, ends up at the bottom.
  const bool top = placement == LegendPlacement::Top;
  double y = top ? area.Y() : area.MaxY() - height;
  for (std::size_t r = 0; r < rows.size(); ++r, y += RowHeight) {
    double x = area.MidX() - rowWidths[r] / 2;
    for (const auto* entry : rows[r]) {
      // A row wider than the area would start to the left of it, so its first entry is held at the
      // left edge.
      drawEntry(*entry, {std::max(x, area.X()), y});
      x += width(*entry) + EntryGap;
    }
  }
  const double left = std::max(0.0, area.Height() - height - Margin);
  return Rect(area.X(), top ? area.Y() + height + Margin : area.Y(), area.Width(), left);
}

}  // namespace Platform
