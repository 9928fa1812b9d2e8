/*
 * Turns an export snapshot into a one-sheet workbook, either at a given path or, through a
 * temporary file, as bytes. The columns are selected first and the row limit is checked before a
 * file is created. The header row and the data rows are then written strictly top to bottom, while
 * each text also widens its column's measured width. The widths are applied after the last row,
 * and closing the workbook finishes the file. Library error codes pass through one helper that
 * turns them into exceptions.
 */
#include "tools/export/SpreadsheetExporter.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <memory>

#include "platform/Errors.h"
#include "tools/export/ExportMeasurer.h"
#include "tools/export/ExportTexts.h"
#include "tools/export/ExportWidths.h"
#include "tools/export/TemporaryFile.h"

namespace QuarnLib {

namespace {

// The library's largest row and cell text.
constexpr size_t MaxRows = 1048576;
constexpr size_t MaxCellCharacters = 32767;

// Black is the library's own black: a colour of 0 means "not set" to it.
lxw_color_t LibraryColor(const ColorPicker::ColorComponents& color) {
  // Each component is masked to eight bits and packed as 0xRRGGBB: 255, 128, 0 gives 0xFF8000.
  const auto rgb = static_cast<lxw_color_t>((color.Value1 & 0xFF) << 16 | (color.Value2 & 0xFF) << 8 |
                                            (color.Value3 & 0xFF));
  return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

void Check(lxw_error error) {
  // The error is thrown and caught at once so that the library's own message becomes the nested
  // cause, while the outer error carries the general export text.
  if (error == LXW_NO_ERROR) return;
  try {
    throw Platform::Error(lxw_strerror(error));
  } catch (...) {
    Platform::ThrowNested(Platform::Error(ExportTexts::WorkbookFailedText()));
  }
}

size_t CodePoints(const std::string& text) {
  size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
  // once.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

// Closes (and so writes) the workbook on every path; the caller removes the
// file of a failed export.
struct WorkbookCloser {
  // A deleter can't report a failure, so the result is dropped here. The successful path releases
  // the pointer and checks the close itself.
  void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

}  // namespace

std::string SpreadsheetExporter::SheetName(const std::string& title) {
  std::string name;
  for (char c : title) name += std::string_view("[]:*?/\\").find(c) == std::string_view::npos ? c : '_';
  auto trimApostrophes = [&name] {
    while (!name.empty() && name.front() == '\'') name.erase(0, 1);
    while (!name.empty() && name.back() == '\'') name.pop_back();
  };
  // Trimming comes before the cut so that leading apostrophes don't use up the 31 characters:
  // "'a/b'" becomes "a_b".
  trimApostrophes();
  // At most 31 characters, cut between characters, never inside one.
  size_t characters = 0, end = 0;
  // The loop stops on the first byte of character 32, so `end` is the byte length of the 31 whole
  // characters before it. A shorter name runs through to its full size.
  for (; end < name.size(); ++end) {
    if ((static_cast<unsigned char>(name[end]) & 0xC0) != 0x80 && ++characters > LXW_SHEETNAME_MAX) break;
  }
  name.resize(end);
  // The cut can leave an inner apostrophe at the end, which the first trim couldn't see.
  trimApostrophes();
  return name.empty() ? ExportTexts::DefaultSheetName() : name;
}

void SpreadsheetExporter::WriteFile(const ExportSnapshot& source, const std::string& path,
                                    const Platform::TextMeasurer& measurer) {
  const auto columns = ExportColumns::Select(source.Columns, source.ColumnNames);
  // The header takes one row, so 1048575 result rows still fit and one more is refused.
  if (source.Rows.size() + 1 > MaxRows) throw Platform::Error(ExportTexts::TooManyRowsText());

  lxw_workbook_options options{};
  // In this mode a row is flushed once a later one starts, so cells must be written in row order;
  // going back to an earlier row would fail.
  options.constant_memory = LXW_TRUE;
  options.use_zip64 = LXW_TRUE;
  std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(workbook_new_opt(path.c_str(), &options));
  if (!workbook) throw Platform::Error(ExportTexts::WorkbookFailedText());
  const std::string sheetName = SheetName(source.Title);
  Check(workbook_validate_sheet_name(workbook.get(), sheetName.c_str()));
  lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), sheetName.c_str());
  lxw_format* header = workbook_add_format(workbook.get());
  if (!sheet || !header) throw Platform::Error(ExportTexts::WorkbookFailedText());
  format_set_pattern(header, LXW_PATTERN_SOLID);
  format_set_bg_color(header, LibraryColor(source.HeaderBackground));
  format_set_bold(header);
  format_set_font_color(header, LibraryColor(source.HeaderText));

  const auto font = Platform::Font::System(FontSize, Platform::FontWeight::Bold);
  ExportWidths widths(columns, measurer, font);
  auto write = [&](size_t row, size_t column, const std::string& text, lxw_format* format) {
    // A text has at least as many bytes as characters: only a long one is counted.
    if (text.size() > MaxCellCharacters && CodePoints(text) > MaxCellCharacters)
      throw Platform::Error(ExportTexts::CellTooLongText(row, columns[column].Caption));
    Check(worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), text.c_str(),
                                 format));
  };
  for (size_t i = 0; i < columns.size(); ++i) write(0, i, columns[i].Caption, header);
  // One text reused for every cell: the library takes it terminated.
  std::string scratch, text;
  for (size_t r = 0; r < source.Rows.size(); ++r) {
    for (size_t i = 0; i < columns.size(); ++i) {
      const std::string_view view = ExportColumns::CellView(source.Rows[r], columns[i], scratch);
      // Measured before the empty check, so every cell passes through the width calculation even
      // when nothing is written for it.
      widths.Widen(i, view, font);
      if (view.empty()) continue;
      text.assign(view);
      write(r + 1, i, text, nullptr);
    }
  }
  // Widths are final only after every row was measured. A measured width of 160 becomes a column
  // width of 20.
  for (size_t i = 0; i < columns.size(); ++i)
    Check(worksheet_set_column(sheet, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i),
                               widths[i] / WidthDivisor, nullptr));
  // Closing also frees the workbook, so ownership is released first; otherwise the deleter would
  // close it a second time.
  lxw_error closed = workbook_close(workbook.release());
  Check(closed);
}

std::string SpreadsheetExporter::Export(const ExportSnapshot& source) {
  // The file is removed when this function returns or throws, after the bytes were read.
  TemporaryFile file(std::filesystem::temp_directory_path().string(), ".xlsx");
  WriteFile(source, file.Path(), ExportMeasurer());
  return file.ReadAll();
}

}  // namespace QuarnLib
