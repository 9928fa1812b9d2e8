// Rows as a table: one full-width row per item, 35 points high, one cell per
// shown column of the model, a header row that stays on top while
// scrolling, and column widths measured from the model's column widths.
// Widths and cells are addressed by column Index, so columns that share a
// name (a join's two "id" columns) each keep their own; the widths are
// measured again whenever the model's columns change. UnpagedColumnAdapter
// never pages.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shell/lists/BaseListModel.h"
#include "shell/grid/GridAdapter.h"

namespace QuarnLib {

class GridFlowLayout;

class ColumnAdapter : public GridAdapter {
 public:
  static constexpr double RowHeight = 35;
  static constexpr double ImageWidth = 35;

  using GridAdapter::GridAdapter;

  int PageSize() override { return SettingsPageSize(); }
  void ResetItemSize() override;
  // The selected row in the accent colour; odd rows and even rows in the
  // theme's two row colours.
  Platform::ColorPtr GetRowColor(int row) override;
  std::shared_ptr<Platform::CollectionViewLayout> Layout() override;
  Platform::Size ItemSize() override;
  void BuildHeader(Platform::View& header) override;
  void BuildCell(Platform::View& content, int row) override;

  // Measures the columns, unless the model's columns are still the ones
  // measured last.
  void InitializeColumns();
  // Column Index to width in points; empty until initialised.
  const std::map<int32_t, int>& ColumnWidths() const { return columnWidths_; }
  const std::optional<std::string>& RowImageName() const { return rowImageName_; }

 private:
  // The width of a column the header and the rows show; none for a hidden
  // column or one without a width (neither shows it, so they stay aligned).
  std::optional<int> ShownWidth(const ResultColumn& column) const;
  // Drops the views of columns the model no longer has from a reused cell.
  static void RemoveStaleColumns(Platform::View& content, const std::set<int>& tags);

  std::map<int32_t, int> columnWidths_;
  // The columns the widths were measured for.
  std::vector<ResultColumn> measured_;
  std::optional<std::string> rowImageName_;
  std::shared_ptr<RowImageNameProvider> rowImageNames_;
  std::shared_ptr<RowImageProvider> rowImages_;
  ColumnFormatterMap formatters_;
  std::map<int, std::string> rowImageNameCache_;
  std::shared_ptr<GridFlowLayout> layout_;
};

class UnpagedColumnAdapter : public ColumnAdapter {
 public:
  using ColumnAdapter::ColumnAdapter;
  int PageSize() override { return -1; }
};

}  // namespace QuarnLib
