#include "tools/export/ExportWidths.h"

#include <algorithm>

namespace QuarnLib {

ExportWidths::ExportWidths(const std::vector<ExportColumns::Selected>& columns,
                           const Platform::TextMeasurer& measurer, const Platform::Font& captionFont)
    : measurer_(measurer) {
  widths_.reserve(columns.size());
  for (const auto& column : columns)
    widths_.push_back(static_cast<float>(measurer.Measure(column.Caption, captionFont).Width));
}

void ExportWidths::Widen(size_t i, std::string_view text, const Platform::Font& font) {
  float& width = widths_[i];
  if (width >= Cap) {
    width = Cap;  // a caption wider than the cap comes down to it with the first row
    return;
  }
  width = std::min(Cap, std::max(width, static_cast<float>(measurer_.Measure(text, font).Width)));
}

}  // namespace QuarnLib
