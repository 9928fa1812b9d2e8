// A linear gradient in device RGB through an ordered list of colours spread
// evenly from 0 (first) to 1 (last). One colour gives two equal stops, so it
// draws solid; no colour draws nothing.
#pragma once

#include <utility>
#include <vector>

#include "platform/graphics/Color.h"

namespace Platform {

class Gradient {
 public:
  struct Stop {
    double Offset = 0;
    Rgba Color;
  };

  Gradient() = default;
  explicit Gradient(std::vector<Rgba> colors);

  const std::vector<Rgba>& Colors() const { return colors_; }
  // The colour stops in offset order.
  std::vector<Stop> Stops() const;

 private:
  std::vector<Rgba> colors_;
};

}  // namespace Platform
