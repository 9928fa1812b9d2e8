/*
 * Prepares pango objects so that text comes out at a scale of one pixel per point. A caller
 * creates a context, makes a layout from it, then sets the font and text through the two helpers.
 */
#include "platform/graphics/PangoLayoutSetup.h"

#include <pango/pangocairo.h>

namespace Platform {

namespace {

// One font map per thread: pango font maps are not shared across threads.
class ThreadFontMap {
 public:
  ThreadFontMap() : map_(pango_cairo_font_map_new()) {
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map_), 72.0);
  }
  ~ThreadFontMap() { g_object_unref(map_); }
  ThreadFontMap(const ThreadFontMap&) = delete;
  ThreadFontMap& operator=(const ThreadFontMap&) = delete;
  PangoFontMap* Get() const { return map_; }

 private:
  PangoFontMap* map_;
};

}  // namespace

PangoContext* NewMeasuringContext() {
  // Made on a thread's first call and reused by its later calls until the thread ends.
  thread_local ThreadFontMap fontMap;
  PangoContext* context = pango_font_map_create_context(fontMap.Get());
  cairo_font_options_t* options = cairo_font_options_create();
  // Hinting would fit glyphs and their advances to the pixel grid, and widths would no longer grow
  // in proportion to the font size.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

void SetLayoutFont(PangoLayout* layout, const Font& font) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, FontFamily);
  pango_font_description_set_weight(description, font.IsBold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // Pango counts in 1/1024 units, so 12 points become 12288.
  pango_font_description_set_absolute_size(description, font.PointSize() * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
}

void SetLayoutText(PangoLayout* layout, std::string_view text) {
  // The view need not end in a NUL, so its length is passed; the new string does end in one, which
  // permits the -1 below.
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  pango_layout_set_text(layout, valid, -1);
  g_free(valid);
}

}  // namespace Platform
