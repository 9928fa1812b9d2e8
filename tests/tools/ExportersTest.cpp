// The three exporters read back with real readers: Python's csv module,
// openpyxl for the workbook, poppler for the PDF.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Errors.h"
#include "platform/graphics/MetricMeasurer.h"
#include "platform/graphics/PangoLayoutSetup.h"
#include "platform/graphics/PangoMeasurer.h"
#include "support/TempFolder.h"
#include "support/ExportReaders.h"
#include "tools/export/CsvExporter.h"
#include "tools/export/CsvWriter.h"
#include "tools/export/ExportColumns.h"
#include "tools/export/ExportGlyphs.h"
#include "tools/export/ExportMeasurer.h"
#include "tools/export/PdfExporter.h"
#include "tools/export/SpreadsheetExporter.h"

namespace {

using namespace QuarnLib;
using QuarnTest::Cells;
using QuarnTest::Snapshot;

const std::string LongText(60, 'W');  // 60 x 9 = 540 points bold, 60 x 8.25 = 495 regular: over the cap

// A hidden column, the reserved column, a null, a comma, a quote, CR/LF, a
// leading and trailing space, non-Latin text, a value wider than the cap, and
// typed values.
ExportSnapshot Fixture() {
  // The values are paired with the columns by position, so the reserved column is index 3 and its
  // k1 to k4 must not reach an export.
  auto snapshot = Snapshot({"id", "name", "secret", ExportColumns::ReservedColumnName, "note", "city"},
                           {{"1", "plain", "s1", "k1", "a, comma", "Zürich"},
                            {"2", "say \"hi\"", "s2", "k2", "line1\r\nline2", "Привет"},
                            {"3", std::nullopt, "s3", "k3", " padded ", "Ελληνικά"},
                            {"4", LongText, "s4", "k4", "", "x 🎉 ★"}});
  // Index 2 is "secret". It is hidden by its source type alone: its cells stay in the rows, so an
  // exporter that walked the cells instead of the selected columns would leak s1 to s4.
  snapshot.Columns[2].SourceType = HiddenSourceType;
  ResultRow typed;
  // Each cell carries its column index, so a row may leave columns out. Indexes 2 and 3 are absent
  // here because neither is exported; 4 is NOTE and 5 is CITY.
  typed.Cells = {{0, 42}, {1, 2.5}, {4, true}, {5, nullptr}};
  snapshot.Rows.push_back(typed);
  snapshot.Title = "Customers";
  // Three different bytes in each colour, so swapped channels would show when the workbook is read
  // back.
  snapshot.HeaderBackground = {.Value1 = 0x12, .Value2 = 0x34, .Value3 = 0x56};
  snapshot.HeaderText = {.Value1 = 0xFF, .Value2 = 0xEE, .Value3 = 0xDD};
  return snapshot;
}

// What both the CSV and the workbook must read back as: captions in upper case, hidden and
// reserved columns gone, a null and an empty text both as "", and the flag as "True".
const Cells FixtureCells = {{"ID", "NAME", "NOTE", "CITY"},
                            {"1", "plain", "a, comma", "Zürich"},
                            {"2", "say \"hi\"", "line1\r\nline2", "Привет"},
                            {"3", "", " padded ", "Ελληνικά"},
                            {"4", LongText, "", "x 🎉 ★"},
                            {"42", "2.5", "True", ""}};

TEST(ExportColumnsTest, KeepsExportableColumnsInTheOrderOfTheNames) {
  auto columns = Fixture().Columns;
  // No names at all means every exportable column in table order, while an empty list means none.
  // With names given, their order and repeats are kept ("city" twice gives two columns), unknown
  // names are dropped, and case counts: "Id" does not find "id". Naming a hidden or reserved
  // column does not bring it back.
  struct Case {
    std::optional<std::vector<std::string>> Names;
    std::vector<std::string> Captions;
  } cases[] = {
      {std::nullopt, {"ID", "NAME", "NOTE", "CITY"}},
      {std::vector<std::string>{"name", "id"}, {"NAME", "ID"}},
      {std::vector<std::string>{"nope", "city", "city"}, {"CITY", "CITY"}},
      {std::vector<std::string>{"secret", ExportColumns::ReservedColumnName, "Id"}, {}},
      {std::vector<std::string>{}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> captions;
    for (const auto& selected : ExportColumns::Select(columns, c.Names)) captions.push_back(selected.Caption);
    EXPECT_EQ(captions, c.Captions);
  }
}

// Date-times come from the bridge as ISO texts and are written as the grid
// shows them, a date column's (SQL DATE) without the time; a text column
// keeps a date-like text byte for byte.
TEST(ExportColumnsTest, DateTimeCellsAreWrittenAsShownAndTextsStayExact) {
  auto snapshot = Snapshot({"placed", "note", "day"}, {});
  snapshot.Columns[0].TypeName = "DateTime";
  snapshot.Columns[1].TypeName = "Text";
  snapshot.Columns[2].TypeName = "Date";
  // The fraction loses its trailing zeros (.5000000 becomes .5) but otherwise keeps all seven
  // digits, and the Z is dropped without shifting the time. A bare date gains 00:00:00 in the
  // DateTime column, and a text that is no date passes through unchanged in both.
  struct Case {
    Platform::Value Placed;
    std::string Shown;
    std::string DayShown;
  } cases[] = {
      {"2024-01-31T00:00:00", "2024-01-31 00:00:00", "2024-01-31"},
      {"2024-01-31T08:05:09.5000000", "2024-01-31 08:05:09.5", "2024-01-31"},
      {"2024-01-31T08:05:09.1234567Z", "2024-01-31 08:05:09.1234567", "2024-01-31"},
      {"2024-01-31", "2024-01-31 00:00:00", "2024-01-31"},
      {"not a date", "not a date", "not a date"},
      {nullptr, "", ""},
  };
  const auto selected = ExportColumns::Select(snapshot.Columns, std::nullopt);
  ASSERT_EQ(selected.size(), 3u);
  for (const auto& c : cases) {
    ResultRow row;
    // The same value goes into the DateTime and the Date column, so only the column's type can
    // make the two results differ.
    row.Cells = {{0, c.Placed}, {1, "2024-01-31T00:00:00"}, {2, c.Placed}};
    EXPECT_EQ(ExportColumns::CellText(row, selected[0]), c.Shown) << c.Placed.dump();
    EXPECT_EQ(ExportColumns::CellText(row, selected[1]), "2024-01-31T00:00:00");
    EXPECT_EQ(ExportColumns::CellText(row, selected[2]), c.DayShown) << c.Placed.dump();
  }
}

// Numbers and flags are written without the value's own text being made,
// but must read exactly as that text (a double keeps its ".0", large and
// small doubles use an exponent, 64-bit edges keep every digit).
TEST(ExportColumnsTest, NumbersAndFlagsReadAsTheValuesOwnText) {
  auto snapshot = Snapshot({"n"}, {});
  const auto selected = ExportColumns::Select(snapshot.Columns, std::nullopt);
  // The edges matter most: 123456789012345.0 is still written out in full while 1e15 already takes
  // an exponent, -0.0 keeps its sign, and NaN, which JSON cannot hold, reads "null".
  struct Case {
    Platform::Value Value;
    std::string Written;
  } cases[] = {
      {42, "42"},
      {-7, "-7"},
      {INT64_MIN, "-9223372036854775808"},
      {UINT64_MAX, "18446744073709551615"},
      {2.5, "2.5"},
      {1250.0, "1250.0"},
      {-0.0, "-0.0"},
      {0.1, "0.1"},
      {123456789012345.0, "123456789012345.0"},
      {1e15, "1e+15"},
      {1e16, "1e+16"},
      {1.5e-7, "1.5e-07"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {true, "True"},
      {false, "False"},
  };
  for (const auto& c : cases) {
    ResultRow row;
    row.Cells = {{0, c.Value}};
    // The buffer starts with old text, as it would when reused from cell to cell; a CellView that
    // appended instead of replacing would show it in the result.
    std::string scratch = "left over from the cell before";
    EXPECT_EQ(ExportColumns::CellView(row, selected[0], scratch), c.Written) << c.Value.dump();
    // Checks the table itself against the JSON text. Flags are left out because dump gives "true"
    // where the export writes "True".
    if (c.Value.is_number() && std::isfinite(c.Value.get<double>())) {
      EXPECT_EQ(c.Written, c.Value.dump());
    }
  }
}

TEST(CsvWriterTest, QuotesOnlyWhatRfc4180Needs) {
  // A comma, a quote, CR, LF or a space at either end forces quotes, and an inner quote is
  // doubled: say "hi" becomes "say ""hi""". A space inside, non-ASCII letters and an empty field
  // stay bare.
  struct Case {
    std::string Field, Written;
  } cases[] = {
      {"plain", "plain"},         {"", ""},          {"a,b", "\"a,b\""},     {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"a\rb", "\"a\rb\""},       {"a\nb", "\"a\nb\""}, {" lead", "\" lead\""}, {"trail ", "\"trail \""},
      {"in side", "in side"},     {"Zürich", "Zürich"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    {
      // The inner block ends the writer's life before the stream is read, so the comparison sees
      // all of its output.
      CsvWriter writer(out);
      writer.WriteField(c.Field);
      // A second, plain field shows that the quoting closes before the separator.
      writer.WriteField("x");
      writer.EndRecord();
      writer.Flush();
    }
    EXPECT_EQ(out.str(), c.Written + ",x\r\n") << c.Field;
  }
}

TEST(CsvExporterTest, ParsesBackToTheSameCells) {
  QuarnTest::TempFolder folder;
  const std::string text = CsvExporter::Export(Fixture());
  EXPECT_EQ(text.substr(0, 16), "ID,NAME,NOTE,CIT");  // no byte-order mark
  // The last row's CITY is null, so the text ends with the comma before that empty field and then
  // the line end.
  EXPECT_EQ(text.substr(text.size() - 3), ",\r\n") << "CRLF after the last record too";
  EXPECT_EQ(QuarnTest::ReadCsv(folder.WriteFile("out.csv", text)), FixtureCells);
}

TEST(CsvExporterTest, AnEmptyRowListGivesTheHeaderOnly) {
  auto snapshot = Fixture();
  snapshot.Rows.clear();
  EXPECT_EQ(CsvExporter::Export(snapshot), "ID,NAME,NOTE,CITY\r\n");
}

// A column width as the workbook stores it: the library rounds it to whole
// pixels of a 7-pixel digit and adds the 5-pixel cell padding, in 1/256.
nlohmann::json StoredWidths(const std::vector<double>& widths) {
  nlohmann::json stored = nlohmann::json::array();
  for (double width : widths) {
    // The 0.5 rounds to the nearest pixel: a width of 2.25 gives 16.25 and so 16 pixels, and 43.75
    // gives 306.75 and so 306.
    const int pixels = static_cast<int>(width * 7 + 0.5);
    // With the padding, 16 pixels become 21, which is 3.0 exactly; 306 become 311, or 44.43
    // digits, cut down to 11373 / 256 = 44.42578125. The cast must truncate as the library does,
    // or the exact comparison of the widths fails.
    stored.push_back(static_cast<int>((pixels + 5) / 7.0 * 256.0) / 256.0);
  }
  return stored;
}

TEST(SpreadsheetExporterTest, SheetNameHeaderStyleWidthsAndStringsReadBack) {
  QuarnTest::TempFolder folder;
  const std::string path = folder / "out.xlsx";
  // The fixed metric makes each width a product of character count and a constant, so the expected
  // widths below can be worked out by hand and do not depend on installed fonts.
  SpreadsheetExporter::WriteFile(Fixture(), path, Platform::MetricMeasurer());
  const auto book = QuarnTest::ReadWorkbook(path);
  ASSERT_TRUE(book.is_object());
  EXPECT_EQ(book["sheets"], nlohmann::json({"Customers"}));
  EXPECT_EQ(QuarnTest::WorkbookCells(book), FixtureCells);
  EXPECT_EQ(book["types"], nlohmann::json({"s"})) << "text cells only, no numbers guessed";
  for (const auto& header : book["header"]) {
    // The leading FF is the alpha byte; the rest is 0x12, 0x34, 0x56 from the fixture in red,
    // green, blue order.
    EXPECT_EQ(header["fill"], "FF123456");
    EXPECT_EQ(header["bold"], true);
    EXPECT_EQ(header["color"], "FFFFEEDD");
  }
  // Bold 15 points measures 9 points a character: ID stays at 18 ("42"
  // is as wide); NAME grows to the cap (43.75); NOTE and CITY grow to 8
  // characters (" padded ", Ελληνικά).
  EXPECT_EQ(book["widths"], StoredWidths({18 / 8.0, 350 / 8.0, 72 / 8.0, 72 / 8.0}));
}

TEST(SpreadsheetExporterTest, WithoutRowsTheWidthsAreTheCaptionsUncapped) {
  QuarnTest::TempFolder folder;
  auto snapshot = Snapshot({"id", std::string(50, 'c')}, {});
  SpreadsheetExporter::WriteFile(snapshot, folder / "out.xlsx", Platform::MetricMeasurer());
  const auto book = QuarnTest::ReadWorkbook(folder / "out.xlsx");
  EXPECT_EQ(book["rows"].size(), 1u);
  // The 50-letter caption measures 450 points and gives 56.25, more than the 43.75 at which NAME
  // stops in the fixture: with no rows, the cap does not apply.
  EXPECT_EQ(book["widths"], StoredWidths({18 / 8.0, 50 * 9 / 8.0}));
}

TEST(SpreadsheetExporterTest, BlackHeaderTextIsTheLibrarysBlack) {
  QuarnTest::TempFolder folder;
  auto snapshot = Snapshot({"id"}, {{"1"}});
  // HeaderText is not set, so this also fixes what its default gives: opaque black.
  snapshot.HeaderBackground = {.Value1 = 255, .Value2 = 255, .Value3 = 255};
  SpreadsheetExporter::WriteFile(snapshot, folder / "out.xlsx", Platform::MetricMeasurer());
  const auto header = QuarnTest::ReadWorkbook(folder / "out.xlsx")["header"][0];
  EXPECT_EQ(header["color"], "FF000000");
  EXPECT_EQ(header["fill"], "FFFFFFFF");
}

TEST(SpreadsheetExporterTest, SheetNamesAreMadeValid) {
  // Forbidden characters become underscores, apostrophes at the ends are removed, and a name left
  // empty becomes "Sheet1". The limit is 31 characters, not bytes: after 30 x the two-byte Ä still
  // fits and Ö does not. Apostrophes must also be trimmed after the cut, as 30 x followed by 'y is
  // cut to end in an apostrophe, which then goes.
  struct Case {
    std::string Title, Name;
  } cases[] = {
      {"Orders", "Orders"},
      {"a[b]c:d*e?f/g\\h", "a_b_c_d_e_f_g_h"},
      {"", "Sheet1"},
      {"''", "Sheet1"},
      {"'quoted'", "quoted"},
      {std::string(40, 'x'), std::string(31, 'x')},
      {std::string(30, 'x') + "'y", std::string(30, 'x')},
      {std::string(30, 'x') + "ÄÖ", std::string(30, 'x') + "Ä"},
  };
  for (const auto& c : cases) EXPECT_EQ(SpreadsheetExporter::SheetName(c.Title), c.Name) << c.Title;
}

TEST(SpreadsheetExporterTest, AValueOverTheCellLimitIsAnError) {
  QuarnTest::TempFolder folder;
  // One character over the 32767 that a cell can hold.
  auto snapshot = Snapshot({"id", "text"}, {{"1", "short"}, {"2", std::string(32768, 'a')}});
  try {
    SpreadsheetExporter::WriteFile(snapshot, folder / "out.xlsx", Platform::MetricMeasurer());
    // FAIL records the failure and returns without throwing, so the catch below cannot swallow it.
    FAIL() << "no error";
  } catch (const Platform::Error& error) {
    // The row is counted from 1 among the data rows, without the header, and the column is named
    // by its caption.
    EXPECT_STREQ(error.what(), "The value of row 2, column \"TEXT\" is longer than a spreadsheet cell holds.");
  }
  // The longest value that fits must pass, which pins the limit from both sides. It is written to
  // the same path as the failed attempt.
  snapshot.Rows[1].Cells[1].SetValue(std::string(32767, 'a'));
  SpreadsheetExporter::WriteFile(snapshot, folder / "out.xlsx", Platform::MetricMeasurer());
  // Row 0 of the sheet is the header, so index 2 is the second data row.
  EXPECT_EQ(QuarnTest::ReadWorkbook(folder / "out.xlsx")["rows"][2][1].get<std::string>().size(), 32767u);
}

TEST(PdfExporterTest, PageSizeFollowsThePaddedWidthAndTheMargins) {
  // A 28-point margin on each side: A4 holds a padded width of 539.
  struct Case {
    // The page is the total plus 56 but at least 595 wide: 539 gives 595 and 540 gives 596. It
    // stays 842 high until the width passes 842, which 786 just reaches (786 + 56); from there on
    // the height drops to 595, as with 1000, which gives 1056 x 595.
    double Total;
    Platform::Size Page;
  } cases[] = {
      {100, {595, 842}},  {539, {595, 842}}, {540, {596, 842}},
      {700, {756, 842}},  {786, {842, 842}}, {1000, {1056, 595}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PdfExporter::PageSize(c.Total).Width, c.Page.Width) << c.Total;
    EXPECT_EQ(PdfExporter::PageSize(c.Total).Height, c.Page.Height) << c.Total;
  }
}

// Text checks measure as the document draws (pango); the page size checks
// use the fixed metric, so the arithmetic is exact.
std::string WritePdf(const QuarnTest::TempFolder& folder, const ExportSnapshot& snapshot,
                     const Platform::TextMeasurer& measurer = ExportMeasurer()) {
  const std::string path = folder / "out.pdf";
  // The stream closes when the function returns, so the path handed back names a finished file.
  // Each call in the same folder overwrites the one before.
  std::ofstream out(path, std::ios::binary);
  PdfExporter::Write(snapshot, out, measurer);
  return path;
}

TEST(PdfExporterTest, PortraitWiderAndLandscapePagesReadBack) {
  QuarnTest::TempFolder folder;
  // Regular 15 points measures 8.25 a character; each column adds 20.
  struct Case {
    // One column takes 40 x 8.25 + 20 = 350 points and 406 with the margins, so the A4 width of
    // 595 holds. Two give 756, still 842 high; three give 1106, which is past 842 and turns the
    // page to a height of 595.
    int Columns;
    double Width, Height;
  } cases[] = {{1, 595, 842}, {2, 2 * (40 * 8.25 + 20) + 56, 842}, {3, 3 * (40 * 8.25 + 20) + 56, 595}};
  for (const auto& c : cases) {
    std::vector<std::string> names;
    std::vector<std::optional<std::string>> row;
    for (int i = 0; i < c.Columns; ++i) {
      names.push_back("c" + std::to_string(i));
      // 40 letters measure 330 points, below the 350 at which a column stops growing, so the full
      // text width counts.
      row.push_back(std::string(40, 'a' + i));
    }
    auto snapshot = Snapshot(names, {row});
    snapshot.Title = "Wide";
    const auto facts = QuarnTest::ReadPdfInfo(WritePdf(folder, snapshot, Platform::MetricMeasurer()));
    EXPECT_EQ(facts.Pages, 1);
    EXPECT_NEAR(facts.Width, c.Width, 0.5) << c.Columns;
    EXPECT_NEAR(facts.Height, c.Height, 0.5) << c.Columns;
  }
}

TEST(PdfExporterTest, ShowsTheTitleHeaderAndEveryRowOverSeveralPages) {
  QuarnTest::TempFolder folder;
  std::vector<std::vector<std::optional<std::string>>> rows;
  for (int i = 0; i < 150; ++i) {
    char id[16];
    // The zeros give every id the same length, so none is the start of another; without them a
    // search for row1 would be satisfied by row10.
    std::snprintf(id, sizeof id, "row%04d", i);
    rows.push_back({id, "value " + std::to_string(i)});
  }
  auto snapshot = Snapshot({"key", "value"}, rows);
  snapshot.Title = "Long table";
  const std::string path = WritePdf(folder, snapshot);
  const auto facts = QuarnTest::ReadPdfInfo(path);
  EXPECT_GT(facts.Pages, 3);
  const std::string text = QuarnTest::ReadPdfText(path);
  EXPECT_NE(text.find("Long table"), std::string::npos);
  for (const auto& row : rows) EXPECT_NE(text.find(*row[0]), std::string::npos) << *row[0];
  // The header row starts every page.
  size_t headers = 0;
  // The capitals occur only in the header caption, as the ids, the values and the title have no
  // KEY, so each hit is one drawn header row.
  for (size_t at = text.find("KEY"); at != std::string::npos; at = text.find("KEY", at + 1)) ++headers;
  EXPECT_EQ(headers, static_cast<size_t>(facts.Pages));
}

TEST(PdfExporterTest, TheFixtureWrapsItsLongTextAndKeepsEveryValue) {
  QuarnTest::TempFolder folder;
  const std::string path = WritePdf(folder, Fixture());
  EXPECT_EQ(QuarnTest::ReadPdfInfo(path).Pages, 1);
  const std::string text = QuarnTest::ReadPdfText(path);
  // Characters DejaVu lacks (an emoji, a star) come from a fallback font:
  // they read back as themselves, never as a box of hex digits.
  for (const char* expected : {"Customers", "NAME", "a, comma", "say \"hi\"", "line1", "line2", "Привет", "Ελληνικά",
                               "True", "2.5", "🎉", "★"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  // Checks the cells of the hidden and the reserved column as well as the hidden caption.
  for (const char* left : {"s1", "k1", "SECRET"}) EXPECT_EQ(text.find(left), std::string::npos) << left;
  // 60 W do not fit in 350 points: the text wraps onto further lines.
  EXPECT_EQ(text.find(LongText), std::string::npos);
  // A run of 20 must survive, so the text was broken between lines and not dropped.
  EXPECT_NE(text.find(std::string(20, 'W')), std::string::npos);
}

TEST(PdfExporterTest, ARowTallerThanAPageContinuesOnTheNextPages) {
  QuarnTest::TempFolder folder;
  std::string tall;
  // 120 lines in one cell make a single row that no page can hold, so the row itself has to be
  // split.
  for (int i = 0; i < 120; ++i) tall += "line" + std::to_string(i) + "\n";
  auto snapshot = Snapshot({"id", "text"}, {{"first", tall}, {"last", "end"}});
  const std::string path = WritePdf(folder, snapshot);
  EXPECT_GE(QuarnTest::ReadPdfInfo(path).Pages, 3);
  const std::string text = QuarnTest::ReadPdfText(path);
  for (int i = 0; i < 120; ++i) {
    const std::string line = "line" + std::to_string(i) + "\n";
    const size_t at = text.find("line" + std::to_string(i));
    EXPECT_NE(at, std::string::npos) << i;
    EXPECT_EQ(text.find("line" + std::to_string(i) + " ", at + 1), std::string::npos) << "line " << i << " drawn twice";
  }
  // The short row behind the tall one must still be drawn once the split row is finished.
  EXPECT_NE(text.find("end"), std::string::npos);
}

TEST(PdfExporterTest, AnEmptyRowListGivesTheTitleAndHeader) {
  QuarnTest::TempFolder folder;
  // Only the rows go; the columns stay, so the captions have to come from the columns and not from
  // the data.
  auto snapshot = Fixture();
  snapshot.Rows.clear();
  const std::string text = QuarnTest::ReadPdfText(WritePdf(folder, snapshot));
  for (const char* expected : {"Customers", "ID", "NAME", "NOTE", "CITY"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

// The PDF draws plain cells from the glyph table: each glyph, where it
// stands and the text's width must be exactly what a pango layout gives,
// and a text pango would shape otherwise must be left to pango.
TEST(ExportGlyphsTest, PlacesGlyphsAsPangoDoesOrLeavesTheTextToPango) {
  // Both Pango objects are counted references released at the end. The checks in between are
  // EXPECTs, which carry on after a failure; an ASSERT would return early and leak them.
  PangoContext* context = Platform::NewMeasuringContext();
  PangoLayout* layout = pango_layout_new(context);
  for (const auto& font : {Platform::Font::System(15), Platform::Font::System(15, Platform::FontWeight::Bold)}) {
    // A table belongs to one font, so it is built anew for each, and the layout is given the same
    // font to make the two comparable.
    ExportGlyphs table(context, font);
    Platform::SetLayoutFont(layout, font);
    // Reused from text to text, so Shape has to replace what the last one left: the empty text
    // must come out with no glyphs and a width of 0.
    std::vector<cairo_glyph_t> glyphs;
    int width = 0;
    // The font's ligatures ("ffi", "fl") are pango's to shape: such a text
    // may be left to pango, but when drawn from the table it must match too.
    for (const char* text : {"AVATAR", "office", "fluffy", "The quick brown fox, jumps", "2024-01-02 03:04:05",
                             " a  b ", "WWWW", "Ta. T, Yo", "\"quoted\" {x}", "", "Customer 15838"}) {
      if (!table.Shape(text, glyphs, width)) {
        // Only a text with an f in it may be refused. For the others a refusal counts as a
        // failure, otherwise a table that refused everything would pass.
        EXPECT_NE(std::string_view(text).find('f'), std::string_view::npos) << text << " left to pango";
        continue;
      }
      Platform::SetLayoutText(layout, text);
      PangoRectangle logical;
      pango_layout_get_extents(layout, nullptr, &logical);
      // Both widths are whole Pango units, so they can be compared exactly.
      EXPECT_EQ(width, logical.width) << text;
      std::vector<std::pair<unsigned long, double>> expected;
      GSList* runs = pango_layout_get_line_readonly(layout, 0)->runs;
      int x = 0;
      for (; runs; runs = runs->next) {
        const auto* run = static_cast<const PangoGlyphItem*>(runs->data);
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
          const PangoGlyphInfo& glyph = run->glyphs->glyphs[i];
          // The offset moves this glyph only and leaves the pen where it is. Positions add up in
          // whole Pango units and are divided by PANGO_SCALE (1024) last, so no rounding builds
          // up: after a glyph 10240 wide the next stands at 10.0.
          expected.emplace_back(glyph.glyph, static_cast<double>(x + glyph.geometry.x_offset) / PANGO_SCALE);
          x += glyph.geometry.width;
        }
      }
      std::vector<std::pair<unsigned long, double>> shaped;
      for (const auto& glyph : glyphs) shaped.emplace_back(glyph.index, glyph.x);
      EXPECT_EQ(shaped, expected) << text;
    }
    // Non-ASCII letters, line breaks, tabs and emoji have to be refused, as they may need another
    // font or a layout of their own.
    for (const char* text : {"Zürich", "Привет", "two\nlines", "tab\there", "x 🎉"})
      EXPECT_FALSE(table.Shape(text, glyphs, width)) << text;
    // Glyph indexes mean something only together with the font they were taken from, so the table
    // must be able to hand it out for drawing.
    EXPECT_NE(table.ScaledFont(), nullptr);
  }
  g_object_unref(layout);
  g_object_unref(context);
}

TEST(ExportMeasurerTest, MeasuresAsPangoLaysOut) {
  const ExportMeasurer fast;
  const Platform::PangoMeasurer pango;
  for (const auto& font : {Platform::Font::System(15), Platform::Font::System(15, Platform::FontWeight::Bold)}) {
    // Plain texts are mixed with some that the glyph table refuses above, such as "Zürich" and
    // "two\nlines", so the measurer has to agree with Pango on both sorts.
    for (const char* text : {"AVATAR", "office", "The quick brown fox, jumps", "2024-01-02 03:04:05", " a  b ",
                             "Zürich", "Привет", "two\nlines", "WWWW"}) {
      // The width may be up to a point off, while the height must match exactly.
      EXPECT_NEAR(fast.Measure(text, font).Width, pango.Measure(text, font).Width, 1.0) << text;
      EXPECT_EQ(fast.Measure(text, font).Height, pango.Measure(text, font).Height) << text;
    }
  }
  EXPECT_EQ(fast.Measure("", Platform::Font::System(15)).Width, 0);
}

}  // namespace
