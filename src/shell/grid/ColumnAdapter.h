// Rows as a table: one full-width row per item, 35 points high, one cell per
// shown column of the model, a header row that stays on top while
// scrolling, and column widths measured from the model's column widths.
// Widths and cells are addressed by column Index, so columns that share a
// name (a join's two "id" columns) each keep their own; the widths are
// measured again whenever the model's columns change. UnpagedColumnAdapter
// never pages.
//
// A row (and the header) lays out only the columns near the screen: those
// the grid's visible width shows, and up to ColumnsBeyondScreen more on each
// side. Scrolling sideways lays the visible rows out again for the columns
// then near the screen, so the render lists what a user can scroll to
// nearby, and a row of 100,000 columns costs what its nearby columns cost.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "shell/lists/BaseListModel.h"
#include "shell/grid/GridAdapter.h"

namespace QuarnLib {

class GridFlowLayout;

class ColumnAdapter : public GridAdapter {
 public:
  static constexpr double RowHeight = 35;
  static constexpr double ImageWidth = 35;
  static constexpr size_t ColumnsBeyondScreen = 100;

  // A range of the measured columns, [First, End).
  struct ColumnWindow {
    size_t First = 0;
    size_t End = 0;
    friend bool operator==(const ColumnWindow&, const ColumnWindow&) = default;
  };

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
  // Lays out again the visible rows and header that were laid out for other
  // columns than those now near the screen.
  void VisibleAreaChanged(Platform::CollectionView& grid) override;

  // Measures the columns, unless the model's columns are still the ones
  // measured last.
  void InitializeColumns();
  // Column Index to width in points, for the measured columns that have
  // one; empty until initialised.
  std::map<int32_t, int> ColumnWidths() const;
  const std::optional<std::string>& RowImageName() const { return rowImageName_; }
  // The measured columns a row lays out for the grid's current scroll place.
  ColumnWindow Window() const;

 private:
  // The width of the measured column at `place` as the header and the rows
  // show it; none for a hidden column or one without a width (neither shows
  // it, so they stay aligned).
  std::optional<int> ShownWidth(size_t place) const;
  // Drops the views of columns the model no longer has from a reused cell.
  static void RemoveStaleColumns(Platform::View& content, const std::set<int>& tags);
  // The width of the detail icon and the row image column before the first
  // column, as the header has them.
  double LeadingWidth() const;

  // The columns the widths were measured for.
  std::vector<ResultColumn> measured_;
  // Their widths in points, in the same order (a wide table's 100,000
  // columns take 4 bytes each here); NoWidth for those that have none.
  static constexpr int NoWidth = -1;
  std::vector<int> widths_;
  // How many of them have a width: none until initialised.
  size_t widthCount_ = 0;
  // Where each measured column starts, from the first column's start (a
  // hidden column takes no room); one more entry ends the last.
  std::vector<double> starts_;
  // The columns each row or header view was last laid out for.
  std::unordered_map<const Platform::View*, ColumnWindow> laidOut_;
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
