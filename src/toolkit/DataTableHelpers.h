// Helpers over the in-memory tables: the bridge's query paging (CopyPage cuts
// the requested page out of a filtered and sorted table, BuildResultTable
// turns it into the wire table with display widths), the filter and sort text
// built from page requests, type classification, column helpers, table
// builders, projections and a one-line description of a data set.
//
// The filter and sort texts are built from values that arrive over the wire,
// so nothing goes in unchecked: columns are looked up (by name, then by
// caption) and written bracketed and escaped; numbers must be numeric
// literals, dates dates; only AND and OR join; pattern values match their
// wildcard characters literally. Every bad condition is an ArgumentError (or
// NotFound for an unknown column) naming what is wrong.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include "records/ColumnKind.h"
#include "records/FilterCondition.h"
#include "records/bridge/ResultTable.h"
#include "records/bridge/SortCondition.h"
#include "records/bridge/TablePage.h"
#include "platform/Errors.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataTable.h"

namespace QuarnLib::Toolkit {

struct DataTableHelpers {
  // The twelve operator texts a filter condition may carry.
  struct Operators {
    static constexpr const char* Equal = "Equal";
    static constexpr const char* NotEqual = "NotEqual";
    static constexpr const char* Greater = "Greater";
    static constexpr const char* GreaterOrEqual = "GreaterOrEqual";
    static constexpr const char* Less = "Less";
    static constexpr const char* LessOrEqual = "LessOrEqual";
    static constexpr const char* StartsWith = "StartsWith";
    static constexpr const char* NotStartsWith = "NotStartsWith";
    static constexpr const char* Contains = "Contains";
    static constexpr const char* NotContains = "NotContains";
    static constexpr const char* IsNull = "IsNull";
    static constexpr const char* IsNotNull = "IsNotNull";
  };
  // The two joiners (matched ignoring case).
  static constexpr const char* AndJoiner = "AND";
  static constexpr const char* OrJoiner = "OR";

  // Paging and sizing.

  // Selects the table's rows with the page's filters and sorts (ignoring
  // case) and copies the requested page into a new table with the same
  // columns. pageCount becomes the number of pages at the page size; with
  // PageNumber or PageSize -1 every selected row is copied and pageCount
  // becomes 1 (left alone when no row is selected). A page number below 1 or
  // beyond the last page gives an empty table. ArgumentError for a page size
  // of 0 or below -1.
  static std::shared_ptr<Platform::DataTable> CopyPage(Platform::DataTable& table, const Bridge::TablePage& page,
                                                       int32_t& pageCount);
  // The narrowest and widest display width (in code points) a column with
  // rows gets.
  static constexpr int32_t MinimumColumnWidth = 5;
  static constexpr int32_t MaximumColumnWidth = 75;
  // The wire table of a page: columns with kind names, source types and
  // display widths in code points (5..75 from the caption and the values when
  // there are rows, so a column that is NULL on every row keeps its caption's
  // width; from the caption and the column's own width when there are none),
  // and one row of cells per table row.
  static Bridge::ResultTable BuildResultTable(const Platform::DataTable& pageTable, int32_t pageNumber,
                                              int32_t pageCount);

  // Type classification.
  static ColumnKind GetColumnKind(Platform::DataType type);
  static bool IsNumericType(std::optional<Platform::DataType> type);

  // Column helpers: each adds one ToolkitColumn.
  static void AddColumn(Platform::DataColumnCollection& columns, std::string name, Platform::DataType type,
                        int32_t width, std::string sourceType);
  static void AddColumn(Platform::DataColumnCollection& columns, std::string name, int32_t width,
                        std::string sourceType);
  static void AddColumn(Platform::DataColumnCollection& columns, std::string name, int32_t width);
  static void AddColumn(Platform::DataColumnCollection& columns, std::string name, std::string sourceType);
  // Sets the captions of the first columns in order; ArgumentError (before
  // any change) for more captions than columns.
  static void SetCaptions(Platform::DataTable& table, const std::vector<std::string>& captions);

  // Table builders; the rows of the new tables are committed.
  static std::shared_ptr<Platform::DataTable> ToSingleColumnTable(const std::vector<Platform::CellValue>& values,
                                                                  const std::string& columnName,
                                                                  const std::string& caption);
  // One text column per (name, caption) entry, in order; works for any
  // ordered collection of pairs, such as an ordered dictionary.
  template <class Columns>
  static std::shared_ptr<Platform::DataTable> ToTable(const std::vector<std::vector<Platform::CellValue>>& rows,
                                                      const Columns& columns);
  static std::shared_ptr<Platform::DataSet> ToDataSet(const std::shared_ptr<Platform::DataTable>& table,
                                                      const std::string& name);

