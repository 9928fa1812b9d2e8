// The column widths of a spreadsheet or PDF export, in points: each starts
// at its caption's width and grows to the widest cell text, but rows never
// push it past the cap (a longer text is kept whole; only its column stops
// growing). Single precision, updated in place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Font.h"
#include "platform/graphics/TextMeasurer.h"
#include "tools/export/ExportColumns.h"

namespace QuarnLib {

class ExportWidths {
 public:
  static constexpr float Cap = 350;

  ExportWidths(const std::vector<ExportColumns::Selected>& columns, const Platform::TextMeasurer& measurer,
               const Platform::Font& captionFont);

  // Widens column i to the text measured in the font, up to the cap. A
  // column at the cap measures nothing more.
  void Widen(size_t i, std::string_view text, const Platform::Font& font);
  float operator[](size_t i) const { return widths_[i]; }
  size_t size() const { return widths_.size(); }

 private:
  const Platform::TextMeasurer& measurer_;
  std::vector<float> widths_;
};

}  // namespace QuarnLib
