// Draws the kinds with one value per category, from the first series only:
// pie and doughnut (angles in proportion to the values, from twelve
// o'clock, clockwise) and pyramid and funnel (bands in proportion to the
// values, from the top). Values that are missing, zero or negative get no
// slice. Each category keeps its palette colour by its place in the items.
#pragma once

#include "platform/Geometry.h"
#include "platform/chart/ChartSeries.h"

typedef struct _cairo cairo_t;

namespace Platform {

class ChartPlotData;

class ChartSlicePainter {
 public:
  ChartSlicePainter(const ChartPlotData& data, SeriesKind kind, bool showLabels)
      : data_(data), kind_(kind), showLabels_(showLabels) {}

  void Draw(cairo_t* cr, const Rect& area) const;

 private:
  void DrawCircle(cairo_t* cr, const Rect& area, double total) const;
  void DrawBands(cairo_t* cr, const Rect& area, double total) const;

  const ChartPlotData& data_;
  SeriesKind kind_;
  bool showLabels_;
};

}  // namespace Platform
