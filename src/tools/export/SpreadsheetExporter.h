// A result as an Office Open XML workbook of one sheet, named by the title:
// a header row of the selected columns' captions (filled with the header
// background, bold, in the header text colour), then one row of cell texts
// per result row. Cells are text only: nothing is guessed as a number,
// date or formula. Columns are as wide as their widest text measured at 15
// points bold, over 8, with the width cap of ExportWidths.
//
// The workbook is written in the library's constant-memory mode, row by
// row, so large results need little memory. Every call of the library is
// checked: a failure (a text longer than a cell holds, too many rows) is an
// error, never a silently missing cell.
#pragma once

#include <string>

#include "platform/graphics/TextMeasurer.h"
#include "tools/export/ExportSnapshot.h"

namespace QuarnLib {

class SpreadsheetExporter {
 public:
  static constexpr double FontSize = 15;
  static constexpr double WidthDivisor = 8;

  // Writes the workbook to the file at `path`, creating or replacing it.
  static void WriteFile(const ExportSnapshot& source, const std::string& path,
                        const Platform::TextMeasurer& measurer);
  // The workbook's bytes (through a temporary file), measured with an
  // ExportMeasurer.
  static std::string Export(const ExportSnapshot& source);

  // The title made a valid sheet name: the characters []:*?/\ become "_",
  // no apostrophe at either end, at most 31 characters, and the default
  // sheet name when nothing is left.
  static std::string SheetName(const std::string& title);
};

}  // namespace QuarnLib