  // Projections: InvalidCast when a value is not a T (null only fits
  // std::optional<...> and CellValue); NotFound for an unknown column.
  template <class T>
  static std::vector<T> SelectColumnValues(const Platform::DataTable& table, const std::string& columnName);
  template <class T>
  static std::vector<std::vector<T>> SelectRowValues(const Platform::DataTable& table,
                                                     const std::vector<std::string>& columnNames);

  static std::string DescribeDataSet(const Platform::DataSet& dataSet);

  // Sort and filter text.

  // "[a] ASC, [b] DESC"; empty for no conditions.
  static std::string BuildSortText(const std::vector<Bridge::SortCondition>& sorts,
                                   const Platform::DataColumnCollection& columns);
  // The clauses joined in list order by the later conditions' joiners (AND
  // binds before OR); empty for no conditions.
  static std::string BuildFilterText(const std::vector<FilterCondition>& filters,
                                     const Platform::DataColumnCollection& columns);
  // One clause on the named column (which is bracketed and escaped here).
  static std::string BuildFilterClause(const std::string& columnName, ColumnKind kind,
                                       const std::optional<std::string>& operatorText,
                                       const std::optional<std::string>& value);
  // The column a condition names: the column of that name, else the first
  // whose caption it is. NotFound when there is none.
  static const Platform::DataColumn& ResolveColumn(const Platform::DataColumnCollection& columns,
                                                   const std::optional<std::string>& nameOrCaption);

  // The typed view of a cell used by the projections.
  template <class T>
  static T CastCell(const Platform::CellValue& value);
};

// ---- templates ----

namespace Detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace Detail

template <class Columns>
std::shared_ptr<Platform::DataTable> DataTableHelpers::ToTable(
    const std::vector<std::vector<Platform::CellValue>>& rows, const Columns& columns) {
  auto table = std::make_shared<Platform::DataTable>();
  for (const auto& [name, caption] : columns) {
    table->Columns().Add(std::string(name)).SetCaption(std::string(caption));
  }
  for (const auto& row : rows) table->AddRow(row);
  table->AcceptChanges();
  return table;
}

template <class T>
T DataTableHelpers::CastCell(const Platform::CellValue& value) {
  if constexpr (std::is_same_v<T, Platform::CellValue>) {
    return value;
  } else if constexpr (Detail::IsOptional<T>::value) {
    if (Platform::IsNull(value)) return std::nullopt;
    return CastCell<typename T::value_type>(value);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    const auto* v = std::get_if<int64_t>(&value);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) {
      throw Platform::InvalidCast(std::string("a ") + Platform::CellKindName(value) + " value is not a 32-bit integer");
    }
    return static_cast<int32_t>(*v);
  } else {
    const auto* v = std::get_if<T>(&value);
    if (!v) {
      throw Platform::InvalidCast(std::string("a ") + Platform::CellKindName(value) + " value is not the type asked for");
    }
    return *v;
  }
}

template <class T>
std::vector<T> DataTableHelpers::SelectColumnValues(const Platform::DataTable& table, const std::string& columnName) {
  const int column = table.Columns().Get(columnName).Ordinal();
  std::vector<T> values;
  values.reserve(table.RowCount());
  for (std::size_t i = 0; i < table.RowCount(); ++i) values.push_back(CastCell<T>(table.Cell(i, static_cast<std::size_t>(column))));
  return values;
}

template <class T>
std::vector<std::vector<T>> DataTableHelpers::SelectRowValues(const Platform::DataTable& table,
                                                              const std::vector<std::string>& columnNames) {
  std::vector<int> columns;
  for (const auto& name : columnNames) columns.push_back(table.Columns().Get(name).Ordinal());
  std::vector<std::vector<T>> rows;
  rows.reserve(table.RowCount());
  for (std::size_t i = 0; i < table.RowCount(); ++i) {
    std::vector<T> values;
    values.reserve(columns.size());
    for (int column : columns) values.push_back(CastCell<T>(table.Cell(i, static_cast<std::size_t>(column))));
    rows.push_back(std::move(values));
  }
  return rows;
}

}  // namespace QuarnLib::Toolkit
