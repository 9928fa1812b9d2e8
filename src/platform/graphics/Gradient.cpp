/*
 * Turns a list of colours into evenly spaced stops, computed afresh on every call.
 */
#include "platform/graphics/Gradient.h"

namespace Platform {

Gradient::Gradient(std::vector<Rgba> colors) : colors_(std::move(colors)) {}

std::vector<Gradient::Stop> Gradient::Stops() const {
  std::vector<Stop> stops;
  if (colors_.empty()) return stops;
  if (colors_.size() == 1) return {Stop{0, colors_[0]}, Stop{1, colors_[0]}};
  // A double, so that i / last isn't integer division: three colours give 0, 0.5 and 1. At least
  // two colours remain here, so it's never zero.
  double last = static_cast<double>(colors_.size() - 1);
  for (std::size_t i = 0; i < colors_.size(); ++i) stops.push_back(Stop{i / last, colors_[i]});
  return stops;
}

}  // namespace Platform
