// Draws the kinds that plot X against a value: the axes with their ticks,
// grid and titles, then every series as columns or bars (side by side or
// stacked), lines (straight, spline, steps), areas (plain, spline, stacked)
// or scatter dots, with their data labels. Works in (category, value)
// coordinates; the bar kinds turn them a quarter.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/chart/ChartView.h"
#include "platform/chart/ChartSeries.h"
#include "platform/chart/NiceScale.h"

typedef struct _cairo cairo_t;

namespace Platform {

class ChartView;
class ChartPlotData;
struct ChartPlotSeries;

class ChartCartesianPainter {
 public:
  ChartCartesianPainter(const ChartView& chart, const ChartPlotData& data, SeriesKind kind);

  // Draws into `area`; the value labels go where they fit inside `picture`
  // without overlapping one another. Answers the labels drawn.
  std::vector<ChartLabelBox> Draw(cairo_t* cr, const Rect& area, const Rect& picture);

 private:
  // Pixel position of a (category, value) pair inside the plot.
  Point At(double category, double value) const;
  // The plot rectangle between two category and two value coordinates.
  Rect Box(double c0, double c1, double v0, double v1) const;
  double Baseline() const;

  void LayOut(cairo_t* cr, const Rect& area);
  void DrawAxes(cairo_t* cr) const;
  void DrawCategoryLabels(cairo_t* cr) const;
  void DrawBars(cairo_t* cr) const;
  void DrawLines(cairo_t* cr, std::size_t index) const;
  void DrawStackedAreas(cairo_t* cr) const;
  // Inside a shape: white, centred (or aligned by `alignX`); else dark, beside
  // the value's end. Kept until the series are drawn, then placed.
  void DrawLabel(cairo_t* cr, const std::string& text, Point at, bool inside, double alignX = 0.5) const;
  // Draws the kept labels in order: each moved inside the picture, and left
  // out where it would cover one drawn before it.
  std::vector<ChartLabelBox> PlaceLabels(cairo_t* cr, const Rect& picture) const;
  // The width of one category's band in category units.
  double BandWidth() const;

  const ChartView& chart_;
  const ChartPlotData& data_;
  SeriesKind kind_;
  bool transposed_;
  bool stacking_;
  double categoryLow_ = -0.5;
  double categoryHigh_ = 0.5;
  std::optional<NiceScale> categoryScale_;
  NiceScale valueScale_;
  Rect area_;
  Rect plot_;
  struct PendingLabel {
    std::string Text;
    Point Anchor;
    double AlignX;
    double AlignY;
    bool Inside;
  };
  mutable std::vector<PendingLabel> labels_;
};

}  // namespace Platform
