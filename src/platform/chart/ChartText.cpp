/*
 * Measures and draws one text through a Pango layout. Both functions build it with Layout, so
 * font, resolution and escaping are the same and a measured size matches what Draw paints. Each
 * caller of Layout owns the result and must unref it.
 */
#include "platform/chart/ChartText.h"

#include <cmath>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "platform/driver/ShownText.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/PangoLayoutSetup.h"

namespace Platform {

namespace {

PangoLayout* Layout(cairo_t* cr, const std::string& text, double size, bool bold) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  // At 72 dots per inch a point equals one cairo unit, so text sizes are in the plot's own units.
  // The layout must then be told that its context changed.
  pango_cairo_context_set_resolution(pango_layout_get_context(layout), 72.0);
  pango_layout_context_changed(layout);
  SetLayoutFont(layout, bold ? Font::System(size, FontWeight::Bold) : Font::System(size));
  // Names, categories and labels come from cells and typed names: controls
  // and bidi overrides are drawn as their escapes, never obeyed.
  SetLayoutText(layout, ShownText(text));
  return layout;
}

Size LayoutSize(PangoLayout* layout) {
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  return {static_cast<double>(width) / PANGO_SCALE, static_cast<double>(height) / PANGO_SCALE};
}

}  // namespace

Size ChartText::Measure(cairo_t* cr, const std::string& text, double size, bool bold) {
  if (text.empty()) return {0, 0};
  PangoLayout* layout = Layout(cr, text, size, bold);
  Size measured = LayoutSize(layout);
  g_object_unref(layout);
  return measured;
}

void ChartText::Draw(cairo_t* cr, const std::string& text, double size, Point anchor, double alignX, double alignY,
                     const Rgba& color, bool bold, bool vertical) {
  if (text.empty()) return;
  PangoLayout* layout = Layout(cr, text, size, bold);
  const Size box = LayoutSize(layout);
  cairo_save(cr);
  cairo_set_source_rgba(cr, color.Red, color.Green, color.Blue, color.Alpha);
  cairo_translate(cr, anchor.X, anchor.Y);
  if (vertical) cairo_rotate(cr, -M_PI / 2);
  // The origin is now the anchor, and the alignments are shares of the text box: 0.5 and 0 put the
  // anchor at the middle of its top edge.
  cairo_move_to(cr, -box.Width * alignX, -box.Height * alignY);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

}  // namespace Platform
