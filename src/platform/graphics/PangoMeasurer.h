// Real text metrics: DejaVu Sans through pango at 72 dpi (a point is a
// pixel), unhinted, so widths scale exactly with the size. Safe on any
// thread: every call uses its own font map.
#pragma once

#include "platform/graphics/TextMeasurer.h"

namespace Platform {

class PangoMeasurer : public TextMeasurer {
 public:
  Size Measure(std::string_view text, const Font& font, double maxWidth = Unlimited) const override;
};

}  // namespace Platform
