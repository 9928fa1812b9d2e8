// The fixed text metric of UI layout:
// - advance 0.55 x size per code point (0.60 x for medium and bold);
// - line height ceil(1.2 x size);
// - greedy wrap at spaces within the maximum width (the space at a break is
//   dropped); a word wider than the width breaks between code points;
// - size = (widest line, lines x line height).
#pragma once

#include "platform/graphics/TextMeasurer.h"

namespace Platform {

class MetricMeasurer : public TextMeasurer {
 public:
  Size Measure(std::string_view text, const Font& font, double maxWidth = Unlimited) const override;

  static double Advance(const Font& font);
  static double LineHeight(const Font& font);
};

}  // namespace Platform
