/*
 * Shows a node's rows in a grid whose layout comes from an exchangeable adapter, and runs
 * statements on single rows. The adapter must exist before the grid, and the first appearance
 * loads the rows. A load ends at once or, for a node with a CommandText2, stays flagged until
 * DataLoaded is called. SelectedIndex counts the visible rows, so filtering and redrawing have to
 * keep it in step. Row statements go through a command object of the database kind, and a
 * successful change closes the form and loads the rows again.
 */
#include "shell/screens/GridScreenController.h"

#include <algorithm>
#include <charconv>

#include "records/DatabaseNodeDescriptor.h"
#include "records/NodeDescriptor.h"
#include "records/ResultTable.h"
#include "platform/Application.h"
#include "platform/CollectionViewCell.h"
#include "platform/CollectionViewLayout.h"
#include "platform/CollectionReusableView.h"
#include "platform/CollectionViewLayoutAttributes.h"
#include "platform/Label.h"
#include "platform/LayoutConstraint.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/SearchBar.h"
#include "platform/TransitionCoordinator.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"
#include "shell/nodes/ActionCode.h"
#include "shell/app/AppUtil.h"
#include "shell/lists/BaseListModel.h"
#include "shell/grid/ColumnAdapter.h"
#include "shell/screens/ColumnSelectOrderScreenController.h"
#include "shell/forms/DetailScreenController.h"
#include "shell/grid/GridAdapter.h"
#include "shell/screens/GridScreenDelegate.h"
#include "shell/grid/GridView.h"
#include "shell/forms/HorizontalPickerView.h"
#include "shell/forms/KeyBoardNagivator.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeNames.h"
#include "shell/nodes/TableModeTarget.h"
#include "shell/lists/StatementRunner.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/screens/RowDetailScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"

