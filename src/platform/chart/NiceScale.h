// "Nice" ticks of a numerical axis: a step of 1, 2, 5 or 10 times a power of
// ten, and a range widened to whole steps around the data.
#pragma once

#include <string>
#include <vector>

namespace Platform {

class NiceScale {
 public:
  // About `ticks` ticks over [low, high]; an empty or flat range is widened.
  NiceScale(double low, double high, int ticks);

  double Low = 0;
  double High = 1;
  double Step = 1;

  std::vector<double> Ticks() const;
  // A tick value with as many decimals as the step needs.
  std::string Format(double value) const;
};

}  // namespace Platform
