// One series of a chart view: its kind, the objects it plots (records whose
// members the binding paths name), whether each point shows its value, and
// the label the legend gives it. A null Y is a gap.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace Platform {

class Record;

// The fifteen kinds; Column is also what an unknown kind draws as.
enum class SeriesKind {
  Column = 1,
  Bar = 2,
  Line = 3,
  Spline = 4,
  Area = 5,
  SplineArea = 6,
  StepLine = 7,
  Scatter = 8,
  StackingColumn = 9,
  StackingBar = 10,
  StackingArea = 11,
  Pie = 12,
  Doughnut = 13,
  Pyramid = 14,
  Funnel = 15,
};

// Kinds with one value per category, drawn without axes: pie and doughnut
// (family A), pyramid and funnel (family B).
bool IsSliceKind(SeriesKind kind);
// Kinds whose series add up per category.
bool IsStackingKind(SeriesKind kind);
// Bar kinds: the categories run down the vertical axis.
bool IsTransposedKind(SeriesKind kind);

class ChartSeries : public Object {
 public:
  explicit ChartSeries(SeriesKind kind) : Kind(kind) {}

  SeriesKind Kind;
  std::vector<std::shared_ptr<Record>> ItemsSource;
  std::string XBindingPath;
  std::string YBindingPath;
  // Whether every point shows its value.
  bool ShowDataLabels = false;
  std::string Label;
};

}  // namespace Platform
