// The in-memory table facility: typed columns, rows, data sets, and Select
// with filter expressions and sort texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/Errors.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataTable.h"
#include "platform/data/DateText.h"
#include "platform/data/UnicodeText.h"

using namespace Platform;

namespace {

// Name, Age, Score, Born, Active, Note: six rows with nulls, quotes, case
// and non-ASCII letters.
std::shared_ptr<DataTable> People() {
  auto table = std::make_shared<DataTable>("People");
  auto& columns = table->Columns();
  columns.Add("Name");
  columns.Add("Age", DataType::Int32());
  columns.Add("Score", DataType::Double());
  columns.Add("Born", DataType::DateTime());
  columns.Add("Active", DataType::Boolean());
  columns.Add("Note");
  const auto date = [](int y, int m, int d) { return DateTime(y, m, d); };
  table->AddRow({"Anna", int64_t{34}, 7.5, date(1990, 5, 1), true, "O'Brien"});
  table->AddRow({"bob", int64_t{27}, 9.25, date(1997, 1, 15), false, std::monostate{}});
  table->AddRow({"Ärger", int64_t{41}, 3.0, date(1983, 12, 31), true, "50% off"});
  table->AddRow({"carl", std::monostate{}, 7.5, std::monostate{}, std::monostate{}, "a*b"});
  table->AddRow({"Bob", int64_t{27}, 1.0, date(1997, 1, 15), true, "[x]"});
  table->AddRow({"ärger", int64_t{19}, 12.0, date(2005, 6, 30), false, ""});
  // Accepting the changes leaves all six rows Unchanged, which the row state test takes as its
  // starting point.
  table->AcceptChanges();
  return table;
}

// Gives the Name cells in the order of the selection, so a comparison with the result checks the
// order of the rows as well as which ones were chosen. The table must have a column called Name.
std::vector<std::string> Names(const RowSelection& rows) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < rows.Count(); ++i) names.push_back(TextForm(rows[i]["Name"]));
  return names;
}

using Names_ = std::vector<std::string>;

TEST(DataTable, ColumnsHaveTypesAndCaptionsThatReadAsTheName) {
  DataTable table("T");
  auto& a = table.Columns().Add("A", DataType::Int64());
  EXPECT_EQ(a.Caption(), "A");
  a.SetCaption("Alpha");
  EXPECT_EQ(a.Caption(), "Alpha");
  EXPECT_EQ(a.Ordinal(), 0);
  EXPECT_EQ(DataColumn().Type(), DataType::String());
  EXPECT_THROW(table.Columns().Add("A"), ArgumentError);
  // With one column, index 1 is just past the end. A bad index is an ArgumentError, while an
  // unknown name is a NotFound.
  EXPECT_THROW(table.Columns()[1], ArgumentError);
  EXPECT_THROW(table.Columns().Get("B"), NotFound);

  DataTable other("U");
  // The column still belongs to the first table, and a column can be in one table at a time.
  EXPECT_THROW(other.Columns().Add(table.Columns().At(0)), ArgumentError);

  // A column that outlives its table can join another one, with null cells.
  std::shared_ptr<DataColumn> kept;
  {
    DataTable first("First");
    // Add returns a plain reference, so the shared pointer that keeps the column alive past its
    // table is fetched through At with the new column's ordinal.
    kept = first.Columns().At(first.Columns().Add("K", DataType::Int32()).Ordinal());
    // Three rows are added so that the column has held cells 0, 1 and 2 by the time its table goes
    // away.
    for (int i = 0; i < 3; ++i) first.AddRow({int64_t{i}});
  }
  EXPECT_EQ(kept->Table(), nullptr);
  // This row has to exist before the column joins: it shows that the cell it gains is null rather
  // than the 0 that the column held for its first row in the old table.
  other.AddRow();
  other.Columns().Add(kept);
  EXPECT_TRUE(other.Row(0).IsNull(0));
  EXPECT_EQ(other.AddRow().Table().RowCount(), 2u);
}

