// The glyphs of plain one-line texts in one font, as pango shapes them, so
// that the PDF export draws the common cell (printable ASCII) without
// laying it out. Learned on first use from pango itself: each character's
// glyph and advance, and each neighbouring pair's kerning. A text takes
// this road only when every character is drawn by the font's own glyph and
// every pair in it shapes as its two glyphs (no ligature, no offset);
// anything else is left to a pango layout, so the drawing is always what
// pango would draw. Not safe to share between threads.
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/graphics/Font.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFont PangoFont;

namespace QuarnLib {

class ExportGlyphs {
 public:
  // Shapes with layouts of `context` (which must outlive this) in `font`.
  ExportGlyphs(PangoContext* context, const Platform::Font& font);
  ~ExportGlyphs();
  ExportGlyphs(const ExportGlyphs&) = delete;
  ExportGlyphs& operator=(const ExportGlyphs&) = delete;

  // The text's glyphs placed from x = 0 on the baseline y = 0, and its width
  // in pango units; false (and `glyphs` unspecified) when the text must be
  // laid out by pango. An empty text has no glyphs.
  bool Shape(std::string_view text, std::vector<cairo_glyph_t>& glyphs, int& width);

  // The font the glyphs belong to; null until a text has been shaped.
  cairo_scaled_font_t* ScaledFont() const;

 private:
  static constexpr int First = 0x20;
  static constexpr int Count = 0x7F - First;
  static constexpr int Unknown = INT32_MIN;
  static constexpr int Complex = INT32_MIN + 1;

  struct Glyph {
    int Index = Unknown;  // the font's glyph, or Unknown, or Complex
    int Advance = 0;
  };

  // The runs of the layout of `text`: the glyph indices and widths when it
  // is one run of the table's font with no offsets.
  bool Simple(std::string_view text, std::vector<std::pair<int, int>>& shaped);
  const Glyph& GlyphOf(int code);
  // The kerning between two simple characters, or Complex.
  int KerningOf(int first, int second);

  PangoLayout* layout_;
  PangoFont* font_ = nullptr;
  std::array<Glyph, Count> glyphs_;
  std::array<std::array<int, Count>, Count> kerning_;
  std::vector<std::pair<int, int>> shaped_;
};

}  // namespace QuarnLib
