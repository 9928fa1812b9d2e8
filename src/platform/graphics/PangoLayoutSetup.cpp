#include "platform/graphics/PangoLayoutSetup.h"

#include <pango/pangocairo.h>

namespace Platform {

void SetLayoutFont(PangoLayout* layout, const Font& font) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, FontFamily);
  pango_font_description_set_weight(description, font.IsBold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(description, font.PointSize() * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
}

void SetLayoutText(PangoLayout* layout, std::string_view text) {
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  pango_layout_set_text(layout, valid, -1);
  g_free(valid);
}

}  // namespace Platform
