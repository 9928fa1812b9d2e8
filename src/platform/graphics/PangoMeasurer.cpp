/*
 * Lays the text out with pango in a temporary context and returns the layout's logical size in
 * points.
 */
#include "platform/graphics/PangoMeasurer.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "platform/graphics/PangoLayoutSetup.h"

namespace Platform {

Size PangoMeasurer::Measure(std::string_view text, const Font& font, double maxWidth) const {
  if (text.empty()) return Size{};
  PangoContext* context = NewMeasuringContext();
  PangoLayout* layout = pango_layout_new(context);

  SetLayoutFont(layout, font);
  // Invalid UTF-8 is measured with replacement characters.
  SetLayoutText(layout, text);
  if (std::isfinite(maxWidth)) {
    // Pango reads a width of -1 as no wrapping, so negative widths are raised to 0.
    pango_layout_set_width(layout, static_cast<int>(std::max(0.0, maxWidth) * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }

  PangoRectangle logical;
  // The logical rectangle covers full line heights and spaces, not just the inked area.
  pango_layout_get_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  g_object_unref(context);
  return Size{static_cast<double>(logical.width) / PANGO_SCALE, static_cast<double>(logical.height) / PANGO_SCALE};
}

}  // namespace Platform
