#include "platform/graphics/PangoMeasurer.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "platform/graphics/PangoLayoutSetup.h"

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

PangoContext* NewContext() {
  thread_local ThreadFontMap fontMap;
  PangoContext* context = pango_font_map_create_context(fontMap.Get());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

}  // namespace

Size PangoMeasurer::Measure(std::string_view text, const Font& font, double maxWidth) const {
  if (text.empty()) return Size{};
  PangoContext* context = NewContext();
  PangoLayout* layout = pango_layout_new(context);

  SetLayoutFont(layout, font);
  // Invalid UTF-8 is measured with replacement characters.
  SetLayoutText(layout, text);
  if (std::isfinite(maxWidth)) {
    pango_layout_set_width(layout, static_cast<int>(std::max(0.0, maxWidth) * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }

  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  g_object_unref(context);
  return Size{static_cast<double>(logical.width) / PANGO_SCALE, static_cast<double>(logical.height) / PANGO_SCALE};
}

}  // namespace Platform
