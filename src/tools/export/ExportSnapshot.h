// What an export reads, copied on the main thread before the work moves to
// a worker task: the producer then owns everything it touches, and the grid
// may reload meanwhile.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "colours/ColorComponents.h"
#include "records/ResultColumn.h"
#include "records/ResultRow.h"

namespace QuarnLib {

struct ExportSnapshot {
  // The result table's columns, in table order.
  std::vector<ResultColumn> Columns;
  std::vector<ResultRow> Rows;
  // Which columns to export and in which order; absent: every exportable one.
  std::optional<std::vector<std::string>> ColumnNames;
  // The sheet name of a workbook, the title line of a PDF.
  std::string Title;
  // Which rows these are, in words ("the 25 rows of page 1 of 120"), for
  // the messages that follow the export; empty for a single record.
  std::string Coverage;
  ColorPicker::ColorComponents HeaderBackground;
  ColorPicker::ColorComponents HeaderText;
};

}  // namespace QuarnLib
