// Paging and sizing of result tables, the filter and sort text of page
// requests, and the table helpers around them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Errors.h"
#include "toolkit/DataTableHelpers.h"
#include "toolkit/ToolkitColumn.h"

using namespace Platform;
using namespace QuarnLib;
using QuarnLib::Toolkit::DataTableHelpers;
using QuarnLib::Toolkit::ToolkitColumn;

namespace {

using Names = std::vector<std::string>;

// A table of `rows` rows with the columns N (integer 1..rows) and Label.
std::shared_ptr<DataTable> Numbers(int rows) {
  // N is a plain column, while AddColumn makes Label a ToolkitColumn with its own width and source
  // type. The test on copied column settings relies on having one of each kind.
  auto table = std::make_shared<DataTable>("Numbers");
  table->Columns().Add("N", DataType::Int32());
  DataTableHelpers::AddColumn(table->Columns(), "Label", 12, "Source");
  for (int i = 1; i <= rows; ++i) table->AddRow({int64_t{i}, "row " + std::to_string(i)});
  return table;
}

// Builds a request without filters or sorts, so the table's own row order decides what a page
// holds.
Bridge::TablePage Page(int32_t number, int32_t size) {
  Bridge::TablePage page;
  page.Name = "Numbers";
  page.PageNumber = number;
  page.PageSize = size;
  return page;
}

// Reads the first column in row order, so a comparison checks both which rows are present and how
// they are ordered.
std::vector<int64_t> Column0(const DataTable& table) {
  return DataTableHelpers::SelectColumnValues<int64_t>(table, table.Columns()[0].Name());
}

TEST(CopyPage, CutsPagesAndCountsThem) {
  struct Case {
    int rows;
    int32_t number;
    int32_t size;
    int32_t expectedCount;
    std::vector<int64_t> expectedRows;
  };
  // The page count is rows divided by size, rounded up: 10 rows of size 3 give 4 pages, and 9 rows
  // give 3. A page number or size of -1 asks for all rows as one page. Other numbers outside the
  // range, such as 0, -7 or one past the end, give no rows but still report the count. The two
  // cases with 2147483647 would overflow if the row offset or the rounding were computed in 32
  // bits.
  const Case cases[] = {
      {10, 1, 3, 4, {1, 2, 3}},
      {10, 4, 3, 4, {10}},
      {10, 5, 3, 4, {}},
      {9, 3, 3, 3, {7, 8, 9}},
      {9, 4, 3, 3, {}},
      {10, -1, 3, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {10, 2, -1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {0, -1, 3, 0, {}},
      {0, 1, 3, 0, {}},
      {10, 0, 3, 4, {}},
      {10, -7, 3, 4, {}},
      {10, 2147483647, 2147483647, 1, {}},
      {3, 1, 2147483647, 1, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    auto table = Numbers(c.rows);
    int32_t pageCount = 0;
    auto page = DataTableHelpers::CopyPage(*table, Page(c.number, c.size), pageCount);
    const std::string label = std::to_string(c.rows) + " rows, page " + std::to_string(c.number) + " of size " +
                              std::to_string(c.size);
    EXPECT_EQ(pageCount, c.expectedCount) << label;
    EXPECT_EQ(Column0(*page), c.expectedRows) << label;
    EXPECT_EQ(page->Columns().Count(), 2u) << label << ": an empty page still has every column";
    EXPECT_EQ(page->Name(), "Numbers");
  }
}

TEST(CopyPage, AllRowsOfAnEmptySelectionLeaveThePageCountAlone) {
  auto table = Numbers(5);
  auto request = Page(-1, 10);
  request.Filters.push_back({});
  request.Filters[0].ColumnName = "N";
  request.Filters[0].Operator = "Greater";
  request.Filters[0].Value = "99";
  // Starts at a value that shows whether it was written. When all rows are asked for and the
  // filter matches none, the caller's value stays, so callers have to initialise it themselves.
  int32_t pageCount = 7;
  DataTableHelpers::CopyPage(*table, request, pageCount);
  EXPECT_EQ(pageCount, 7);
}

TEST(CopyPage, RefusesPageSizesThatHoldNoRow) {
  auto table = Numbers(5);
  int32_t pageCount = 0;
  // Only sizes that could hold no row are refused, 0 and anything below -1 such as -2; -1 itself
  // means all rows.
  EXPECT_THROW(DataTableHelpers::CopyPage(*table, Page(1, 0), pageCount), ArgumentError);
  EXPECT_THROW(DataTableHelpers::CopyPage(*table, Page(1, -2), pageCount), ArgumentError);
  // A refused request leaves the caller's page count as it was.
  EXPECT_EQ(pageCount, 0);
  auto page = DataTableHelpers::CopyPage(*table, Page(-1, 0), pageCount);
  EXPECT_EQ(page->RowCount(), 5u) << "page -1 asks for all rows whatever the size";
}

TEST(CopyPage, CopiesColumnSettingsAndCommitsRows) {
  auto table = Numbers(4);
  // The caption is set after the column was made and differs from its name, so the page can only
  // show it if it was copied.
  table->Columns()[0].SetCaption("Number");
  int32_t pageCount = 0;
  auto page = DataTableHelpers::CopyPage(*table, Page(2, 2), pageCount);
  EXPECT_EQ(page->Columns()[0].Caption(), "Number");
  EXPECT_EQ(page->Columns()[0].Type(), DataType::Int32());
  // A plain column must stay plain in the copy; turning it into a ToolkitColumn would give it a
  // width and source type it never had.
  EXPECT_EQ(dynamic_cast<ToolkitColumn*>(&page->Columns()[0]), nullptr);
  auto* label = dynamic_cast<ToolkitColumn*>(&page->Columns()[1]);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Width, 12);
  EXPECT_EQ(label->SourceType, "Source");
  // The copied rows are committed, so the page does not look like a table with newly added rows
  // waiting to be saved.
  EXPECT_EQ(page->RowState(0), DataRowState::Unchanged);
  EXPECT_EQ(DataTableHelpers::SelectColumnValues<std::string>(*page, "Label"), (Names{"row 3", "row 4"}));
}

TEST(CopyPage, PagingThroughASortedResultReusesTheSelection) {
  auto table = Numbers(50);
  auto request = Page(1, 10);
  request.Sorts.push_back({});
  request.Sorts[0].ColumnName = "N";
  // False means descending, as the sort text "[N] DESC" further down confirms.
  request.Sorts[0].DirectionFlag = false;
  int32_t pageCount = 0;
  auto first = DataTableHelpers::CopyPage(*table, request, pageCount);
  // Keeps the address of the selection's row indexes, not their content. If the same address comes
  // back later, the table has reused its selection and has not filtered and sorted again for each
  // page.
  const auto* remembered = &table->Select(DataTableHelpers::BuildFilterText({}, table->Columns()),
                                          DataTableHelpers::BuildSortText(request.Sorts, table->Columns()))
                                .RowIndexes();
  request.PageNumber = 3;
  auto third = DataTableHelpers::CopyPage(*table, request, pageCount);
  EXPECT_EQ(Column0(*first).front(), 50);
  // Descending from 50, page 3 skips the 20 rows 50 to 31 and holds 30 to 21.
  EXPECT_EQ(Column0(*third), (std::vector<int64_t>{30, 29, 28, 27, 26, 25, 24, 23, 22, 21}));
  // The texts are written out here, so the line also pins what the builders produce: an empty
  // filter and a bracketed column name. A different spelling would select anew and give another
  // address.
  EXPECT_EQ(&table->Select("", "[N] DESC").RowIndexes(), remembered);
  EXPECT_EQ(pageCount, 5);
}

TEST(BuildResultTable, WidthsWithoutRowsComeFromCaptionAndColumn) {
  DataTable table("Empty");
  table.Columns().Add(std::make_shared<ToolkitColumn>("A", 30)).SetCaption("ab");
  table.Columns().Add("B").SetCaption("ab");
  table.Columns().Add("C").SetCaption("a caption of 25 chars ...");
  table.Columns().Add(std::make_shared<ToolkitColumn>("D", 3)).SetCaption("ÄÖÜäöüß");
  // Without rows the width is the larger of caption length and column width, where a plain column
  // counts as 20. A keeps its 30, B gets 20, C has a caption of 25, and D has a caption of 7
  // characters against a width of 3. The umlauts count as characters; counted in bytes, D would be
  // 14.
  auto result = DataTableHelpers::BuildResultTable(table, 1, 0);
  std::vector<int32_t> widths;
  for (const auto& column : result.Columns) widths.push_back(column.Width);
  EXPECT_EQ(widths, (std::vector<int32_t>{30, 20, 25, 7}));
  EXPECT_TRUE(result.Rows.empty());
}

TEST(BuildResultTable, WidthsWithRowsAreClampedValueWidths) {
  DataTable table("T");
  table.Columns().Add("Long");
  table.Columns().Add("Short").SetCaption("ab");
  table.Columns().Add("Nulls", DataType::Int32());
  table.Columns().Add("Wide").SetCaption(std::string(80, 'c'));
  table.Columns().Add("Unicode");
  table.Columns().Add("When", DataType::DateTime());
  // NULL or empty on every row: the caption's width keeps the column shown.
  table.Columns().Add("NULL on every row", DataType::Int32());
  table.Columns().Add("Empty on every row");
  table.AddRow({std::string(100, 'x'), "a", std::monostate{}, "w", "ÄÖÜäöüßÄ", DateTime(2024, 1, 2), std::monostate{},
                ""});
  table.AddRow({"y", "b", std::monostate{}, "w", "€", std::monostate{}, std::monostate{}, ""});
  auto result = DataTableHelpers::BuildResultTable(table, 2, 9);
  std::vector<int32_t> widths;
  for (const auto& column : result.Columns) widths.push_back(column.Width);
  // With rows, the longest value or caption counts, held between 5 and 75. 100 characters become
  // 75, "ab" over single letters becomes 5, and the caption of 80 becomes 75. "ÄÖÜäöüßÄ" counts as
  // 8 characters, and a date with time takes 19. The last two columns have nothing to show and
  // take their caption lengths, 17 and 18.
  EXPECT_EQ(widths, (std::vector<int32_t>{75, 5, 5, 75, 8, 19, 17, 18}));
  EXPECT_EQ(result.PageNumber, 2);
  EXPECT_EQ(result.PageCount, 9);
  EXPECT_EQ(*result.Name, "T");
}

TEST(BuildResultTable, ColumnsCarryKindNamesAndSourceTypes) {
  DataTable table("T");
  // Nullable types are classed by the type they wrap, and byte arrays fall under "Other" although
  // a single byte is a number.
  const std::pair<DataType, const char*> kinds[] = {
      {DataType::String(), "Text"},     {DataType::Int32(), "Number"},       {DataType::Decimal(), "Number"},
      {DataType::Byte(), "Number"},     {DataType::Double(), "Number"},      {DataType::Bytes(), "Other"},
      {DataType::Boolean(), "Flag"},    {DataType::DateTime(), "DateTime"},
      {DataType::Nullable(DataType::Int64()), "Number"},
      {DataType::Nullable(DataType::DateTime()), "DateTime"},
  };
  for (std::size_t i = 0; i < std::size(kinds); ++i) table.Columns().Add("c" + std::to_string(i), kinds[i].first);
  // The text as second argument picks the constructor for the source type; a number there would
  // set the width.
  table.Columns().Add(std::make_shared<ToolkitColumn>("own", "Hidden"));
  auto result = DataTableHelpers::BuildResultTable(table, 1, 1);
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    EXPECT_EQ(*result.Columns[i].TypeName, kinds[i].second) << kinds[i].first.Name();
    // Plain columns carry no source type of their own, so the result reports the default for shown
    // columns.
    EXPECT_EQ(*result.Columns[i].SourceType, ShownSourceType);
    EXPECT_EQ(result.Columns[i].Index, static_cast<int32_t>(i));
    EXPECT_EQ(*result.Columns[i].Caption, "c" + std::to_string(i));
  }
  EXPECT_EQ(*result.Columns.back().SourceType, "Hidden");
  const ToolkitColumn plain;
  EXPECT_EQ(plain.SourceType, ShownSourceType);
  EXPECT_EQ(plain.Width, 0);
  EXPECT_EQ(plain.Type(), DataType::String());
}

TEST(BuildResultTable, CellsHoldTheValuesByColumnIndex) {
  DataTable table("T");
  table.Columns().Add("S");
  table.Columns().Add("I", DataType::Int64());
  table.Columns().Add("D", DataType::DateTime());
  table.Columns().Add("B", DataType::Boolean());
  table.AddRow({"x", int64_t{-5}, DateTime(2024, 2, 3, 4, 5, 6), true});
  table.AddRow({std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{}});
  auto result = DataTableHelpers::BuildResultTable(table, 1, 1);
  // Stops the test here if it fails, because the lines below index into the rows.
  ASSERT_EQ(result.Rows.size(), 2u);
  EXPECT_EQ(result.Rows[1].Index, 1);
  const auto& cells = result.Rows[0].Cells;
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[2].ColumnIndex, 2);
  EXPECT_EQ(cells[0].Value(), "x");
  EXPECT_EQ(cells[1].Value(), -5);
  // Dates travel as text with a T between date and time and no fraction, while numbers and flags
  // keep their own JSON types.
  EXPECT_EQ(cells[2].Value(), "2024-02-03T04:05:06");
  EXPECT_EQ(cells[3].Value(), true);
  // A NULL becomes a JSON null, not an empty text or a zero.
  for (const auto& cell : result.Rows[1].Cells) EXPECT_TRUE(cell.Value().is_null());
}

TEST(DataTableHelpers, ClassifiesNumericTypes) {
  EXPECT_TRUE(DataTableHelpers::IsNumericType(DataType::Nullable(DataType::Int32())));
  EXPECT_TRUE(DataTableHelpers::IsNumericType(DataType::UInt64()));
  EXPECT_TRUE(DataTableHelpers::IsNumericType(DataType::Decimal()));
  EXPECT_FALSE(DataTableHelpers::IsNumericType(DataType::Nullable(DataType::DateTime())));
  EXPECT_FALSE(DataTableHelpers::IsNumericType(DataType::Boolean()));
  EXPECT_FALSE(DataTableHelpers::IsNumericType(DataType::Bytes()));
  // A missing type is allowed and counts as not numeric.
  EXPECT_FALSE(DataTableHelpers::IsNumericType(std::nullopt));
}

TEST(DataTableHelpers, BuildersAndProjections) {
  auto single = DataTableHelpers::ToSingleColumnTable({"a", int64_t{2}, std::monostate{}}, "Value", "The value");
  EXPECT_EQ(single->Columns()[0].Caption(), "The value");
  // The column holds text, so the number 2 comes back as "2". The optional element type is what
  // lets the NULL through.
  EXPECT_EQ(DataTableHelpers::SelectColumnValues<std::optional<std::string>>(*single, "Value"),
            (std::vector<std::optional<std::string>>{"a", "2", std::nullopt}));
  // A plain string cannot stand for the NULL in the third row, so the read fails instead of giving
  // an empty text.
  EXPECT_THROW(DataTableHelpers::SelectColumnValues<std::string>(*single, "Value"), InvalidCast);
  EXPECT_THROW(DataTableHelpers::SelectColumnValues<int32_t>(*single, "Value"), InvalidCast);
  EXPECT_THROW(DataTableHelpers::SelectColumnValues<std::string>(*single, "Missing"), NotFound);
  EXPECT_EQ(single->RowState(0), DataRowState::Unchanged);

  const std::vector<std::pair<std::string, std::string>> columns{{"K", "Key"}, {"V", "Value"}};
  // The third row is shorter than the column list; its missing cell becomes NULL, as the check on
  // rows[2] shows. A row with more cells than columns is refused.
  auto table = DataTableHelpers::ToTable({{"k1", "v1"}, {"k2", "v2"}, {"k3"}}, columns);
  EXPECT_EQ(table->Columns()[1].Caption(), "Value");
  // The values follow the order of the requested names, here V before K, and not the order in the
  // table.
  const auto rows = DataTableHelpers::SelectRowValues<CellValue>(*table, {"V", "K"});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<CellValue>{"v1", "k1"}));
  EXPECT_EQ(rows[2], (std::vector<CellValue>{std::monostate{}, "k3"}));
  EXPECT_NE(rows[0].data(), rows[1].data()) << "one independent array per row";
  EXPECT_THROW(DataTableHelpers::ToTable({{"1", "2", "3"}}, columns), ArgumentError);

  // Fewer captions than columns is allowed: the first ones are set and the remaining columns keep
  // theirs.
  DataTableHelpers::SetCaptions(*table, {"First"});
  EXPECT_EQ(table->Columns()[0].Caption(), "First");
  EXPECT_EQ(table->Columns()[1].Caption(), "Value");
  // The number of captions has to be checked before the first one is set, or the column would be
  // left with "A".
  EXPECT_THROW(DataTableHelpers::SetCaptions(*table, {"A", "B", "C"}), ArgumentError);
  EXPECT_EQ(table->Columns()[0].Caption(), "First") << "a refused call changes nothing";

  // The table itself joins the set and takes the new name; it is not copied, so the caller's
  // pointer sees both changes.
  auto set = DataTableHelpers::ToDataSet(table, "Result");
  EXPECT_EQ(table->Name(), "Result");
  EXPECT_EQ(table->OwningSet(), set);
  set->Add(single);
  EXPECT_EQ(DataTableHelpers::DescribeDataSet(*set), "Data set\nTable 1: 3 rows\nTable 2: 3 rows");
  EXPECT_EQ(DataTableHelpers::DescribeDataSet(DataSet("E")), "Data set: no tables");
}

