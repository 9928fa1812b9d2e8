/*
 * Turns a snapshot into CSV text by resolving its columns once and passing every row's cells, in
 * that column order, to one CsvWriter.
 */
#include "tools/export/CsvExporter.h"

#include <sstream>

#include "tools/export/CsvWriter.h"
#include "tools/export/ExportColumns.h"

namespace QuarnLib {

void CsvExporter::Write(const ExportSnapshot& source, std::ostream& out) {
  const auto columns = ExportColumns::Select(source.Columns, source.ColumnNames);
  CsvWriter writer(out);
  for (const auto& column : columns) writer.WriteField(column.Caption);
  writer.EndRecord();
  // One scratch text serves all cells, because WriteField copies the view into its buffer before
  // the next CellView call can overwrite it.
  std::string scratch;
  for (const auto& row : source.Rows) {
    for (const auto& column : columns) writer.WriteField(ExportColumns::CellView(row, column, scratch));
    writer.EndRecord();
  }
  writer.Flush();
}

std::string CsvExporter::Export(const ExportSnapshot& source) {
  std::ostringstream out;
  Write(source, out);
  return std::move(out).str();
}

}  // namespace QuarnLib