namespace QuarnLib {

namespace {

// The rows a row statement changed, where its answer tells them: the
// message of a statement's answer is its count. Nothing for an answer
// without one.
std::optional<int64_t> ChangedRows(const BridgeQueryResponse& answer) {
  if (!answer.Message || answer.Message->empty()) return std::nullopt;
  const std::string& text = *answer.Message;
  int64_t count = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // The whole text must be one number: "12" gives 12, while "12 rows", "-1" and a number too large
  // for 64 bits give nothing.
  if (error != std::errc() || end != text.data() + text.size() || count < 0) return std::nullopt;
  return count;
}

}  // namespace

void GridScreenController::LoadData() {
  if (Data) Data->Load(Parent);
}

void GridScreenController::CreateAdapter(const std::optional<std::string>& type) {
  // A node without an adapter type ends up with no adapter, and CreateGrid then makes no grid.
  if (!type || type->empty()) {
    Adapter.reset();
    return;
  }
  Adapter = Platform::CheckedCast<GridAdapter>(
      Platform::TypeRegistry::App().CreateWithOwner(*type, SelfAs<GridScreenController>()));
}

void GridScreenController::AfterViewDidLoad() {
  BaseScreenController::AfterViewDidLoad();
  CreateAdapter(Node ? Node->AdapterType : std::nullopt);
  SetUpSearchBar();
  if (auto label = LabelPager()) {
    if (auto application = QuarnLibApplication::Current(); application && application->Theme) {
      const Theme& theme = *application->Theme;
      label->SetBackgroundColor(theme.BarColor);
      label->SetTextColor(theme.BarTintColor);
      label->SetFont(theme.RowFont);
    }
    label->SetTextAlignment(Platform::TextAlignment::Center);
    if (auto width = LabelWidthConstraint()) width->SetConstant(0);
  }
  CreateGrid();
  if (!TextInputs().empty()) Navigator = KeyBoardNagivator::Create(SelfAs<GridScreenController>(), false);
}

void GridScreenController::AfterViewWillAppear() {
  BaseScreenController::AfterViewWillAppear();
  // Only the first appearance loads the rows. Later ones keep them and ask again just where the
  // filter or sort conditions changed meanwhile.
  if (!InitialLoadDone) {
    if (Data) Data->OnScreenReady();
    ReloadData();
    InitialLoadDone = true;
    return;
  }
  ApplyChangedConditions();
}

// Closing a popup need not make the screen appear again, so changed conditions are looked for here
// as well.
void GridScreenController::OnPopupClosed() {
  BaseScreenController::OnPopupClosed();
  ApplyChangedConditions();
}

void GridScreenController::ApplyChangedConditions() {
  if (!Data || !Data->ConditionsChanged) return;
  // Lowered before the request, so that one change leads to one page request even though both
  // appearance and popup closing come here. For a model that does not page, nothing more happens.
  Data->ConditionsChanged = false;
  // The conditions travel with the page request: the first page, cut from
  // the bridge's cached result.
  if (auto pages = std::dynamic_pointer_cast<TableModeTarget>(Data)) pages->LoadPage(1);
}

void GridScreenController::SetUpSearchBar() {
  if (auto bar = SearchBar()) bar->SetDelegate(std::make_shared<GridScreenSearchDelegate>(SelfAs<GridScreenController>()));
}

// Starts from the registered name of the adapter in use, or from the node's AdapterType where
// there is none, and always creates a new adapter, even when the type stays the same.
void GridScreenController::SwitchAdapter(bool toggle) {
  if (!Node) return;
  std::optional<std::string> current;
  if (Adapter)
    if (auto entry = Platform::TypeRegistry::App().TypeOf(*Adapter)) current = entry->Name();
  std::optional<std::string> type = current ? current : Node->AdapterType;
  if (toggle) {
    // With AdapterType A and AlternateAdapterType B, a toggle leads from A to B and the next one
    // from B back to A. Any other current type leads to A.
    type = current == Node->AdapterType ? Node->AlternateAdapterType : Node->AdapterType;
    // A node with one adapter keeps it.
    if (!type || type->empty()) type = current ? current : Node->AdapterType;
  }
  CreateAdapter(type);
}

void GridScreenController::CreateGrid() {
  // An existing grid is kept, so whoever wants a new one must drop the old one first, as
  // RefreshGrid does.
  if (gridView_ || !Adapter) return;
  // A new grid has no selected cell, so the index must not point at a row of the former one.
  SelectedIndex = -1;
  auto self = SelfAs<GridScreenController>();
  gridView_ = std::make_shared<QuarnLib::GridView>(GetGridFrame(), Adapter->Layout(), self);
  gridView_->SetAutoresizingMask(Platform::Autoresizing::FlexibleWidth | Platform::Autoresizing::FlexibleHeight);
  gridView_->SetDelegate(std::make_shared<GridScreenDelegate>(self));
  gridView_->SetDataSource(std::make_shared<GridScreenDataSource>());
  gridView_->SetShowsHorizontalScrollIndicator(false);
  gridView_->SetAlwaysBounceVertical(true);
  gridView_->SetBackgroundColor(Platform::Color::Clear());
  gridView_->SetCollectionViewLayout(Adapter->Layout(), false);
  gridView_->RegisterClassForCell([] { return std::make_shared<Platform::CollectionViewCell>(); },
                                  GridScreenDataSource::CellIdentifier);
  // Section headers belong to the column layout alone. A collection view needs the class
  // registered before it can supply such a view.
  if (std::dynamic_pointer_cast<ColumnAdapter>(Adapter))
    gridView_->RegisterClassForSupplementaryView([] { return std::make_shared<Platform::CollectionReusableView>(); },
                                                 Platform::CollectionElementKind::SectionHeader,
                                                 GridScreenDataSource::HeaderIdentifier);
  if (QuarnLibApplication::Current() && QuarnLibApplication::Current()->Theme) UIHelper::StyleTint(*gridView_);
  if (auto main = MainView()) main->AddSubview(gridView_);
}

// Keeps the grid clear of the safe area at the side. With an inset of 44 and a main view 800 wide
// that starts at the left edge, the frame starts at 44 and is 756 wide.
Platform::Rect GridScreenController::GetGridFrame() {
  auto main = MainView();
  if (!main) return {};
  Platform::Size size = main->Bounds().Size;
  double inset = UIHelper::GetSafeAreaInsets().first;
  std::shared_ptr<Platform::View> root;
  if (auto* application = Platform::Application::Existing())
    if (auto window = application->KeyWindow())
      if (auto controller = window->RootViewController()) root = controller->View();
  Platform::Point origin = main->ConvertPointTo({0, 0}, root.get());
  // A main view that already starts at or beyond the inset needs no second one; without this the
  // grid would be moved in twice.
  if (origin.X >= inset) inset = 0;
  return {inset, 0, size.Width - inset, size.Height};
}

void GridScreenController::RefreshGrid(bool toggle, bool reload) {
  // The old grid must be gone before CreateGrid, which returns early while one exists. The adapter
  // is switched in between, because the new grid takes its layout from it.
  if (gridView_) gridView_->RemoveFromSuperview();
  gridView_.reset();
  SwitchAdapter(toggle);
  CreateGrid();
  if (reload)
    ReloadData();
  else
    ReloadGrid();
}

void GridScreenController::ReloadGrid() {
  if (gridView_) gridView_->ReloadData();
}

void GridScreenController::InvalidateLayout() {
  // The adapter drops its item size before the layout is invalidated, so the new pass does not
  // work with the old size.
  if (Adapter) Adapter->ResetItemSize();
  if (gridView_) gridView_->CollectionViewLayout()->InvalidateLayout();
}

void GridScreenController::ReloadData() {
  LoadFlag = true;
  LoadIfFlagged();
}

void GridScreenController::LoadIfFlagged() {
  if (!LoadFlag) return;
  LoadData();
  auto database = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(Node);
  bool loadsThroughBridge = database && database->CommandText2 && !database->CommandText2->empty();
  // Rows that come through the bridge arrive later: the flag stays up until DataLoaded is called.
  // Finishing here would lower it too early and set the pager from the former result.
  if (!loadsThroughBridge) DataLoaded();
}

void GridScreenController::DataLoaded() {
  ReloadGrid();
  LoadFlag = false;
  UpdatePager();
}

void GridScreenController::SetData(std::shared_ptr<BaseListModel> model) {
  // Reload renews bars, selection, title and toolbar for the new model but loads no rows; that
  // takes ReloadData.
  Data = std::move(model);
  Reload();
}

void GridScreenController::SelectRow(int row) {
  if (row != SelectedIndex) {
    int previous = SelectedIndex;
    if (previous != -1 && gridView_) gridView_->DeselectItem(Platform::IndexPath::ForItem(previous, 0), true);
    SelectedIndex = row;
    if (gridView_) {
      std::vector<Platform::IndexPath> paths;
      int count = Data ? Data->Count() : 0;
      // Both the row left and the row entered are drawn again. The range check drops a previous
      // index of -1 and one that lies past the end after the list shrank.
      for (int item : {previous, row})
        if (item >= 0 && item < count) paths.push_back(Platform::IndexPath::ForItem(item, 0));
      gridView_->ReloadItems(paths);
    }
  }
  // Reached for a row that is already selected too, so a second tap still tells the model.
  NotifyRowSelected(row);
}

void GridScreenController::ClearSelection() {
  // Read before the base call, which sets the index to -1.
  const int previous = SelectedIndex;
  BaseScreenController::ClearSelection();
  if (!gridView_) return;
  std::vector<Platform::IndexPath> drawn = gridView_->IndexPathsForSelectedItems();
  for (const auto& path : drawn) gridView_->DeselectItem(path, false);
  // The grid's own selection and SelectedIndex can differ, so both are collected. With cell 3
  // drawn as selected and a previous index of 3, the search below leaves one redraw; an index of
  // -1 falls out by range.
  drawn.push_back(Platform::IndexPath::ForItem(previous, 0));
  // Their cells are built again in the colour of an unselected row.
  const int count = Data ? Data->Count() : 0;
  std::vector<Platform::IndexPath> redraw;
  for (const auto& path : drawn)
    if (path.Item() >= 0 && path.Item() < count && std::find(redraw.begin(), redraw.end(), path) == redraw.end())
      redraw.push_back(path);
  if (!redraw.empty()) gridView_->ReloadItems(redraw);
}

void GridScreenController::FilterRows(const std::string& text) {
  if (!Data) return;
  std::shared_ptr<Platform::Object> selected;
  // The row object is remembered, not its index, because a filter moves rows: the object at 5 may
  // stand at 1 afterwards.
  if (SelectedIndex >= 0 && SelectedIndex < Data->Count()) selected = Data->GetItem(SelectedIndex);
  if (!text.empty())
    Data->SetFilter(text);
  else
    Data->ClearFilter();
  SelectedIndex = -1;
  // Finds the object again by identity. If the filter hides it, the index stays -1 and nothing is
  // selected.
  for (int row = 0; selected && row < Data->Count(); ++row)
    if (Data->GetItem(row) == selected) {
      SelectedIndex = row;
      break;
    }
  ReloadGrid();
}

void GridScreenController::ShowDetail(const std::shared_ptr<Platform::Object>& item, bool forcePush) {
  // Needs a node with a detail type; without one the call throws before any form is made.
  if (!Node || !Node->DetailType) throw Platform::InvalidOperation("the node names no detail screen");
  ShowDetailScreen(item, *Node->DetailType, forcePush);
}

void GridScreenController::ShowDetailScreen(const std::shared_ptr<Platform::Object>& item,
                                            const std::string& detailType, bool forcePush) {
  auto detail = Platform::CheckedCast<DetailScreenController>(
      Platform::TypeRegistry::App().CreateWithOwner(detailType, SelfAs<GridScreenController>()));
  // The form receives its item before it is asked for its size and shown.
  detail->SetItem(item);
  PresentForm(detail, detail->PreferredSize(), forcePush);
}

void GridScreenController::PresentForm(const std::shared_ptr<Platform::ViewController>& form, Platform::Size size,
                                       bool forcePush) {
  // On a pad the form is a popup placed below the bars: a navigation bar at 20 with height 44 and
  // a search bar of 50 put it at 114. Elsewhere, or when forced, it is pushed as a screen.
  if (UIHelper::IsPad() && !forcePush) {
    double y = 0;
    if (auto navigation = NavigationController()) {
      Platform::Rect bar = navigation->NavigationBar()->Frame();
      y = bar.Origin.Y + bar.Size.Height;
    }
    if (auto bar = SearchBar()) y += bar->Frame().Size.Height;
    ShowPopup(form, size, 0, nullptr, {0, y}, true, false, true);
  } else {
    Push(form);
  }
}

void GridScreenController::ShowColumnChooser(std::function<void(const std::vector<std::string>& names)> callback) {
  // Only the columns the grid shows: a hidden one never reaches an export.
  // A list of saved records offers the columns its grid shows.
  std::vector<ResultColumn> columns;
  if (Data)
    for (const auto& column : Data->ResultTable ? Data->ResultTable->Columns : Data->Columns())
      if (column.SourceType != HiddenSourceType) columns.push_back(column);
  auto chooser = std::make_shared<ColumnSelectOrderScreenController>(SelfAs<GridScreenController>(), columns,
                                                                     std::move(callback));
  PresentForm(chooser, ColumnChooserSize, false);
}

void GridScreenController::UpdatePager() {
  // A node without an action list has no page picker either.
  if (!Node || !NodeFactory::Pages(*Node)) return;
  // No model or no result counts as zero pages, so the picker is removed just as for a single
  // page.
  int pages = Data && Data->ResultTable ? Data->ResultTable->PageCount : 0;
  if (pages < 2) {
    PagePicker.reset();
    NavigationItem()->SetRightBarButtonItem(nullptr);
    return;
  }
  // An existing picker is kept over later loads, which only refresh its entries and its position.
  if (!PagePicker) {
    PagePicker = MakeHorizontalPicker({0, 0, 60, 25});
    if (auto application = QuarnLibApplication::Current(); application && application->Theme) {
      PagePicker->SetFont(application->Theme->CaptionFont);
      PagePicker->SetTextColor(application->Theme->BarTintColor);
    }
    PagePicker->SetShowsSelectionIndicator(true);
    // The model itself supplies the pages and receives the pick; the cast gives null where it does
    // not implement the interface.
    PagePicker->SetDataSource(std::dynamic_pointer_cast<HorizontalPickerDataSource>(Data));
    PagePicker->SetDelegate(std::dynamic_pointer_cast<HorizontalPickerDelegate>(Data));
    NavigationItem()->SetRightBarButtonItem(Platform::BarButtonItem::WithCustomView(PagePicker));
  }
  PagePicker->ReloadData();
  // Page numbers start at 1 and picker positions at 0, so page 3 selects position 2. The result
  // exists here, since at least two pages were counted.
  PagePicker->SelectIndex(Data->ResultTable->PageNumber - 1, false);
}

void GridScreenController::OpenTableData() {
  Push(Create(NodeNames::TableDataScreenNode, GetChildParameter()));
}

void GridScreenController::OpenTableDataAlternate() {
  Push(Create(NodeNames::TableDataAlternateNode, GetChildParameter()));
}

void GridScreenController::OpenChartList() { Push(Create(NodeNames::ChartListNode, GetChildParameter())); }

void GridScreenController::OpenRowDetail() {
  Push(Platform::CheckedCast<Platform::ViewController>(Platform::TypeRegistry::App().CreateWithOwner(
      RowDetailScreenController::TypeName, SelfAs<GridScreenController>())));
}

// Creates a new command object for each call. It must be both a StatementRunner, to send the text,
// and a BaseListModel, to be given this screen; a kind that offers no such class throws.
std::shared_ptr<Platform::Object> GridScreenController::RowCommands() {
  const KindInfo* kind = Node && Node->KindName ? KindTable::FindByKindName(*Node->KindName) : nullptr;
  if (!kind || kind->StudioModelType.empty()) throw Platform::NotSupported("This kind runs no row statements");
  auto commands = Platform::TypeRegistry::App().Create(std::string(kind->StudioModelType));
  auto runner = std::dynamic_pointer_cast<StatementRunner>(commands);
  auto model = std::dynamic_pointer_cast<BaseListModel>(commands);
  if (!runner || !model) throw Platform::NotSupported("The kind's command class runs no row statements");
  model->SetScreen(SelfAs<GridScreenController>());
  return commands;
}

void GridScreenController::RunRowQuery(const std::string& text, std::function<void(const ExecutionResult&)> completion) {
  auto commands = RowCommands();
  std::weak_ptr<GridScreenController> weak = SelfAs<GridScreenController>();
  // The command class lives until its answer is in.
  std::dynamic_pointer_cast<StatementRunner>(commands)->RunQueryText(
      text, [weak, commands, completion = std::move(completion)](const ExecutionResult& result) {
        // The answer may come after the screen was closed; the completion is then dropped.
        if (weak.lock()) completion(result);
      });
}

void GridScreenController::RunStatement(const std::string& text) {
  auto commands = RowCommands();
  auto runner = std::dynamic_pointer_cast<StatementRunner>(commands);
  std::weak_ptr<GridScreenController> weak = SelfAs<GridScreenController>();
  // The command class lives until its answer is in.
  runner->RunStatementText(text, [weak, commands](const ExecutionResult& result) {
    auto self = weak.lock();
    // After a failed statement nothing is closed or reloaded here, so an open form keeps its
    // entries.
    if (!self || !result.QueryAnswer || !result.QueryAnswer->Success) return;
    const std::optional<int64_t> changed = ChangedRows(*result.QueryAnswer);
    // An answer without a count is not equal to 0, so it goes on as a success.
    if (changed == 0) {
      // The row was changed or deleted since it was read: nothing was saved.
      AlertHelper::ShowMessage(TextTable::NoRowChangedText(), true);
      return;
    }
    self->AfterStatement();
    // The message follows the reload and appears for several rows only, for example 3; one row or
    // an unknown count stays silent.
    if (changed > 1) AlertHelper::ShowMessage(TextTable::FormatText("RowsChangedText", {*changed}), true);
  });
}

void GridScreenController::CloseRowForm() {
  if (auto navigation = NavigationController()) {
    auto form = std::dynamic_pointer_cast<DetailScreenController>(navigation->TopViewController());
    // Goes back only when the top screen is a form owned by this very grid, so a screen of another
    // owner stays open. The node's name tells where to return to.
    if (form && form->Owner().get() == this && Node && Node->Name) NavigateBack(*Node->Name);
  }
  ActionCode = 0;
}

// Closes the form, then renews the rows: a paging model asks for its current page with a new
// query, any other model loads again in full.
void GridScreenController::AfterStatement() {
  CloseRowForm();
  if (auto pages = std::dynamic_pointer_cast<TableModeTarget>(Data))
    pages->ReloadPageShown();
  else if (Data)
    ReloadData();
}

void GridScreenController::ApplyTheme() {
  BaseScreenController::ApplyTheme();
  auto application = QuarnLibApplication::Current();
  if (!application || !application->Theme) return;
  if (auto bar = SearchBar()) UIHelper::StyleBar(*bar);
  if (auto label = LabelPager()) UIHelper::StyleLabel(*label);
  UIHelper::StyleContentView(*View());
}

void GridScreenController::AfterTransitionToSize(Platform::Size size,
                                                 const std::shared_ptr<Platform::TransitionCoordinator>& coordinator) {
  BaseScreenController::AfterTransitionToSize(size, coordinator);
  if (!coordinator) return;
  // The transition may outlast the screen, so neither step keeps it alive.
  std::weak_ptr<GridScreenController> weak = SelfAs<GridScreenController>();
  coordinator->AnimateAlongsideTransition(
      [weak] {
        AppUtil::SafeInvoke([weak] {
          // The layout is recomputed along with the animation, while the cells are built again
          // only once it has ended.
          if (auto self = weak.lock()) self->InvalidateLayout();
        });
      },
      [weak] {
        AppUtil::SafeInvoke([weak] {
          if (auto self = weak.lock()) self->ReloadGrid();
        });
      });
}

}  // namespace QuarnLib
