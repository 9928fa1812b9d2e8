// Measuring text. One interface, two measurers:
// - MetricMeasurer: a fixed metric, the default for all UI measuring, so
//   layouts are the same on every machine;
// - PangoMeasurer: real DejaVu Sans metrics at 72 dpi, for the exporters.
// Both give (0, 0) for an empty text without measuring.
#pragma once

#include <limits>
#include <memory>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/graphics/Font.h"

namespace Platform {

class TextMeasurer {
 public:
  static constexpr double Unlimited = std::numeric_limits<double>::infinity();

  virtual ~TextMeasurer() = default;
  // The size of `text` (UTF-8) in `font`, wrapped at `maxWidth` points.
  // Line feeds break lines.
  virtual Size Measure(std::string_view text, const Font& font, double maxWidth = Unlimited) const = 0;

  // The measurer of UI layout: a MetricMeasurer unless a test injects one.
  static std::shared_ptr<const TextMeasurer> Current();
  // Injects a measurer; null restores the MetricMeasurer.
  static void SetCurrent(std::shared_ptr<const TextMeasurer> measurer);
};

}  // namespace Platform
