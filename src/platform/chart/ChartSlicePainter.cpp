/*
 * Draws each value's share of the first series' total as a slice or a band. Draw sums the positive
 * values and hands the total to DrawCircle or DrawBands, which walk the same points with the same
 * Drawn test. That shared test makes the shares fill the circle or the height; a different one
 * would leave a gap or an overlap.
 */
#include "platform/chart/ChartSlicePainter.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "platform/chart/ChartPalette.h"
#include "platform/chart/ChartPlotData.h"
#include "platform/chart/ChartText.h"

namespace Platform {

namespace {

constexpr double LabelTextSize = 9;
constexpr double DoughnutHole = 0.55;
// The funnel's bottom width, as a share of its top width.
constexpr double FunnelNeck = 0.25;
constexpr double BandGap = 2;

bool Drawn(const ChartPlotPoint& point) { return point.Y && *point.Y > 0; }

}  // namespace

void ChartSlicePainter::Draw(cairo_t* cr, const Rect& area) const {
  if (data_.Series.empty()) return;
  double total = 0;
  for (const auto& point : data_.Series.front().Points)
    if (Drawn(point)) total += *point.Y;
  // Past this line the total is above 0, so the painters can divide by it.
  if (total <= 0) return;
  if (kind_ == SeriesKind::Pie || kind_ == SeriesKind::Doughnut)
    DrawCircle(cr, area, total);
  else
    DrawBands(cr, area, total);
}

void ChartSlicePainter::DrawCircle(cairo_t* cr, const Rect& area, double total) const {
  const double radius = std::min(area.Width(), area.Height()) / 2 - 4;
  if (radius <= 0) return;
  const double hole = kind_ == SeriesKind::Doughnut ? radius * DoughnutHole : 0;
  const Point centre{area.MidX(), area.MidY()};
  // Y points down, so growing angles run clockwise and -90 degrees is twelve o'clock; a value of
  // 25 in 100 sweeps from there to 0, three o'clock.
  double angle = -M_PI / 2;
  for (const auto& point : data_.Series.front().Points) {
    if (!Drawn(point)) continue;
    const double sweep = *point.Y / total * 2 * M_PI;
    cairo_new_path(cr);
    cairo_arc(cr, centre.X, centre.Y, radius, angle, angle + sweep);
    // The inner arc runs backwards, from the end angle to the start, so the outline closes as a
    // piece of the ring.
    if (hole > 0)
      cairo_arc_negative(cr, centre.X, centre.Y, hole, angle + sweep, angle);
    else
      cairo_line_to(cr, centre.X, centre.Y);
    cairo_close_path(cr);
    ChartPalette::Use(cr, ChartPalette::SeriesColor(point.Index));
    // The path is kept for the stroke below, which parts neighbouring slices with a background
    // line.
    cairo_fill_preserve(cr);
    ChartPalette::Use(cr, ChartPalette::Background);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (showLabels_) {
      const double middle = angle + sweep / 2;
      const double at = hole > 0 ? (radius + hole) / 2 : radius * 0.65;
      ChartText::Draw(cr, point.YText, LabelTextSize, {centre.X + at * std::cos(middle), centre.Y + at * std::sin(middle)},
                      0.5, 0.5, ChartPalette::LabelOnColor, true);
    }
    angle += sweep;
  }
}

void ChartSlicePainter::DrawBands(cairo_t* cr, const Rect& area, double total) const {
  const double width = std::min(area.Width(), area.Height() * 1.2);
  const double top = area.Y(), height = area.Height();
  const double centre = area.MidX();
  const bool pyramid = kind_ == SeriesKind::Pyramid;
  // Half the shape's width at a height below its top.
  const auto half = [&](double y) {
    const double t = (y - top) / height;
    // At the top the pyramid is a point and the funnel has its full width; at the bottom the
    // pyramid has its full width and the funnel 1 - 0.75 = 0.25 of it.
    return width / 2 * (pyramid ? t : 1 - (1 - FunnelNeck) * t);
  };
  double y = top;
  for (const auto& point : data_.Series.front().Points) {
    if (!Drawn(point)) continue;
    const double band = *point.Y / total * height;
    // The gap comes off the drawn band only; y still moves on by the whole band, so the gaps do
    // not add up. A band of 1.5 is drawn 0.5 high, not with a negative height.
    const double y0 = y, y1 = y + std::max(band - BandGap, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, centre - half(y0), y0);
    cairo_line_to(cr, centre + half(y0), y0);
    cairo_line_to(cr, centre + half(y1), y1);
    cairo_line_to(cr, centre - half(y1), y1);
    cairo_close_path(cr);
    ChartPalette::Use(cr, ChartPalette::SeriesColor(point.Index));
    cairo_fill(cr);
    if (showLabels_) {
      // A label wider than its band (the pyramid's tip) is written dark, so
      // it reads on the background around the band.
      const double middle = (y0 + y1) / 2;
      const bool fits = ChartText::Measure(cr, point.YText, LabelTextSize, true).Width + 4 < 2 * half(middle);
      ChartText::Draw(cr, point.YText, LabelTextSize, {centre, middle}, 0.5, 0.5,
                      fits ? ChartPalette::LabelOnColor : ChartPalette::Text, true);
    }
    y += band;
  }
}

}  // namespace Platform
