// The colours of the chart pictures: one per series (or per category of the
// slice kinds), repeating after ten, and the fixed greys of axes and grid.
#pragma once

#include <cstddef>

#include "platform/graphics/Color.h"

typedef struct _cairo cairo_t;

namespace Platform {

class ChartPalette {
 public:
  static const Rgba& SeriesColor(std::size_t index);
  static constexpr Rgba Background{1, 1, 1, 1};
  static constexpr Rgba AxisLine{0.45, 0.45, 0.45, 1};
  static constexpr Rgba GridLine{0.88, 0.88, 0.88, 1};
  static constexpr Rgba Text{0.2, 0.2, 0.2, 1};
  static constexpr Rgba LabelOnColor{1, 1, 1, 1};

  // Makes `color`, with its alpha times `alpha`, the cairo source.
  static void Use(cairo_t* cr, const Rgba& color, double alpha = 1);
};

}  // namespace Platform
