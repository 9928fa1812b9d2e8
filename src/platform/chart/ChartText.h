// Text of the chart pictures (pango, DejaVu Sans): measuring, and drawing
// anchored at a point, optionally turned a quarter left (vertical titles).
// Both take the text as outside text: it is measured and drawn as ShownText
// makes it.
#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/graphics/Color.h"

typedef struct _cairo cairo_t;

namespace Platform {

class ChartText {
 public:
  static Size Measure(cairo_t* cr, const std::string& text, double size, bool bold = false);
  // `alignX` and `alignY` place the anchor within the text's box: 0 the
  // left (top) edge, 0.5 the middle, 1 the right (bottom) edge.
  static void Draw(cairo_t* cr, const std::string& text, double size, Point anchor, double alignX, double alignY,
                   const Rgba& color, bool bold = false, bool vertical = false);
};

}  // namespace Platform