TEST(DataTableHelpers, AddColumnVariantsMakeToolkitColumns) {
  DataTable table("T");
  // The type of the arguments picks the variant: a number gives the width, a text the source type.
  // What is left out gets a default: text as data type, 0 as width, DefaultSourceType as source
  // type.
  DataTableHelpers::AddColumn(table.Columns(), "A", DataType::Int32(), 9, "Src");
  DataTableHelpers::AddColumn(table.Columns(), "B", 7, "Src");
  DataTableHelpers::AddColumn(table.Columns(), "C", 6);
  DataTableHelpers::AddColumn(table.Columns(), "D", std::string("Src"));
  // A cast to a reference throws for a plain column, so these lines also check that the variants
  // make ToolkitColumns.
  const auto& a = dynamic_cast<ToolkitColumn&>(table.Columns()[0]);
  const auto& c = dynamic_cast<ToolkitColumn&>(table.Columns()[2]);
  const auto& d = dynamic_cast<ToolkitColumn&>(table.Columns()[3]);
  EXPECT_EQ(a.Type(), DataType::Int32());
  EXPECT_EQ(a.Width, 9);
  EXPECT_EQ(c.SourceType, Toolkit::DefaultSourceType);
  EXPECT_EQ(d.Width, 0);
  EXPECT_EQ(d.SourceType, "Src");
  EXPECT_EQ(d.Type(), DataType::String());
}

}  // namespace
