// One point of a chart: the category and up to three values. The chart
// series bind to the member names X, Y1, Y2 and Y3.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/Record.h"

namespace QuarnLib {

class ChartPoint : public Platform::Record {
 public:
  ChartPoint() = default;
  ChartPoint(Platform::Value x, Platform::Value y1, Platform::Value y2, Platform::Value y3)
      : X(std::move(x)), Y1(std::move(y1)), Y2(std::move(y2)), Y3(std::move(y3)) {}

  Platform::Value X;
  Platform::Value Y1;
  Platform::Value Y2;
  Platform::Value Y3;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
