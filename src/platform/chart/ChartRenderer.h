// Draws a chart view: a white background, the legend at its placement, then
// the plot in the space left (axes and series, or the slices of the pie,
// doughnut, pyramid and funnel kinds). The kind of the first series decides
// the layout; a chart without series draws its empty axes.
#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/graphics/Color.h"

typedef struct _cairo cairo_t;

namespace Platform {

class ChartView;
class ChartPlotData;
class GraphicsContext;
enum class SeriesKind;

class ChartRenderer {
 public:
  explicit ChartRenderer(const ChartView& chart) : chart_(chart) {}

  void Render(GraphicsContext& context, const Rect& bounds) const;

  static constexpr double LegendTextSize = 10;
  static constexpr double TitleTextSize = 12;

 private:
  struct LegendEntry {
    std::string Text;
    Rgba Color;
  };

  std::vector<LegendEntry> LegendEntries(const ChartPlotData& data, SeriesKind kind) const;
  // Draws the title at the top of `area` and answers the space below it.
  Rect DrawTitle(cairo_t* cr, const Rect& area) const;
  // Draws the legend into `area` and answers the space left for the plot.
  Rect DrawLegend(cairo_t* cr, const Rect& area, const std::vector<LegendEntry>& entries) const;

  const ChartView& chart_;
};

}  // namespace Platform
