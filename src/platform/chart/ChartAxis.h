// One axis of a chart view: its kind and its title. The kind decides how the
// X values of the points are placed (in point order, by number, by date);
// the value axis is always numerical.
#pragma once

#include <string>

#include "platform/Object.h"

namespace Platform {

enum class AxisKind { Category = 0, Numerical = 1, DateTime = 2 };

class ChartAxis : public Object {
 public:
  explicit ChartAxis(AxisKind kind) : Kind(kind) {}

  AxisKind Kind;
  std::string Title;
};

}  // namespace Platform
