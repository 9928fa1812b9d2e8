/*
 * Places the glyphs of a plain text from remembered measurements. Shape asks GlyphOf for each
 * character and KerningOf for each neighbouring pair, and both fill their table on first use by
 * letting Simple shape one or two characters in a shared layout. The first font Simple meets
 * becomes the table's font, and a run in another font is refused.
 */
#include "tools/export/ExportGlyphs.h"

#include <pango/pangocairo.h>

#include "platform/graphics/PangoLayoutSetup.h"

namespace QuarnLib {

ExportGlyphs::ExportGlyphs(PangoContext* context, const Platform::Font& font) : layout_(pango_layout_new(context)) {
  Platform::SetLayoutFont(layout_, font);
  for (auto& row : kerning_) row.fill(Unknown);
}

ExportGlyphs::~ExportGlyphs() {
  if (font_) g_object_unref(font_);
  g_object_unref(layout_);
}

cairo_scaled_font_t* ExportGlyphs::ScaledFont() const {
  return font_ ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font_)) : nullptr;
}

bool ExportGlyphs::Simple(std::string_view text, std::vector<std::pair<int, int>>& shaped) {
  shaped.clear();
  pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
  if (pango_layout_get_line_count(layout_) != 1) return false;
  GSList* runs = pango_layout_get_line_readonly(layout_, 0)->runs;
  if (!runs || runs->next) return false;
  const auto* run = static_cast<const PangoGlyphItem*>(runs->data);
  PangoFont* font = run->item->analysis.font;
  if (!font || !PANGO_IS_CAIRO_FONT(font)) return false;
  // The reference keeps the font alive for ScaledFont and for the comparison below; the destructor
  // releases it.
  if (!font_) font_ = PANGO_FONT(g_object_ref(font));
  if (font != font_) return false;
  for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
    const PangoGlyphInfo& glyph = run->glyphs->glyphs[i];
    if ((glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) || glyph.glyph == PANGO_GLYPH_EMPTY ||
        glyph.geometry.x_offset != 0 || glyph.geometry.y_offset != 0)
      return false;
    shaped.emplace_back(static_cast<int>(glyph.glyph), glyph.geometry.width);
  }
  return true;
}

const ExportGlyphs::Glyph& ExportGlyphs::GlyphOf(int code) {
  Glyph& glyph = glyphs_[code];
  if (glyph.Index != Unknown) return glyph;
  const char c = static_cast<char>(code + First);
  // Stored before measuring, so a character that fails is not measured again.
  glyph.Index = Complex;
  if (Simple(std::string_view(&c, 1), shaped_) && shaped_.size() == 1)
    glyph = {.Index = shaped_[0].first, .Advance = shaped_[0].second};
  return glyph;
}

int ExportGlyphs::KerningOf(int first, int second) {
  int& kerning = kerning_[first][second];
  if (kerning != Unknown) return kerning;
  kerning = Complex;
  // Both glyphs are fetched before the pair is shaped, because GlyphOf overwrites shaped_ too.
  const Glyph& a = GlyphOf(first);
  const Glyph& b = GlyphOf(second);
  const char pair[2] = {static_cast<char>(first + First), static_cast<char>(second + First)};
  // The kerning shows up in the first glyph's width: 6000 alone and 5800 in the pair give -200.
  // The second glyph must keep its own advance, or the widths Shape adds up would be wrong.
  if (a.Index != Complex && b.Index != Complex && Simple(std::string_view(pair, 2), shaped_) &&
      shaped_.size() == 2 && shaped_[0].first == a.Index && shaped_[1].first == b.Index &&
      shaped_[1].second == b.Advance)
    kerning = shaped_[0].second - a.Advance;
  return kerning;
}

bool ExportGlyphs::Shape(std::string_view text, std::vector<cairo_glyph_t>& glyphs, int& width) {
  glyphs.clear();
  width = 0;
  int previous = -1;
  for (char c : text) {
    // Bytes of multi-byte UTF-8 characters fail here whether char is signed or not, so the table
    // index stays within 0 to Count - 1.
    if (c < First || c >= First + Count) return false;
    const int code = c - First;
    const Glyph& glyph = GlyphOf(code);
    if (glyph.Index == Complex) return false;
    if (previous >= 0) {
      const int kerning = KerningOf(previous, code);
      if (kerning == Complex) return false;
      width += kerning;
    }
    glyphs.push_back({static_cast<unsigned long>(glyph.Index), static_cast<double>(width) / PANGO_SCALE, 0});
    width += glyph.Advance;
    previous = code;
  }
  return true;
}

}  // namespace QuarnLib
