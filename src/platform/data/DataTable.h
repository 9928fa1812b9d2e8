// The in-memory table facility: tables with named, typed and captioned
// columns, rows, data sets of tables, and Select with a filter expression and
// a sort text (FilterExpression.h, SortExpression.h), optionally ignoring
// case. It sits in the platform layer because both the bridge protocol (the
// in-process dispatcher classifies and pages result tables) and the toolkit
// (paging, sizing, folder listings) build on it, and the platform is the one
// layer both depend on.
//
// Cells are stored column-wise in typed vectors (ColumnStorage.h): filters
// run one tight loop per predicate, sorts order an index vector over typed
// keys, and a page copies only its own rows. Select remembers its last
// result, so paging through one sorted result does not sort again; any
// change to the table forgets it.
//
// Reading a table from several threads at once is safe (Select included);
// changing it while another thread reads it is not.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/data/CellValue.h"
#include "platform/data/DataColumnCollection.h"
#include "platform/data/DataRow.h"
#include "platform/data/RowSelection.h"

namespace Platform {

class DataSet;

class DataTable : public Object {
 public:
  explicit DataTable(std::string name = {});
  ~DataTable() override;
  DataTable(const DataTable&) = delete;
  DataTable& operator=(const DataTable&) = delete;

  const std::string& Name() const { return name_; }
  // ArgumentError when the table's data set holds another table of that name.
  void SetName(std::string name);

  DataColumnCollection& Columns() { return columns_; }
  const DataColumnCollection& Columns() const { return columns_; }

  std::size_t RowCount() const { return rowStates_.size(); }
  // ArgumentError for an index out of range.
  DataRow Row(std::size_t index);
  // One cell; ArgumentError for a row or column out of range.
  CellValue Cell(std::size_t row, std::size_t column) const;
  // Appends a row of nulls.
  DataRow AddRow();
  // Appends a row filled from the first column on; ArgumentError for more
  // values than columns or a value that does not fit (nothing is added).
  DataRow AddRow(const std::vector<CellValue>& values);
  // Appends copies of the given rows of `source`, whose columns must have the
  // same count and types as this table's (ArgumentError otherwise).
  void ImportRows(const DataTable& source, const uint32_t* rows, std::size_t count);

  // Whether text comparisons in Select respect letter case (default true).
  bool CaseSensitive() const { return caseSensitive_.load(); }
  void SetCaseSensitive(bool value) { caseSensitive_.store(value); }

  // The rows for which the filter holds, in sort order (natural order for an
  // empty sort text). FormatError for text outside the grammar, NotFound for
  // an unknown column, ArgumentError for a literal that does not fit.
  RowSelection Select(std::string_view filter = {}, std::string_view sort = {});

  DataRowState RowState(std::size_t index) const;
  // Commits every row as unchanged.
  void AcceptChanges();

  // The data set holding this table, or null (also once the set is gone).
  std::shared_ptr<DataSet> OwningSet() const { return set_.lock(); }

 private:
  friend class DataColumnCollection;
  friend class DataRow;
  friend class DataSet;

  struct CachedSelection {
    std::string Filter;
    std::string Sort;
    bool CaseSensitive;
    uint64_t Version;
    std::shared_ptr<const std::vector<uint32_t>> Rows;
  };

  // Every change calls this: it forgets the remembered selection.
  void Changed() { ++version_; }
  void CheckRow(std::size_t index) const;
  void MarkModified(std::size_t index);

  std::string name_;
  DataColumnCollection columns_;
  std::vector<uint8_t> rowStates_;
  std::atomic<bool> caseSensitive_{true};
  std::atomic<uint64_t> version_{0};
  std::weak_ptr<DataSet> set_;
  mutable std::mutex cacheMutex_;
  std::optional<CachedSelection> cache_;
};

}  // namespace Platform
