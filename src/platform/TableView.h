// A table view: sections of rows from a data source, heights and the
// selection report from a delegate (both held strongly).
//
// A reload (or a resize) is answered in the layout phase, or by the first
// query that needs it, in this order: NumberOfSections; NumberOfRows per
// section; per section TitleForHeader then HeightForHeader (default 0, or
// 28 with a title); HeightForRow for every row (default 44); CellForRow for
// each visible row (in editing mode followed by CanMoveRow and
// EditingStyleForRow). Section footers are 0 high. On a reload every visible
// cell goes idle first, so the data source can get the same cell back, and
// the selection is cleared (rows selected again in CellForRow stay).
// Programmatic selection fires nothing. No data source or delegate call
// happens from inside one of their own callbacks: such work waits.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/IndexPath.h"
#include "platform/ScrollView.h"

namespace Platform {

class TableView;
class TableViewCell;

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual int NumberOfSections(TableView& table) { return (void)table, 1; }
  virtual int NumberOfRows(TableView& table, int section) = 0;
  // Must return a cell.
  virtual std::shared_ptr<TableViewCell> CellForRow(TableView& table, IndexPath path) = 0;
  virtual std::optional<std::string> TitleForHeader(TableView& table, int section) {
    return (void)table, (void)section, std::nullopt;
  }
  virtual bool CanMoveRow(TableView& table, IndexPath path) { return (void)table, (void)path, false; }
  virtual void MoveRow(TableView& table, IndexPath from, IndexPath to) { (void)table, (void)from, (void)to; }
};

class TableViewDelegate : public ScrollViewDelegate {
 public:
  virtual void DidSelectRow(TableView& table, IndexPath path) { (void)table, (void)path; }
  virtual void DidDeselectRow(TableView& table, IndexPath path) { (void)table, (void)path; }
  // None: the platform's default.
  virtual std::optional<double> HeightForHeader(TableView& table, int section) {
    return (void)table, (void)section, std::nullopt;
  }
  virtual std::optional<double> HeightForRow(TableView& table, IndexPath path) {
    return (void)table, (void)path, std::nullopt;
  }
  virtual CellEditingStyle EditingStyleForRow(TableView& table, IndexPath path) {
    return (void)table, (void)path, CellEditingStyle::Delete;
  }
};

class TableView : public ScrollView {
 public:
  TableView(const Rect& frame, TableViewStyle style);

  TableViewStyle Style() const { return style_; }
  const std::shared_ptr<TableViewDataSource>& DataSource() const { return Checked(dataSource_); }
  void SetDataSource(std::shared_ptr<TableViewDataSource> dataSource);
  const std::shared_ptr<TableViewDelegate>& Delegate() const { return Checked(delegate_); }
  void SetDelegate(std::shared_ptr<TableViewDelegate> delegate);

  void ReloadData();
  bool Editing() const { return Checked(editing_); }
  void SetEditing(bool editing, bool animated = false);
  bool AllowsSelection() const { return Checked(allowsSelection_); }
  void SetAllowsSelection(bool allows) { Store(allowsSelection_, allows); }
  bool AllowsMultipleSelectionDuringEditing() const { return Checked(multipleDuringEditing_); }
  void SetAllowsMultipleSelectionDuringEditing(bool allows) { Store(multipleDuringEditing_, allows); }

  // Fire nothing; the position scrolls like ScrollToRow.
  void SelectRow(IndexPath path, bool animated, TableScrollPosition position);
  void DeselectRow(IndexPath path, bool animated);
  std::optional<IndexPath> IndexPathForSelectedRow() const;
  std::vector<IndexPath> IndexPathsForSelectedRows() const;

  std::vector<IndexPath> IndexPathsForVisibleRows();
  std::vector<std::shared_ptr<TableViewCell>> VisibleCells();
  // The visible cell of the row, or none.
  std::shared_ptr<TableViewCell> CellForRow(IndexPath path);
  // Middle puts the row's centre at the bounds' centre; clamped. Fires
  // did-scroll when the offset changes.
  void ScrollToRow(IndexPath path, TableScrollPosition position, bool animated);
  int NumberOfSections();
  int NumberOfRows(int section);
  // The section's header title as the last reload answered it.
  std::optional<std::string> HeaderTitle(int section);
  Rect RectForRow(IndexPath path);
  Rect RectForHeader(int section);

  // An idle cell with that identifier, else none.
  std::shared_ptr<TableViewCell> DequeueReusableCell(const std::string& identifier);

  const std::shared_ptr<View>& TableFooterView() const { return Checked(footer_); }
  void SetTableFooterView(std::shared_ptr<View> view);
  const std::shared_ptr<View>& BackgroundView() const { return Checked(background_); }
  void SetBackgroundView(std::shared_ptr<View> view) { Store(background_, std::move(view)); }

  // The user ----------------------------------------------------------------
  // A tap on a row: outside editing the previously selected other rows are
  // deselected (DidDeselectRow), then the row is selected (DidSelectRow,
  // also on a re-tap); in editing with multiple selection the tap toggles.
  void UserSelectRow(IndexPath path);
  // A row move in editing mode: refused (false) unless CanMoveRow; else the
  // table moves the row itself and calls MoveRow, with no reload.
  bool UserMoveRow(IndexPath from, IndexPath to);

  void LayoutSubviews() override;

 protected:
  ScrollViewDelegate* ActiveScrollDelegate() const override { return delegate_.get(); }
  bool InCallback() const override { return callbacks_ > 0; }
  void BoundsDidChange(const Rect& oldBounds) override;
  void ReleaseReferences() override;

 private:
  struct Section {
    int Rows = 0;
    std::optional<std::string> Title;
    double HeaderHeight = 0;
    std::vector<double> RowHeights;
    double Top = 0;
  };

  // Runs what is pending (a reload, a resize, the visible rows) unless a
  // callback of this table is running.
  void AnswerPending();
  void Reload();
  void MeasureRows();
  void UpdateVisibleCells();
  void Idle(const std::shared_ptr<TableViewCell>& cell);
  void SetCellSelected(IndexPath path, bool selected);
  bool ValidPath(IndexPath path) const;
  Point OffsetFor(const Rect& row, TableScrollPosition position);

  TableViewStyle style_;
  std::shared_ptr<TableViewDataSource> dataSource_;
  std::shared_ptr<TableViewDelegate> delegate_;
  std::shared_ptr<View> footer_;
  std::shared_ptr<View> background_;
  bool editing_ = false;
  bool allowsSelection_ = true;
  bool multipleDuringEditing_ = false;
  bool needsReload_ = true;
  bool needsMeasure_ = false;
  bool needsVisible_ = false;
  int callbacks_ = 0;
  std::vector<Section> sections_;
  std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
  std::map<std::string, std::vector<std::shared_ptr<TableViewCell>>> idle_;
  std::set<IndexPath> selected_;
};

}  // namespace Platform
