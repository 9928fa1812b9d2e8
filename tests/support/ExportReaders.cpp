/*
 * Reads exported CSV, workbook and PDF files back through outside programs, so that tests compare
 * what another reader sees. Each reader builds a shell command with its path quoted and hands it
 * to Run, which captures the output and records test failures. The Python scripts print JSON that
 * is parsed without exceptions, so unusable output ends as an empty table or a discarded value.
 * Snapshot works the other way and builds the input of an export from plain texts.
 */
#include "support/ExportReaders.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>

namespace QuarnTest {

namespace {

// Makes one single-quoted shell word. A quote inside the text closes the word, adds an escaped
// quote and opens the word again, so it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs a shell command and gives its standard output; a failed command or a
// missing program is a test failure naming the package.
std::string Run(const std::string& command, const std::string& program, const std::string& package) {
  // ADD_FAILURE does not stop the test: the caller goes on with an empty text and must cope with
  // it.
  if (!std::filesystem::exists(program)) {
    ADD_FAILURE() << program << " is missing: install the Debian package " << package;
    return {};
  }
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  std::array<char, 4096> buffer;
  size_t read;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) output.append(buffer.data(), read);
  // The pipe is closed by hand because the deleter would drop the status; release keeps the
  // deleter from closing it a second time. The status is the raw wait status, so an exit code of 1
  // is reported as 256.
  const int status = pclose(pipe.release());
  if (status != 0)
    ADD_FAILURE() << "failed (" << status << ", is the Debian package " << package << " installed?): " << command;
  // Whatever the program printed before it failed is still returned.
  return output;
}

constexpr const char* Python = "/usr/bin/python3";

const char* CsvScript = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    print(json.dumps(list(csv.reader(f, strict=True))))
)";

// Undoes the escapes in text cells, so _x000D_ comes back as character 13, the carriage return.
// The cell types are gathered from the second row on, which keeps the header's text cells out of
// them.
const char* WorkbookScript = R"(
import json, re, sys, openpyxl
from openpyxl.utils import get_column_letter
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
# Control characters are stored escaped (_x000D_); spreadsheet programs
# read them back as the characters, openpyxl leaves that to its caller.
def text(value):
    if not isinstance(value, str): return value
    return re.sub(r'_x([0-9A-Fa-f]{4})_', lambda m: chr(int(m.group(1), 16)), value)
rows = [[text(c.value) for c in row] for row in sheet.iter_rows()]
types = sorted({c.data_type for row in sheet.iter_rows(min_row=2) for c in row if c.value is not None})
header = [{"fill": c.fill.fgColor.rgb if c.fill.fill_type == "solid" else None,
           "bold": bool(c.font.b), "color": c.font.color.rgb if c.font.color is not None else None}
          for c in next(sheet.iter_rows(min_row=1, max_row=1))] if sheet.max_row >= 1 else []
widths = [sheet.column_dimensions[get_column_letter(i + 1)].width for i in range(sheet.max_column)]
print(json.dumps({"sheets": book.sheetnames, "rows": rows, "header": header, "widths": widths, "types": types}))
)";

}  // namespace

Cells ReadCsv(const std::string& path) {
  // With exceptions switched off, the empty output of a failed Run parses to a discarded value
  // instead of throwing.
  auto json = nlohmann::json::parse(Run(std::string(Python) + " -c " + Quote(CsvScript) + " " + Quote(path), Python,
                                        "python3"),
                                    nullptr, false);
  if (json.is_discarded()) return {};
  return json.get<Cells>();
}

// Hands a discarded value to the caller when the script gave no JSON; WorkbookCells turns that
// into an empty table.
nlohmann::json ReadWorkbook(const std::string& path) {
  return nlohmann::json::parse(
      Run(std::string(Python) + " -c " + Quote(WorkbookScript) + " " + Quote(path), Python, "python3-openpyxl"),
      nullptr, false);
}

Cells WorkbookCells(const nlohmann::json& book) {
  Cells cells;
  if (!book.is_object()) return cells;
  for (const auto& row : book["rows"]) {
    std::vector<std::string> texts;
    // Only null and text are expected here: get throws on a number or a boolean, so the workbook's
    // cells must hold texts.
    for (const auto& value : row) texts.push_back(value.is_null() ? "" : value.get<std::string>());
    cells.push_back(texts);
  }
  return cells;
}

PdfFacts ReadPdfInfo(const std::string& path) {
  const std::string info = Run("/usr/bin/pdfinfo " + Quote(path), "/usr/bin/pdfinfo", "poppler-utils");
  PdfFacts facts;
  std::smatch match;
  // A pattern that does not match leaves the zeros of PdfFacts in place. A line "Page size: 595 x
  // 842 pts" gives a width of 595 and a height of 842.
  if (std::regex_search(info, match, std::regex(R"(Pages:\s+(\d+))"))) facts.Pages = std::stoi(match[1]);
  if (std::regex_search(info, match, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))) {
    facts.Width = std::stod(match[1]);
    facts.Height = std::stod(match[2]);
  }
  return facts;
}

std::string ReadPdfText(const std::string& path) {
  return Run("/usr/bin/pdftotext -layout " + Quote(path) + " -", "/usr/bin/pdftotext", "poppler-utils");
}

QuarnLib::ExportSnapshot Snapshot(const std::vector<std::string>& names,
                                  const std::vector<std::vector<std::optional<std::string>>>& rows) {
  QuarnLib::ExportSnapshot snapshot;
  for (size_t i = 0; i < names.size(); ++i) {
    QuarnLib::ResultColumn column;
    column.Name = names[i];
    std::string caption = names[i];
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // the bytes of non-ASCII text can be.
    for (char& c : caption) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    column.Caption = caption;
    column.Index = static_cast<int32_t>(i);
    column.SourceType = QuarnLib::ShownSourceType;
    snapshot.Columns.push_back(column);
  }
  for (const auto& texts : rows) {
    QuarnLib::ResultRow row;
    // A missing text adds no cell, yet the later cells keep their column index: the row "a",
    // nullopt, "c" gets cells with the indexes 0 and 2.
    for (size_t i = 0; i < texts.size(); ++i)
      if (texts[i]) row.Cells.emplace_back(static_cast<int32_t>(i), Platform::Value(*texts[i]));
    snapshot.Rows.push_back(std::move(row));
  }
  return snapshot;
}

}  // namespace QuarnTest
