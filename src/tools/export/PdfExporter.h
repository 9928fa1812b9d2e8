// A result as a PDF document: the title line, then a table of the selected
// columns with a header row in the header colours and one row per result
// row. Cell text wraps inside its column; rows past the bottom of a page
// continue on the next one under a repeated header row, and a row taller
// than a page continues over as many pages as it needs, cut between its
// lines. No row is ever left out.
//
// Pages are A4 portrait (595 x 842 points) with a margin all round unless
// the columns, each as wide as its widest text (capped) plus 20, and the
// margins need more: up to the portrait height the page only grows wider;
// beyond it the page turns landscape and takes the width they need.
#pragma once

#include <ostream>
#include <string>

#include "platform/Geometry.h"
#include "platform/graphics/TextMeasurer.h"
#include "tools/export/ExportSnapshot.h"

namespace QuarnLib {

class PdfExporter {
 public:
  static constexpr double FontSize = 15;
  static constexpr double TitleFontSize = 20;
  static constexpr double PageWidth = 595;
  static constexpr double PageHeight = 842;
  static constexpr double WidthPadding = 20;
  static constexpr double CellPadding = 5;
  static constexpr double TableTop = 30;
  // The margin on each side of the page (about 1 cm).
  static constexpr double Margin = 28;

  // Streams the document to `out`; pages go out as they are finished.
  static void Write(const ExportSnapshot& source, std::ostream& out, const Platform::TextMeasurer& measurer);
  // The document's bytes, measured with an ExportMeasurer.
  static std::string Export(const ExportSnapshot& source);

  // The page size for the columns' padded total width (margins added).
  static Platform::Size PageSize(double paddedTotal);
};

}  // namespace QuarnLib
