/*
 * Sizes text by two routes over one shared pango layout. Text with a finite wrap width, or with
 * anything but printable ASCII, is laid out whole; the rest is summed from cached integers, and
 * the layout runs only for entries still unset. The sum stays in whole pango units and is divided
 * by PANGO_SCALE once at the end, so no rounding builds up along a text.
 */
#include "tools/export/ExportMeasurer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/graphics/PangoLayoutSetup.h"

namespace QuarnLib {

namespace {
// A kerning can be zero or negative, so neither could mark an entry that is not measured yet.
constexpr int Unknown = INT32_MIN;

bool PrintableAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}
}  // namespace

ExportMeasurer::Tables::Tables() {
  Advance.fill(Unknown);
  LineHeight = Unknown;
  for (auto& row : Kerning) row.fill(Unknown);
}

ExportMeasurer::ExportMeasurer()
    : context_(Platform::NewMeasuringContext()), layout_(pango_layout_new(context_)) {}

ExportMeasurer::~ExportMeasurer() {
  g_object_unref(layout_);
  g_object_unref(context_);
}

// Tables are keyed by point size and boldness alone, so fonts that differ in anything else would
// share one set.
ExportMeasurer::Tables& ExportMeasurer::TablesOf(const Platform::Font& font) const {
  auto& tables = tables_[{font.PointSize(), font.IsBold()}];
  if (!tables) tables = std::make_unique<Tables>();
  return *tables;
}

std::pair<int, int> ExportMeasurer::LayoutSize(std::string_view text, const Platform::Font& font,
                                               double maxWidth) const {
  Platform::SetLayoutFont(layout_, font);
  Platform::SetLayoutText(layout_, text);
  if (std::isfinite(maxWidth)) {
    // Pango reads a negative width as no wrapping, so a negative limit is raised to 0 first.
    pango_layout_set_width(layout_, static_cast<int>(std::max(0.0, maxWidth) * PANGO_SCALE));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  } else {
    // The layout is reused, so a width left by an earlier wrapped text has to be cleared here.
    pango_layout_set_width(layout_, -1);
  }
  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  return {logical.width, logical.height};
}

Platform::Size ExportMeasurer::Measure(std::string_view text, const Platform::Font& font, double maxWidth) const {
  if (text.empty()) return Platform::Size{};
  if (std::isfinite(maxWidth) || !PrintableAscii(text)) {
    auto [width, height] = LayoutSize(text, font, maxWidth);
    return Platform::Size{static_cast<double>(width) / PANGO_SCALE, static_cast<double>(height) / PANGO_SCALE};
  }
  Tables& tables = TablesOf(font);
  long total = 0;
  int previous = -1;
  for (char c : text) {
    const int code = c - First;
    int& advance = tables.Advance[code];
    if (advance == Unknown) advance = LayoutSize(std::string_view(&c, 1), font, Unlimited).first;
    total += advance;
    if (previous >= 0) {
      int& kerning = tables.Kerning[previous][code];
      if (kerning == Unknown) {
        const char pair[2] = {static_cast<char>(previous + First), c};
        // The previous advance was filled one step earlier. With advances of 700 and 600 and a
        // pair 1250 wide, the kerning is 1250 - 700 - 600 = -50.
        kerning = LayoutSize(std::string_view(pair, 2), font, Unlimited).first - tables.Advance[previous] - advance;
      }
      total += kerning;
    }
    previous = code;
  }
  if (tables.LineHeight == Unknown) tables.LineHeight = LayoutSize("A", font, Unlimited).second;
  return Platform::Size{static_cast<double>(total) / PANGO_SCALE, static_cast<double>(tables.LineHeight) / PANGO_SCALE};
}

}  // namespace QuarnLib
