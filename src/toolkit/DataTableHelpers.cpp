/*
 * Cuts a requested page out of an in-memory table and measures it for display, next to small
 * helpers that add columns, wrap tables and describe data sets. CopyPage turns the page's
 * conditions into filter and sort text, selects the matching rows and copies the wanted slice;
 * BuildResultTable can then read that copy into wire columns and rows. ToolkitColumn carries
 * display facts such as width and source type between the two steps. GetColumnKind decides both
 * the kind name sent out and the filter clauses a column accepts.
 */
#include "toolkit/DataTableHelpers.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/TextRange.h"
#include "toolkit/ToolkitColumn.h"

namespace QuarnLib::Toolkit {

using Platform::DataColumn;
using Platform::DataTable;
using Platform::DataType;
using Platform::TypeCode;

namespace {

// Texts of DescribeDataSet.
constexpr const char* DescribeLead = "Data set";
constexpr const char* DescribeEmpty = ": no tables";
constexpr const char* DescribeLine = "\nTable {}: {} rows";

// Width bounds of a column with rows, and the minimum of a plain column
// without rows.
constexpr int32_t MinimumWidth = DataTableHelpers::MinimumColumnWidth;
constexpr int32_t MaximumWidth = DataTableHelpers::MaximumColumnWidth;
// Stands in for the width a plain DataColumn does not carry; a ToolkitColumn brings its own.
constexpr int32_t PlainColumnWidth = 20;
// "yyyy-MM-dd": a date column's values are shown without their time.
constexpr std::size_t DateOnlyWidth = 10;

// Length in code points, capped before the cast so that a huge text cannot turn into a negative
// width.
int32_t TextWidth(std::string_view text) {
  return static_cast<int32_t>(std::min<std::size_t>(Platform::Utf8::Length(text), INT32_MAX));
}

// Rebuilds a column for the page copy in its own class. BuildResultTable finds width, source type,
// DateOnly and Bits through a dynamic_cast, so a ToolkitColumn copied as a plain DataColumn would
// lose them all. A new field on ToolkitColumn that the page needs must be added here too.
std::shared_ptr<DataColumn> CopyColumn(const DataColumn& source) {
  std::shared_ptr<DataColumn> copy;
  if (const auto* toolkit = dynamic_cast<const ToolkitColumn*>(&source)) {
    auto column = std::make_shared<ToolkitColumn>(source.Name(), source.Type(), toolkit->Width, toolkit->SourceType);
    column->DateOnly = toolkit->DateOnly;
    column->Bits = toolkit->Bits;
    copy = column;
  } else {
    copy = std::make_shared<DataColumn>(source.Name(), source.Type());
  }
  copy->SetCaption(source.Caption());
  return copy;
}

}  // namespace

std::shared_ptr<DataTable> DataTableHelpers::CopyPage(DataTable& table, const Bridge::TablePage& page,
                                                      int32_t& pageCount) {
  const bool allRows = page.PageNumber == -1 || page.PageSize == -1;
  // Also keeps the division by the page size below from ever seeing zero.
  if (!allRows && page.PageSize < 1) {
    throw Platform::ArgumentError(fmt::format(
        "page size {} of table '{}': a page holds at least one row (-1 asks for all rows)", page.PageSize,
        table.Name()));
  }
  // Both texts are built before the table is touched, so a bad condition throws while the table's
  // case setting is still unchanged. The setting made after them stays on the caller's table.
  const std::string filter = BuildFilterText(page.Filters, table.Columns());
  const std::string sort = BuildSortText(page.Sorts, table.Columns());
  table.SetCaseSensitive(false);
  const Platform::RowSelection selected = table.Select(filter, sort);

  auto copy = std::make_shared<DataTable>(table.Name());
  for (const auto& column : table.Columns()) copy->Columns().Add(CopyColumn(*column));

  const auto& rows = selected.RowIndexes();
  const int64_t count = static_cast<int64_t>(rows.size());
  if (allRows) {
    copy->ImportRows(table, rows.data(), rows.size());
    if (count > 0) pageCount = 1;
  } else {
    const int64_t size = page.PageSize;
    // Rounds up in 64 bits, so the sum cannot overflow: 45 rows at size 20 give (45 + 19) / 20 = 3
    // pages. No selected rows give 0 pages, and then no page number passes the range test below.
    const int64_t pages = (count + size - 1) / size;
    pageCount = static_cast<int32_t>(std::min<int64_t>(pages, std::numeric_limits<int32_t>::max()));
    if (page.PageNumber >= 1 && page.PageNumber <= pages) {
      const int64_t start = (int64_t{page.PageNumber} - 1) * size;
      // The last page may be short: page 3 of 45 rows at size 20 starts at 40 and ends at min(60,
      // 45) = 45, so 5 rows are copied.
      const int64_t end = std::min(start + size, count);
      copy->ImportRows(table, rows.data() + start, static_cast<std::size_t>(end - start));
    }
  }
  copy->AcceptChanges();
  return copy;
}

// Works in two passes: the first describes the columns and gives each a starting width, the second
// writes the cells and widens the columns as it meets longer values. The page number and count are
// passed through as given.
Bridge::ResultTable DataTableHelpers::BuildResultTable(const DataTable& pageTable, int32_t pageNumber,
                                                       int32_t pageCount) {
  Bridge::ResultTable result;
  result.Name = pageTable.Name();
  result.PageNumber = pageNumber;
  result.PageCount = pageCount;
  const std::size_t rowCount = pageTable.RowCount();
  const auto& columns = pageTable.Columns();
  result.Columns.reserve(columns.Count());
  // Runs parallel to result.Columns, so the row loop need not repeat the cast for each cell.
  std::vector<bool> dateOnlyColumns;
  for (std::size_t n = 0; n < columns.Count(); ++n) {
    const DataColumn& column = columns[n];
    const auto* toolkit = dynamic_cast<const ToolkitColumn*>(&column);
    ResultColumn wire;
    wire.Index = static_cast<int32_t>(n);
    wire.Name = column.Name();
    wire.Caption = column.Caption();
    const ColumnKind kind = GetColumnKind(column.Type());
    // The flag counts only on a date-and-time column, as Bits does only on a text column; on other
    // kinds both are ignored and the plain kind name is sent.
    const bool dateOnly = kind == ColumnKind::DateTime && toolkit && toolkit->DateOnly;
    const bool bits = kind == ColumnKind::Text && toolkit && toolkit->Bits;
    dateOnlyColumns.push_back(dateOnly);
    wire.TypeName = ColumnKindName(dateOnly ? ColumnKind::Date : bits ? ColumnKind::Bits : kind);
    wire.SourceType = toolkit ? toolkit->SourceType : DefaultSourceType;
    const int32_t captionWidth = TextWidth(column.Caption());
    if (rowCount == 0) {
      // With no values to measure, the wider of caption and preset width wins, and the upper bound
      // is not applied here: a caption of 8 on a plain column gives 20, one of 90 gives 90.
      wire.Width = std::max(captionWidth, toolkit ? toolkit->Width : PlainColumnWidth);
    } else {
      // The caption's width to start with: a column that is NULL on every
      // row would otherwise keep width 0 and vanish with its header.
      wire.Width = std::clamp(captionWidth, MinimumWidth, MaximumWidth);
    }
    result.Columns.push_back(std::move(wire));
  }

  result.Rows.reserve(rowCount);
  for (std::size_t r = 0; r < rowCount; ++r) {
    Bridge::ResultRow wireRow;
    wireRow.Index = static_cast<int32_t>(r);
    wireRow.Cells.reserve(result.Columns.size());
    for (std::size_t n = 0; n < result.Columns.size(); ++n) {
      ResultColumn& wire = result.Columns[n];
      const Platform::CellValue value = pageTable.Cell(r, n);
      if (!Platform::IsNull(value)) {
        const int32_t shown = dateOnlyColumns[n] ? static_cast<int32_t>(DateOnlyWidth) : TextWidth(Platform::TextForm(value));
        // Widths only grow from the caption's start value and stop at the maximum: a caption of 3
        // starts at 5, a value of 12 makes it 12, a value of 200 makes it 75.
        wire.Width = std::max(wire.Width, std::min(shown, MaximumWidth));
      }
      // Null cells are added as well, so each row has one cell per column.
      wireRow.Cells.emplace_back(wire.Index, Platform::ToWireValue(value));
    }
    result.Rows.push_back(std::move(wireRow));
  }
  return result;
}

// Kinds matter beyond display: BuildFilterClause accepts only null tests for Flag and Other, so
// moving a type to another kind changes which filters work on it.
ColumnKind DataTableHelpers::GetColumnKind(DataType type) {
  // Columns hold nulls anyway, so a nullable wrapper counts as its value type.
  const DataType underlying = type.Underlying();
  if (underlying == DataType::DateTime()) return ColumnKind::DateTime;
  if (underlying == DataType::String()) return ColumnKind::Text;
  if (underlying == DataType::Boolean()) return ColumnKind::Flag;
  if (IsNumericType(type)) return ColumnKind::Number;
  return ColumnKind::Other;
}

// True for the type codes from SByte through Decimal, which relies on the order of that
// enumeration. A nullable wrapper has the code Object and is judged by the type it wraps; an
// absent type is not numeric.
bool DataTableHelpers::IsNumericType(std::optional<DataType> type) {
  if (!type) return false;
  const TypeCode code = type->Code();
  if (code != TypeCode::Object) return code >= TypeCode::SByte && code <= TypeCode::Decimal;
  return type->IsNullableWrapper() && IsNumericType(type->Underlying());
}

void DataTableHelpers::AddColumn(Platform::DataColumnCollection& columns, std::string name, DataType type,
                                 int32_t width, std::string sourceType) {
  columns.Add(std::make_shared<ToolkitColumn>(std::move(name), type, width, std::move(sourceType)));
}

void DataTableHelpers::AddColumn(Platform::DataColumnCollection& columns, std::string name, int32_t width,
                                 std::string sourceType) {
  columns.Add(std::make_shared<ToolkitColumn>(std::move(name), width, std::move(sourceType)));
}

void DataTableHelpers::AddColumn(Platform::DataColumnCollection& columns, std::string name, int32_t width) {
  columns.Add(std::make_shared<ToolkitColumn>(std::move(name), width));
}

// Passes 0 as the width, leaving the column without a preset one.
void DataTableHelpers::AddColumn(Platform::DataColumnCollection& columns, std::string name, std::string sourceType) {
  columns.Add(std::make_shared<ToolkitColumn>(std::move(name), 0, std::move(sourceType)));
}

void DataTableHelpers::SetCaptions(DataTable& table, const std::vector<std::string>& captions) {
  if (captions.size() > table.Columns().Count()) {
    throw Platform::ArgumentError(fmt::format("{} captions for the {} columns of table '{}'", captions.size(),
                                              table.Columns().Count(), table.Name()));
  }
  // Columns beyond the last given caption keep the one they have.
  for (std::size_t i = 0; i < captions.size(); ++i) table.Columns()[i].SetCaption(captions[i]);
}

std::shared_ptr<DataTable> DataTableHelpers::ToSingleColumnTable(const std::vector<Platform::CellValue>& values,
                                                                 const std::string& columnName,
                                                                 const std::string& caption) {
  auto table = std::make_shared<DataTable>();
  table->Columns().Add(columnName).SetCaption(caption);
  for (const auto& value : values) table->AddRow({value});
  table->AcceptChanges();
  return table;
}

// The rename acts on the caller's own table, not on a copy, so its earlier name is gone
// afterwards.
std::shared_ptr<Platform::DataSet> DataTableHelpers::ToDataSet(const std::shared_ptr<DataTable>& table,
                                                               const std::string& name) {
  auto set = std::make_shared<Platform::DataSet>(name);
  table->SetName(name);
  set->Add(table);
  return set;
}

// Tables are numbered from 1 by position, not named: two tables of 3 and 0 rows give "Data set",
// then "Table 1: 3 rows" and "Table 2: 0 rows" on lines of their own.
std::string DataTableHelpers::DescribeDataSet(const Platform::DataSet& dataSet) {
  std::string text = DescribeLead;
  if (dataSet.Tables().empty()) return text + DescribeEmpty;
  int number = 1;
  for (const auto& table : dataSet.Tables()) text += fmt::format(DescribeLine, number++, table->RowCount());
  return text;
}

}  // namespace QuarnLib::Toolkit
