// Rows as a table: one full-width row per item, 35 points high, one cell per
// shown column of the model, a header row that stays on top while
// scrolling, and column widths measured from the model's column widths.
// UnpagedColumnAdapter never pages.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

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

  void InitializeColumns();
  // Column name to width in points; empty until initialised.
  const std::map<std::string, int>& ColumnWidths() const { return columnWidths_; }
  const std::optional<std::string>& RowImageName() const { return rowImageName_; }

 private:
  std::map<std::string, int> columnWidths_;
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
