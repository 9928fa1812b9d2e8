// A list screen that shows its model's rows in a collection-view grid laid
// out by a grid adapter, with a search bar that filters the rows, a page
// picker for paged results, row selection, and detail screens for a row. It
// owns the load cycle of its rows. Its views come from the concrete screen
// (normally MainGridScreenController).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/forms/KeyboardNavigationOwner.h"
#include "shell/screens/BaseScreenController.h"

namespace Platform {
class Label;
class LayoutConstraint;
class SearchBar;
class View;
}  // namespace Platform

namespace QuarnLib {

struct ExecutionResult;
class GridAdapter;
class GridView;
class HorizontalPickerView;
class KeyBoardNagivator;

class GridScreenController : public BaseScreenController, public KeyboardNavigationOwner {
 public:
  using BaseScreenController::BaseScreenController;

  // The collection view; dropped and made again by RefreshGrid.
  const std::shared_ptr<QuarnLib::GridView>& GetGridView() const { return gridView_; }
  // The page picker, shown while the result has more than one page.
  std::shared_ptr<HorizontalPickerView> PagePicker;
  // Lays out and fills the grid; made from the node's adapter types.
  std::shared_ptr<GridAdapter> Adapter;
  // The rows were requested on the first appearance.
  bool InitialLoadDone = false;
  // The keyboard bar of the screen's own text inputs (a designer's name
  // fields); none on a screen without them. The system keyboard covers the
  // toolbar, so these inputs need a way to end editing on the screen itself:
  // the bar's hide button, or Done on the last input's return key.
  std::shared_ptr<KeyBoardNagivator> Navigator;

  // Asks the model for its rows.
  virtual void LoadData();
  virtual std::shared_ptr<Platform::View> MainView() = 0;
  virtual std::shared_ptr<Platform::SearchBar> SearchBar() = 0;
  virtual std::shared_ptr<Platform::LayoutConstraint> LabelWidthConstraint() = 0;
  virtual std::shared_ptr<Platform::Label> LabelPager() = 0;

  // The screen's own text inputs besides the search bar, in navigation
  // order; a plain list has none.
  std::vector<std::shared_ptr<Platform::TextInputView>> TextInputs() override { return {}; }
  std::vector<CustomKeyboard> CustomKeyboards() override { return {}; }
  void ShowRow(int) override {}
  std::shared_ptr<Platform::View> NavigationContainer() override { return MainView(); }

  void SetUpSearchBar();
  // The other adapter type of the node (toggle), or the current one again.
  void SwitchAdapter(bool toggle);
  void CreateGrid();
  Platform::Rect GetGridFrame();
  void RefreshGrid(bool toggle, bool reload);
  void ReloadGrid();
  void InvalidateLayout();
  void ReloadData();
  void LoadIfFlagged();
  // Models call it after they stored new rows.
  void DataLoaded();
  // After the next load, the row that shows `item` is selected (none when
  // no row does).
  void SelectAfterLoad(std::shared_ptr<Platform::Object> item) { selectAfterLoad_ = std::move(item); }
  void SetData(std::shared_ptr<BaseListModel> model);
  void SelectRow(int row);
  // What a row's open button does, in words, where its icon alone does not
  // tell it (a choice list's "Choose"); empty for the usual open.
  virtual std::string RowButtonLabel() const { return {}; }
  // Filters the rows by a non-empty text, else clears the filter, and
  // redraws the grid. The selection follows the row the user chose into the
  // rows now shown, and is cleared when that row is filtered out, so every
  // command acts on the row the user sees selected.
  void FilterRows(const std::string& text);
  void ShowDetail(const std::shared_ptr<Platform::Object>& item, bool forcePush);
  // The detail screen of `detailType` for the item: pushed on a phone, in a
  // popup on a pad unless `forcePush`.
  void ShowDetailScreen(const std::shared_ptr<Platform::Object>& item, const std::string& detailType,
                        bool forcePush);
  static constexpr Platform::Size ColumnChooserSize{250, 500};
  // Opens the column chooser for the current table's columns the grid
  // shows (all ticked); the callback gets the ticked names in the order left
  // on screen. A popup on a pad, pushed on a phone.
  void ShowColumnChooser(std::function<void(const std::vector<std::string>& names)> callback);
  void UpdatePager();
  // The table-data nodes of the screen's kind (catalogue nodes).
  void OpenTableData();
  void OpenTableDataAlternate();
  // The saved charts of the table whose data this screen shows.
  void OpenChartList();
  // Pushes the read-only view of the selected row, owned by this screen.
  void OpenRowDetail();
  // Runs one row statement through the kind's command class. Success closes
  // the record form this screen opened, clears ActionCode and reloads the
  // page shown with a new query; a failure (its message already shown)
  // leaves the form open with the input. Where the answer tells how many
  // rows changed, none keeps the form open with a message (the row was
  // changed or deleted since it was read) and more than one is reported
  // after the reload. NotSupported for a kind whose command class runs no
  // statements.
  void RunStatement(const std::string& text);
  // Runs one query about the rows (the count a key names) through the
  // kind's command class; the completion gets the answer while this screen
  // lives (a failure's message already shown). NotSupported as above.
  void RunRowQuery(const std::string& text, std::function<void(const ExecutionResult&)> completion);
  // Closes the record form this screen opened and clears ActionCode,
  // nothing sent: a save with nothing to write.
  void CloseRowForm();

  // The grid no longer draws the row that was selected: a screen reload
  // (a command's answer) would otherwise leave a row looking chosen that no
  // command acts on.
  void ClearSelection() override;
  void ApplyTheme() override;
  void AfterViewDidLoad() override;
  void AfterViewWillAppear() override;
  // A popup over this screen closed (a condition list on a pad among them).
  void OnPopupClosed() override;
  void AfterTransitionToSize(Platform::Size size,
                             const std::shared_ptr<Platform::TransitionCoordinator>& coordinator) override;

 private:
  // The kind's command class, a statement runner bound to this screen.
  std::shared_ptr<Platform::Object> RowCommands();
  void AfterStatement();
  // The first page with the conditions a condition list changed, whichever
  // way the list was left.
  void ApplyChangedConditions();
  void CreateAdapter(const std::optional<std::string>& type);
  // A form over this screen: in a popup below the bars on a pad (unless
  // forcePush), else pushed.
  void PresentForm(const std::shared_ptr<Platform::ViewController>& form, Platform::Size size, bool forcePush);

  std::shared_ptr<QuarnLib::GridView> gridView_;
  std::shared_ptr<Platform::Object> selectAfterLoad_;
};

}  // namespace QuarnLib
