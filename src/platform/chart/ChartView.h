// The chart control kit's view: ordered series over a primary (X) and a
// secondary (value) axis, a legend, and recorded interaction behaviours. It
// draws itself fully (Render), so a snapshot of it is the chart picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/View.h"
#include "platform/chart/ChartAxis.h"
#include "platform/chart/ChartBehavior.h"
#include "platform/chart/ChartLegend.h"
#include "platform/chart/ChartSeries.h"

namespace Platform {

// A value label as the last picture drew it, in the view's coordinates.
struct ChartLabelBox {
  std::string Text;
  Rect Box;
};

class ChartView : public View {
 public:
  ChartView() = default;
  explicit ChartView(const Rect& frame) : View(frame) {}

  // Drawn above the plot (the chart's name), and under it in smaller type
  // what the chart is drawn from.
  std::string Title;
  std::string Subtitle;
  std::vector<std::shared_ptr<ChartSeries>> Series;
  std::shared_ptr<ChartAxis> PrimaryAxis;
  std::shared_ptr<ChartAxis> SecondaryAxis;
  ChartLegend Legend;
  std::vector<std::shared_ptr<ChartBehavior>> Behaviors;

  // Draws the axes, series, data labels and legend into `bounds`.
  void Render(GraphicsContext& context, const Rect& bounds) const;
  void DrawRect(GraphicsContext& context, const Rect& rect) override;
  // The value labels the last Render drew: never overlapping, inside the
  // picture (labels without room are left out).
  const std::vector<ChartLabelBox>& DrawnLabels() const { return drawnLabels_; }
  // What the driver shows: the title, the axes' kinds and titles, the legend's
  // placement, and each series' kind, label, point count and first three
  // points, with outside text escaped (ShownText).
  std::vector<std::string> DescriptionLines() const;

 private:
  friend class ChartRenderer;
  mutable std::vector<ChartLabelBox> drawnLabels_;
};

}  // namespace Platform