TEST(DataTable, ValuesAreConvertedToTheColumnTypeOrRefused) {
  DataTable table("T");
  table.Columns().Add("I", DataType::Int32());
  table.Columns().Add("U", DataType::Byte());
  table.Columns().Add("D", DataType::Double());
  table.Columns().Add("W", DataType::DateTime());
  table.Columns().Add("S");
  // One value for each column, four of them needing conversion: the text "42" becomes an integer,
  // the integer 3 a double, the date text a DateTime, and 2.5 the text "2.5".
  auto row = table.AddRow({"42", uint64_t{200}, int64_t{3}, "2024-02-29 10:30:00", 2.5});
  // Cells hold the wide types whatever the column's width: an Int32 column gives back int64_t and
  // a Byte column uint64_t, so std::get must ask for those.
  EXPECT_EQ(std::get<int64_t>(row[0]), 42);
  EXPECT_EQ(std::get<uint64_t>(row[1]), 200u);
  EXPECT_EQ(std::get<double>(row[2]), 3.0);
  EXPECT_EQ(DateTextForm(std::get<DateTime>(row[3])), "2024-02-29 10:30:00");
  EXPECT_EQ(std::get<std::string>(row[4]), "2.5");

  struct Case {
    std::size_t column;
    CellValue value;
  };
  // Each value lies just outside what its column takes. 2147483648 is one above the Int32 maximum,
  // 256 and -1 are one step beyond either end of a Byte, and 2023 had no 29 February. A fraction
  // or a boolean is not turned into an integer, nor an integer into a date.
  const Case refused[] = {
      {0, int64_t{2147483648}}, {0, 2.5}, {0, "x"}, {0, true}, {1, int64_t{256}}, {1, int64_t{-1}},
      {2, "1,5"},               {3, "2023-02-29"}, {3, int64_t{1}},
  };
  for (const auto& c : refused) {
    EXPECT_THROW(row.Set(c.column, c.value), ArgumentError) << c.column << " " << TextForm(c.value);
  }
  EXPECT_EQ(std::get<int64_t>(row[0]), 42) << "a refused value leaves the cell alone";

  // A row whose values do not fit is not added at all.
  EXPECT_THROW(table.AddRow({int64_t{1}, int64_t{1}, 1.0, "not a date"}), ArgumentError);
  // Six values for five columns are refused as well, although fewer values than columns would do.
  // The count below is still 1, so neither failed call left a partly filled row behind.
  EXPECT_THROW(table.AddRow({int64_t{1}, int64_t{1}, 1.0, std::monostate{}, "s", "extra"}), ArgumentError);
  EXPECT_EQ(table.RowCount(), 1u);
}

// A decimal read from its text keeps that text (its scale, and digits a
// double cannot hold) while filters and sorts compare it as a number.
TEST(DataTable, DecimalsSetFromTextsKeepTheirExactText) {
  DataTable table("T");
  table.Columns().Add("Name");
  table.Columns().Add("M", DataType::Decimal());
  table.AddRow({"scale", "1495.50"});
  // This value and the next differ in the hundredths. Doubles of this size are 2 apart, so both
  // would turn into the same double, and their exact digits can come back from the kept text
  // alone.
  table.AddRow({"wide", "12345678901234567.25"});
  table.AddRow({"neighbour", "12345678901234567.26"});
  table.AddRow({"double", 9.5});
  table.AddRow({"none", std::monostate{}});
  table.AcceptChanges();
  EXPECT_EQ(std::get<std::string>(table.Cell(0, 1)), "1495.50");
  EXPECT_EQ(std::get<std::string>(table.Cell(1, 1)), "12345678901234567.25");
  EXPECT_EQ(std::get<double>(table.Cell(3, 1)), 9.5);
  EXPECT_TRUE(IsNull(table.Cell(4, 1)));
  EXPECT_EQ(ToWireValue(table.Cell(0, 1)), "1495.50");
  // The filter drops 9.5 and the null. The two wide values come out in the order they were added,
  // which holds whether the sort sees them as equal or tells them apart.
  EXPECT_EQ(Names(table.Select("[M] > 1000", "[M] ASC")), (Names_{"scale", "wide", "neighbour"}));
  // TEXT works on the kept text, so "1495.50" ends in ".50". Written from a number it would be
  // "1495.5" and would not match.
  EXPECT_EQ(Names(table.Select("TEXT([M]) LIKE '%.50'")), Names_{"scale"});
  // A copied page and a cell set again keep the text; a number replaces it.
  DataTable copy("Copy");
  for (const auto& column : table.Columns()) copy.Columns().Add(column->Name(), column->Type());
  // Index 1 is the row in the source table; as the first row imported, it becomes row 0 of the
  // copy.
  const uint32_t rows[] = {1};
  copy.ImportRows(table, rows, 1);
  EXPECT_EQ(std::get<std::string>(copy.Cell(0, 1)), "12345678901234567.25");
  auto row = table.Row(0);
  row.Set(1, 2.25);
  EXPECT_EQ(std::get<double>(table.Cell(0, 1)), 2.25);
  // Passing through null shows that the cell takes a new text with its scale, "0.10", after having
  // held a number and then nothing.
  row.Set(1, std::monostate{});
  row.Set(1, "0.10");
  EXPECT_EQ(std::get<std::string>(table.Cell(0, 1)), "0.10");
}

