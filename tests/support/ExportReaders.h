// Real readers of exported files for the tests: Python's csv module and
// openpyxl (Debian package python3-openpyxl) read CSV text and workbooks,
// poppler's pdfinfo and pdftotext (poppler-utils) read PDF documents. A
// missing reader fails the test with the package to install.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tools/export/ExportSnapshot.h"

namespace QuarnTest {

using Cells = std::vector<std::vector<std::string>>;

// Every record of a CSV file, as Python's csv module reads it.
Cells ReadCsv(const std::string& path);

// A workbook's one sheet: {"sheets": [names], "rows": [[text or null]],
// "header": [{"fill", "bold", "color"}], "widths": [per column],
// "types": [cell data types]}.
nlohmann::json ReadWorkbook(const std::string& path);
// The texts of a workbook's rows as ReadWorkbook gives them (empty for an
// empty cell).
Cells WorkbookCells(const nlohmann::json& book);

struct PdfFacts {
  int Pages = 0;
  double Width = 0;
  double Height = 0;
};
PdfFacts ReadPdfInfo(const std::string& path);
// The text of every page (pages separated by form feeds).
std::string ReadPdfText(const std::string& path);

// The snapshot of a small table: columns named by `names` (caption = name
// in upper case, index by position), rows of texts (absent cells for
// nullopt).
QuarnLib::ExportSnapshot Snapshot(const std::vector<std::string>& names,
                                  const std::vector<std::vector<std::optional<std::string>>>& rows);

}  // namespace QuarnTest
