// The measurer of the exporters: real DejaVu Sans widths through pango at
// 72 dpi, fast enough to measure every cell of a million-row result.
//
// A single-line text of printable ASCII is measured from two tables filled
// on first use: the advance of each character and the kerning of each pair,
// in pango units, so its width is what a pango layout of the whole text
// gives. Any other text (line breaks, other characters, a wrap width) is
// laid out by pango. Not safe to share between threads: an export makes
// its own.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "platform/graphics/TextMeasurer.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace QuarnLib {

class ExportMeasurer : public Platform::TextMeasurer {
 public:
  ExportMeasurer();
  ~ExportMeasurer() override;
  ExportMeasurer(const ExportMeasurer&) = delete;
  ExportMeasurer& operator=(const ExportMeasurer&) = delete;

  Platform::Size Measure(std::string_view text, const Platform::Font& font,
                         double maxWidth = Unlimited) const override;

 private:
  static constexpr int First = 0x20;
  static constexpr int Count = 0x7F - First;
  struct Tables {
    std::array<int, Count> Advance;
    std::array<std::array<int, Count>, Count> Kerning;
    int LineHeight;
    Tables();
  };

  Tables& TablesOf(const Platform::Font& font) const;
  // The logical size of the text laid out by pango, in pango units.
  std::pair<int, int> LayoutSize(std::string_view text, const Platform::Font& font, double maxWidth) const;

  PangoContext* context_;
  PangoLayout* layout_;
  mutable std::map<std::pair<double, bool>, std::unique_ptr<Tables>> tables_;
};

}  // namespace QuarnLib