// Values a double or a DateTime cannot carry as the server wrote them: a
// real widened to a double, NaN and the infinities (which JSON has no
// number for), and dates without a calendar day. Each gives its text back,
// on the wire too, and still sorts and filters in its place.
TEST(DataTable, RealsNonFiniteNumbersAndDatesWithoutADayKeepTheirText) {
  DataTable table("T");
  table.Columns().Add("Name");
  table.Columns().Add("R", DataType::Single());
  table.Columns().Add("D", DataType::Double());
  table.Columns().Add("M", DataType::Decimal());
  table.Columns().Add("Day", DataType::DateTime());
  table.AddRow({"low", "3.14", "-Infinity", "-Infinity", "-infinity"});
  // The 0.5 is given as a number and not as text, so it is expected back on the wire as a JSON
  // number, unlike its neighbours.
  table.AddRow({"zero", "0.1", 0.5, "NaN", "0000-00-00"});
  table.AddRow({"day", "NaN", "NaN", "2.5", "2024-02-29"});
  table.AddRow({"high", "Infinity", "Infinity", "Infinity", "infinity"});
  table.AcceptChanges();
  struct Case {
    std::size_t Row, Column;
    Platform::Value Wire;
  };
  // The cell at row 2, column 4 is not listed, as 2024-02-29 is an ordinary date with no special
  // text to keep.
  const Case cases[] = {
      {0, 1, "3.14"},      {1, 1, "0.1"},      {2, 1, "NaN"},       {3, 1, "Infinity"},
      {0, 2, "-Infinity"}, {1, 2, 0.5},        {2, 2, "NaN"},       {3, 2, "Infinity"},
      {0, 3, "-Infinity"}, {1, 3, "NaN"},      {2, 3, "2.5"},       {3, 3, "Infinity"},
      {0, 4, "-infinity"}, {1, 4, "0000-00-00"}, {3, 4, "infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToWireValue(table.Cell(c.Row, c.Column)), c.Wire) << c.Row << "," << c.Column;
  // A NaN that was computed, and so never had a text, is written as the same word.
  EXPECT_EQ(ToWireValue(CellValue(std::nan(""))), "NaN");
  // The special dates sort around the real ones: -infinity first, then 0000-00-00, then
  // 2024-02-29, and infinity last.
  EXPECT_EQ(Names(table.Select("", "[Day] ASC")), (Names_{"low", "zero", "day", "high"}));
  EXPECT_EQ(Names(table.Select("[Day] > DATE('2000-01-01')")), (Names_{"day", "high"}));
  // NaN is not greater than 1, so the row "zero" is left out along with -Infinity, while Infinity
  // passes.
  EXPECT_EQ(Names(table.Select("[M] > 1")), (Names_{"day", "high"}));
  // Only the servers' own words: another text that is no date is refused.
  EXPECT_THROW(table.AddRow({"bad", 1.0, 1.0, 1.0, "0000-00-01"}), ArgumentError);
}

TEST(DataTable, RowStatesFollowAcceptChanges) {
  auto table = People();
  EXPECT_EQ(table->RowState(0), DataRowState::Unchanged);
  table->Row(0).Set("Age", int64_t{35});
  EXPECT_EQ(table->RowState(0), DataRowState::Modified);
  // The table starts with rows 0 to 5, so the added row is the row 6 looked at below.
  EXPECT_EQ(table->AddRow().State(), DataRowState::Added);
  // Accepting turns an Added row into an Unchanged one; the row itself stays.
  table->AcceptChanges();
  EXPECT_EQ(table->RowState(6), DataRowState::Unchanged);
}

TEST(DataTable, AddedColumnGivesExistingRowsNulls) {
  auto table = People();
  table->Columns().Add("Extra", DataType::Int64());
  // The six original columns have indexes 0 to 5, so 6 is the new one, read here in the last row.
  EXPECT_TRUE(table->Row(5).IsNull(6));
}

TEST(DataTable, TextFormIsInvariant) {
  EXPECT_EQ(TextForm(CellValue(0.1)), "0.1");
  EXPECT_EQ(TextForm(CellValue(-3.0)), "-3");
  EXPECT_EQ(TextForm(CellValue(int64_t{-12})), "-12");
  EXPECT_EQ(TextForm(CellValue(true)), "True");
  EXPECT_EQ(TextForm(CellValue(false)), "False");
  EXPECT_EQ(TextForm(CellValue(DateTime(2024, 1, 2, 3, 4, 5))), "2024-01-02 03:04:05");
  // Bytes are written as 0x followed by two upper-case hex digits each, so 1 keeps its leading
  // zero as 01.
  EXPECT_EQ(TextForm(CellValue(Bytes{1, 2, 3, 0xAB})), "0x010203AB");
  EXPECT_EQ(ToWireValue(CellValue(Bytes{})), "0x");
  EXPECT_EQ(TextForm(CellValue()), "");
  // The last argument counts units of 100 nanoseconds, so 1234567 becomes .1234567. The wire form
  // puts a T between date and time where TextForm puts a space.
  EXPECT_EQ(ToWireValue(CellValue(DateTime(2024, 1, 2, 3, 4, 5, 1234567))).get<std::string>(),
            "2024-01-02T03:04:05.1234567");
  EXPECT_TRUE(ToWireValue(CellValue()).is_null());
}

TEST(DateText, ParsesTheAcceptedFormsOnly) {
  const std::pair<const char*, const char*> accepted[] = {
      {"2024-03-01", "2024-03-01T00:00:00"},
      {"2024-03-01 13:45", "2024-03-01T13:45:00"},
      {"2024-03-01T13:45:59", "2024-03-01T13:45:59"},
      {"2024-03-01 13:45:59.5", "2024-03-01T13:45:59.5000000"},
      {"2024-03-01T13:45:59.1234567Z", "2024-03-01T13:45:59.1234567Z"},
      {"0001-01-01", "0001-01-01T00:00:00"},
  };
  // Comparing the ISO text shows what is filled in: a missing time reads as midnight, missing
  // seconds as 00, and a fraction of .5 is written with seven digits.
  for (const auto& [text, iso] : accepted) EXPECT_EQ(ParseDateText(text).ToIsoText(), iso) << text;
  // Among the refused forms are a month of one digit, a day the month does not have, hour 24, a
  // trailing letter, a point with no digits after it, eight fraction digits where seven are the
  // most, and year 0.
  for (const char* text : {"", "2024-3-01", "2024-02-30", "2024-01-01 24:00", "2024-01-01x", "2024-01-01 10:00:00.",
                           "2024-01-01 10:00:00.12345678", "0000-01-01"}) {
    EXPECT_THROW(ParseDateText(text), FormatError) << text;
  }
}

TEST(UnicodeText, FoldsSimplyAndComparesOrdinally) {
  // Folding maps one character to one character, so a capital ẞ becomes ß and not ss, and both Σ
  // and the final ς become σ.
  EXPECT_EQ(FoldCase("ÄRGER ẞ Σς K"), "ärger ß σσ k");
  EXPECT_EQ(CompareOrdinal("apple", "APPLE", true), 0);
  // Without folding the code points decide, and "A" (0x41) comes before "a" (0x61).
  EXPECT_LT(CompareOrdinal("APPLE", "apple", false), 0);
  // The underscore (0x5F) lies between the upper-case and the lower-case letters. It comes before
  // "a" (0x61), but would come after "A" (0x41) if folding went to upper case.
  EXPECT_LT(CompareOrdinal("_", "a", true), 0) << "folding goes to lower case";
  EXPECT_LT(CompareOrdinal("ab", "abc", true), 0);
}

// A filter or sort text, the table's case mode and the names selected.
struct SelectCase {
  const char* text;
  bool caseSensitive;
  Names_ expected;
};

TEST(DataTableSelect, FiltersFollowTheGrammarAndThreeValuedLogic) {
  // A comparison with null is neither true nor false, and NOT leaves it so: carl has no Age and is
  // missing from both [Age] <> 27 and NOT [Age] = 27. AND binds tighter than OR, so the case with
  // [Age] > 30 reads as bob, or Bob with an age above 30, and gives bob alone since Bob is 27. In
  // LIKE both % and * are wildcards, and brackets around a character make it literal: '[[]x[]]'
  // matches "[x]".
  const SelectCase cases[] = {
      {"", true, {"Anna", "bob", "Ärger", "carl", "Bob", "ärger"}},
      {"[Name] = 'bob'", true, {"bob"}},
      {"[Name] = 'bob'", false, {"bob", "Bob"}},
      {"[Name] = 'ÄRGER'", false, {"Ärger", "ärger"}},
      {"[Name] <> 'bob'", false, {"Anna", "Ärger", "carl", "ärger"}},
      {"[Name] > 'b'", true, {"bob", "Ärger", "carl", "ärger"}},
      {"[Age] >= 27", true, {"Anna", "bob", "Ärger", "Bob"}},
      {"[Age] < 27.5", true, {"bob", "Bob", "ärger"}},
      {"[Age] <> 27", true, {"Anna", "Ärger", "ärger"}},
      {"[Score] = 7.5", true, {"Anna", "carl"}},
      {"[Score] > -1e1", true, {"Anna", "bob", "Ärger", "carl", "Bob", "ärger"}},
      {"[Born] < DATE('1990-05-01')", true, {"Ärger"}},
      {"[Born] <= DATE('1990-05-01')", true, {"Anna", "Ärger"}},
      {"[Born] = DATE('1997-01-15 00:00:00')", true, {"bob", "Bob"}},
      {"[Age] IS NULL", true, {"carl"}},
      {"[Note] IS NOT NULL", true, {"Anna", "Ärger", "carl", "Bob", "ärger"}},
      {"NOT [Age] = 27", true, {"Anna", "Ärger", "ärger"}},
      {"NOT ([Age] = 27 OR [Age] IS NULL)", true, {"Anna", "Ärger", "ärger"}},
      {"[Note] = ''", true, {"ärger"}},
      {"[Note] = 'O''Brien'", true, {"Anna"}},
      {"[Note] LIKE 'O''%'", true, {"Anna"}},
      {"[Note] LIKE '50[%] off'", true, {"Ärger"}},
      {"[Note] LIKE '%[%]%'", true, {"Ärger"}},
      {"[Note] LIKE 'a[*]b'", true, {"carl"}},
      {"[Note] LIKE '[[]x[]]'", true, {"Bob"}},
      {"[Note] LIKE '%'", true, {"Anna", "Ärger", "carl", "Bob", "ärger"}},
      {"[Note] NOT LIKE '%o%'", true, {"Anna", "carl", "Bob", "ärger"}},
      {"[Name] LIKE 'B*'", true, {"Bob"}},
      {"[Name] LIKE 'b%'", false, {"bob", "Bob"}},
      {"[Name] like '%RGE%'", false, {"Ärger", "ärger"}},
      {"[Name] LIKE 'bo'", false, {}},
      {"TEXT([Age]) LIKE '%7'", true, {"bob", "Bob"}},
      {"TEXT([Score]) = '9.25'", true, {"bob"}},
      {"TEXT([Born]) LIKE '1997-%'", true, {"bob", "Bob"}},
      {"TEXT([Active]) = 'true'", false, {"Anna", "Ärger", "Bob"}},
      {"[Name] = 'bob' OR [Name] = 'Bob' AND [Age] > 30", true, {"bob"}},
      {"([Name] = 'bob' OR [Name] = 'Bob') AND [Score] > 5", true, {"bob"}},
      {"[Age] = 27 and not [Name] = 'bob' or [Age] = 19", true, {"Bob", "ärger"}},
  };
  for (const auto& c : cases) {
    // A new table for each case keeps the case mode and the remembered selection of one case away
    // from the next.
    auto table = People();
    table->SetCaseSensitive(c.caseSensitive);
    EXPECT_EQ(Names(table->Select(c.text)), c.expected) << c.text << (c.caseSensitive ? "" : " (ignoring case)");
  }
}

TEST(DataTableSelect, BadExpressionsAreClearErrors) {
  auto table = People();
  // The grammar wants a bracketed column on the left and a literal on the right, which is why a
  // bare Name, a column compared with a column, and a column standing alone are all refused. A
  // date literal that cannot be read counts as a syntax error too.
  const char* syntax[] = {"[Name]", "[Name] = ", "[Name = 'x'", "[Name] = 'x", "Name = 'x'", "[Name] == 'x'",
                          "[Name] = 'x' AND", "([Name] = 'x'", "[Name] LIKE 5", "[Name] NOT = 'x'",
                          "[Na\\me] = 'x'", "[Born] = DATE('yesterday')", "[Name] = 'x' ; DROP", "[Age] IS 5",
                          "[Age] = [Age]"};
  for (const char* filter : syntax) EXPECT_THROW(table->Select(filter), FormatError) << filter;
  // Brackets in a pattern quote a single character; they do not form a set, so two characters
  // between them are an error.
  EXPECT_THROW(table->Select("[Name] LIKE '[ab]'"), FormatError);
  EXPECT_THROW(table->Select("[Missing] = 'x'"), NotFound);
  EXPECT_THROW(table->Select("", "[Missing] ASC"), NotFound);
  // These parse, but the literal is of another kind than the column. Unlike AddRow, which turns
  // the text "42" into an integer, a filter converts nothing: [Age] = '27' is an error and not a
  // match. LIKE needs a text column, which TEXT can supply for other types.
  const char* kinds[] = {"[Name] = 5",          "[Age] = '27'",         "[Age] = DATE('2020-01-01')",
                         "[Born] = '2020-01-01'", "[Active] = 1",        "[Active] = 'True'",
                         "[Age] LIKE '2%'",      "[Born] LIKE '19%'"};
  for (const char* filter : kinds) EXPECT_THROW(table->Select(filter), ArgumentError) << filter;
  // Kinds are checked even when no row would be evaluated.
  DataTable empty("E");
  empty.Columns().Add("Age", DataType::Int32());
  EXPECT_THROW(empty.Select("[Age] = 'x'"), ArgumentError);
}

TEST(DataTableSelect, ColumnNamesWithBracketsAndBackslashesAreEscaped) {
  DataTable table("T");
  table.Columns().Add("a]b\\c");
  table.AddRow({"x"});
  table.AddRow({"y"});
  // After C++ has read the literal, the parser sees [a\]b\\c], where a backslash escapes the
  // closing bracket and the other backslash. That names the column a]b\c.
  auto rows = table.Select("[a\\]b\\\\c] = 'y'", "[a\\]b\\\\c] DESC");
  ASSERT_EQ(rows.Count(), 1u);
  // RowIndexes holds positions in the table and not in the selection: the one row found is the
  // second one added, index 1.
  EXPECT_EQ(rows.RowIndexes()[0], 1u);
}

TEST(DataTableSelect, SortsAreStableMultiKeyWithNullsFirst) {
  // Rows with equal keys keep their table order in both directions: bob (row 1) comes before Bob
  // (row 4), both aged 27, under ASC and under DESC. A second key settles such ties, so [Score]
  // ASC puts Bob (1.0) ahead of bob (9.25). Nulls count as lowest, so they come first in ASC and
  // last in DESC. False sorts below true.
  const SelectCase cases[] = {
      {"[Age] ASC", true, {"carl", "ärger", "bob", "Bob", "Anna", "Ärger"}},
      {"[Age] DESC", true, {"Ärger", "Anna", "bob", "Bob", "ärger", "carl"}},
      {"[Age]", true, {"carl", "ärger", "bob", "Bob", "Anna", "Ärger"}},
      {"[Age] asc, [Score] desc", true, {"carl", "ärger", "bob", "Bob", "Anna", "Ärger"}},
      {"[Age] ASC, [Score] ASC", true, {"carl", "ärger", "Bob", "bob", "Anna", "Ärger"}},
      {"[Score] DESC, [Name] ASC", true, {"ärger", "bob", "Anna", "carl", "Ärger", "Bob"}},
      {"[Name] ASC", true, {"Anna", "Bob", "bob", "carl", "Ärger", "ärger"}},
      {"[Name] ASC", false, {"Anna", "bob", "Bob", "carl", "Ärger", "ärger"}},
      {"[Name] DESC", false, {"Ärger", "ärger", "carl", "bob", "Bob", "Anna"}},
      {"[Born] ASC", true, {"carl", "Ärger", "Anna", "bob", "Bob", "ärger"}},
      {"[Active] DESC, [Name] ASC", true, {"Anna", "Bob", "Ärger", "bob", "ärger", "carl"}},
      {"[Note] ASC", true, {"bob", "ärger", "Ärger", "Anna", "Bob", "carl"}},
  };
  for (const auto& c : cases) {
    auto table = People();
    table->SetCaseSensitive(c.caseSensitive);
    EXPECT_EQ(Names(table->Select("", c.text)), c.expected) << c.text << (c.caseSensitive ? "" : " (ignoring case)");
  }
}

TEST(DataTableSelect, LongTextKeysBeyondTheSortPrefixStillOrder) {
  DataTable table("T");
  table.Columns().Add("S");
  // Four of the texts share their first eleven characters and are added out of order. A sort that
  // stopped inside the shared part would see ties and leave them as added, with "prefix-same-3"
  // first. The é sorts after the plain e, which puts "préfix" last.
  for (const char* s : {"prefix-same-3", "prefix-same-1", "PREFIX-SAME-2", "prefix-same", "préfix"}) table.AddRow({s});
  table.SetCaseSensitive(false);
  auto rows = table.Select("", "[S] ASC");
  Names_ got;
  for (std::size_t i = 0; i < rows.Count(); ++i) got.push_back(TextForm(rows[i][0]));
  EXPECT_EQ(got, (Names_{"prefix-same", "prefix-same-1", "PREFIX-SAME-2", "prefix-same-3", "préfix"}));
}

TEST(DataTableSelect, RemembersTheLastSelectionUntilTheTableChanges) {
  auto table = People();
  auto first = table->Select("[Age] > 20", "[Name] ASC");
  auto again = table->Select("[Age] > 20", "[Name] ASC");
  // The addresses are compared and not the contents, since a second run of the same query would
  // give equal contents as well.
  EXPECT_EQ(&first.RowIndexes(), &again.RowIndexes()) << "the same result is handed out again";
  table->SetCaseSensitive(false);
  auto folded = table->Select("[Age] > 20", "[Name] ASC");
  // The texts are the same as before, so the case mode alone makes the earlier result unusable.
  EXPECT_NE(&first.RowIndexes(), &folded.RowIndexes());
  table->Row(5).Set("Age", int64_t{50});
  auto changed = table->Select("[Age] > 20", "[Name] ASC");
  // Four people were over 20 at first: Anna, bob, Ärger and Bob. Raising the age of ärger from 19
  // to 50 makes five, while the first selection still reports its own four.
  EXPECT_EQ(changed.Count(), first.Count() + 1);
}

TEST(DataSet, HoldsUniquelyNamedTablesThatKnowTheirSet) {
  auto set = std::make_shared<DataSet>("S");
  auto a = std::make_shared<DataTable>("A");
  set->Add(a);
  EXPECT_EQ(a->OwningSet(), set);
  EXPECT_THROW(set->Add(std::make_shared<DataTable>("A")), ArgumentError);
  auto other = std::make_shared<DataSet>("O");
  // A table belongs to one set at a time, so a second set refuses it even though the name is free
  // there.
  EXPECT_THROW(other->Add(a), ArgumentError);
  auto b = std::make_shared<DataTable>("B");
  set->Add(b);
  // A rename is held to the same rule as Add: the new name must not be in use in the set.
  EXPECT_THROW(b->SetName("A"), ArgumentError);
  b->SetName("C");
  // The set finds the table under its new name, so a rename reaches the lookup as well as the
  // table.
  EXPECT_EQ(set->Find("C"), b.get());
  // This was the last owner of the set, which is destroyed here; the tables live on through their
  // own pointers.
  set.reset();
  EXPECT_EQ(a->OwningSet(), nullptr) << "a table does not keep its set alive";
}

TEST(DataTable, ImportRowsCopiesTypedCells) {
  auto source = People();
  DataTable copy("Copy");
  // The copy is given the same columns before the import, as ImportRows refuses a table whose
  // columns do not fit, shown at the end with a single column.
  for (const auto& column : source->Columns()) copy.Columns().Add(column->Name(), column->Type());
  // The rows arrive in the order listed and not in source order: carl (3) becomes row 0 and Anna
  // (0) row 1.
  const uint32_t rows[] = {3, 0};
  copy.ImportRows(*source, rows, 2);
  ASSERT_EQ(copy.RowCount(), 2u);
  EXPECT_EQ(TextForm(copy.Row(0)["Name"]), "carl");
  EXPECT_TRUE(copy.Row(0).IsNull(1));
  EXPECT_EQ(TextForm(copy.Row(1)["Note"]), "O'Brien");
  DataTable narrow("N");
  narrow.Columns().Add("Name");
  EXPECT_THROW(narrow.ImportRows(*source, rows, 2), ArgumentError);
}

}  // namespace

namespace {

// Copies the row indexes out of the selection, so the result can be compared with a plain vector
// after the selection is gone.
std::vector<std::size_t> Order(DataTable& table, const char* sort) {
  auto rows = table.Select("", sort);
  return {rows.RowIndexes().begin(), rows.RowIndexes().end()};
}

TEST(DataTableSelect, NumericSortKeysOrderSignsInfinitiesAndNaN) {
  DataTable table("T");
  table.Columns().Add("D", DataType::Double());
  table.Columns().Add("I", DataType::Int64());
  table.Columns().Add("U", DataType::UInt64());
  const double inf = std::numeric_limits<double>::infinity();
  const CellValue doubles[] = {3.5, -2.0, std::nan(""), -0.0, 0.0, -inf, inf, std::monostate{}};
  const CellValue ints[] = {int64_t{5}, int64_t{-7}, INT64_MIN, INT64_MAX, int64_t{0}, int64_t{-1}, int64_t{1},
                            std::monostate{}};
  const CellValue unsigneds[] = {uint64_t{0}, UINT64_MAX, uint64_t{5}, uint64_t{1} << 63, uint64_t{1},
                                 uint64_t{2}, uint64_t{3}, std::monostate{}};
  // Each list has eight entries, and the position in the list is the row index that the expected
  // orders below refer to.
  for (std::size_t i = 0; i < 8; ++i) table.AddRow({doubles[i], ints[i], unsigneds[i]});
  // Null (7) comes first, then NaN (2), then -inf (5) up to +inf (6). -0.0 (3) and 0.0 (4) are
  // equal, so they stay in table order here and in the descending sort too.
  EXPECT_EQ(Order(table, "[D] ASC"), (std::vector<std::size_t>{7, 2, 5, 1, 3, 4, 0, 6}));
  EXPECT_EQ(Order(table, "[D] DESC"), (std::vector<std::size_t>{6, 0, 3, 4, 1, 5, 2, 7}));
  EXPECT_EQ(Order(table, "[I] ASC"), (std::vector<std::size_t>{7, 2, 1, 5, 4, 6, 0, 3}));
  // 2^63 (row 3) must come right after the largest value. Read as a signed number it would be
  // negative and sort below 0.
  EXPECT_EQ(Order(table, "[U] DESC"), (std::vector<std::size_t>{1, 3, 2, 6, 5, 4, 0, 7}));
  // NaN equals nothing, not even in <>.
  EXPECT_EQ(table.Select("[D] <> 1").Count(), 6u);
  EXPECT_EQ(table.Select("[D] = 0").Count(), 2u);
  // The literal is 2^63 - 1, so both 2^63 and the largest value are above it. Rounded to a double
  // it would become 2^63, and the row holding exactly that would be lost.
  EXPECT_EQ(table.Select("[U] > 9223372036854775807").Count(), 2u);
  // The smallest Int64 is one below this literal. As doubles the two would be equal and no row
  // would be found.
  EXPECT_EQ(table.Select("[I] < -9223372036854775807").Count(), 1u);
}

TEST(DataTableSelect, LikeShapesWithAndWithoutCase) {
  DataTable table("T");
  table.Columns().Add("S");
  const char* values[] = {"abc", "ABC", "xabcx", "a-b-c", "ab", "\u212Aelvin", "kelvin", "straße", "STRASSE", ""};
  for (const char* value : values) table.AddRow({value});
  struct Case {
    const char* pattern;
    Names_ sensitive;
    Names_ ignoring;
  };
  // A wildcard can stand for no characters at all, so 'a%b%c' matches "abc". Ignoring case, the
  // Kelvin sign (U+212A) folds to k and is found by 'k%', while ß is not expanded, so '%ß%' does
  // not find "STRASSE".
  const Case cases[] = {
      {"abc", {"abc"}, {"abc", "ABC"}},
      {"ab%", {"abc", "ab"}, {"abc", "ABC", "ab"}},
      {"%bc", {"abc"}, {"abc", "ABC"}},
      {"%BC%", {"ABC"}, {"abc", "ABC", "xabcx"}},
      {"a%b%c", {"abc", "a-b-c"}, {"abc", "ABC", "a-b-c"}},
      {"k%", {"kelvin"}, {"\u212Aelvin", "kelvin"}},
      {"%ß%", {"straße"}, {"straße"}},
      {"%", {"abc", "ABC", "xabcx", "a-b-c", "ab", "\u212Aelvin", "kelvin", "straße", "STRASSE", ""},
       {"abc", "ABC", "xabcx", "a-b-c", "ab", "\u212Aelvin", "kelvin", "straße", "STRASSE", ""}},
      {"", {""}, {""}},
      // Two wildcards with an empty part between them.
      {"%%", {"abc", "ABC", "xabcx", "a-b-c", "ab", "\u212Aelvin", "kelvin", "straße", "STRASSE", ""},
       {"abc", "ABC", "xabcx", "a-b-c", "ab", "\u212Aelvin", "kelvin", "straße", "STRASSE", ""}},
      {"a%%c", {"abc", "a-b-c"}, {"abc", "ABC", "a-b-c"}},
  };
  for (const auto& c : cases) {
    for (const bool sensitive : {true, false}) {
      // Both modes run on the same table with the same filter text, so a selection remembered from
      // the first round must not be used in the second.
      table.SetCaseSensitive(sensitive);
      // The pattern is put between the quotes as it stands, so a new case with a single quote in
      // it would have to double it.
      auto rows = table.Select(std::string("[S] LIKE '") + c.pattern + "'");
      Names_ got;
      for (std::size_t i = 0; i < rows.Count(); ++i) got.push_back(TextForm(rows[i][0]));
      EXPECT_EQ(got, sensitive ? c.sensitive : c.ignoring) << c.pattern << (sensitive ? "" : " (ignoring case)");
    }
  }
}

}  // namespace
