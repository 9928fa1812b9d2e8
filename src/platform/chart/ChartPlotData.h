// The numbers a chart view draws, read once from its series: for each series
// the position of every point along the category direction and its value.
// Category axes place the points 0, 1, 2, ... in point order and label them
// with the X texts; numerical axes place them by number; date-time axes by
// the date (days since 0001-01-01), from date-time texts. A point whose X
// does not fit the axis is skipped; a Y that is no number is a gap.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Value.h"
#include "platform/chart/ChartAxis.h"

namespace Platform {

class ChartView;

struct ChartPlotPoint {
  // The item's place in the series' items (the category of slice kinds).
  std::size_t Index = 0;
  double Position = 0;
  std::optional<double> Y;
  // The value as the data label shows it (a decimal keeps its digits).
  std::string YText;
};

struct ChartPlotSeries {
  std::string Label;
  std::vector<ChartPlotPoint> Points;
};

class ChartPlotData {
 public:
  static ChartPlotData Read(const ChartView& chart);

  AxisKind XKind = AxisKind::Category;
  // The X texts in point order (category axis, slice kinds).
  std::vector<std::string> Categories;
  std::vector<ChartPlotSeries> Series;

  // The text of an X value on a category axis: null gives "".
  static std::string CategoryText(const Value& value);
  // An int, double or decimal value as a double; none for anything else.
  static std::optional<double> NumberOf(const Value& value);
  // The text a data label shows for a value.
  static std::string LabelText(const Value& value);
};

}  // namespace Platform
