/*
 * Runs a form screen from loading to closing. Loading the view builds the commands and bar
 * buttons, the first layout builds the table with its data source, delegate and keyboard
 * navigator, and each appearance registers the keyboard observers that disappearing removes. Save
 * checks the typed numbers and the entity, hands the entity to the owning list's data, and on
 * success updates the list's selection and reload flag before navigating back. Callbacks that
 * outlive a call hold the screen weakly, so a closed screen is not kept alive by them.
 */
#include "shell/forms/DetailScreenController.h"

#include <algorithm>
#include <chrono>

#include "model/validation/MessageTexts.h"
#include "platform/BarButtonItem.h"
#include "platform/CompositeFormat.h"
#include "platform/Errors.h"
#include "platform/Loop.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/NibRegistry.h"
#include "platform/NotificationCenter.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "platform/TypeRegistry.h"
#include "shell/nodes/ActionCode.h"
#include "shell/theme/AlertHelper.h"
#include "shell/app/AppUtil.h"
#include "shell/app/ViewDisposer.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/nodes/CommandTable.h"
#include "shell/forms/DetailCommandTarget.h"
#include "shell/forms/DetailScreenDataSource.h"
#include "shell/forms/DetailScreenDelegate.h"
#include "shell/screens/GridScreenController.h"
#include "shell/forms/KeyBoardNagivator.h"
#include "shell/theme/TextTable.h"
#include "shell/theme/UIHelper.h"

namespace QuarnLib {

namespace {

constexpr const char* TableViewOutlet = "tableView";

// Builds the view tree in code and connects the table through the outlet name that Register
// declares, so both must use the same constant.
Platform::NibInstance BuildDetailScreenNib(const std::shared_ptr<Platform::Object>& owner) {
  constexpr int Flexible = Platform::Autoresizing::FlexibleWidth | Platform::Autoresizing::FlexibleHeight;
  auto root = std::make_shared<Platform::View>(Platform::Rect{0, 0, UIHelper::ScreenWidth(), UIHelper::ScreenHeight()});
  root->SetAutoresizingMask(Flexible);
  auto table = std::make_shared<Platform::TableView>(root->Bounds(), Platform::TableViewStyle::Grouped);
  table->SetAutoresizingMask(Flexible);
  root->AddSubview(table);
  Platform::NibRegistry::SetOutlet(*owner, TableViewOutlet, table);
  return {root, {}};
}

}  // namespace

DetailScreenController::DetailScreenController(const std::shared_ptr<BaseScreenController>& owner, std::string nibName)
    : OrientationScreenController(nibName.empty() ? std::string(DefaultNibName) : std::move(nibName)), owner_(owner) {}

// ReleaseOutlet moves the table pointer into the deferred step, which therefore needs nothing from
// this object once it is destroyed.
DetailScreenController::~DetailScreenController() {
  TearDownViews();
  ReleaseDesignerOutlets();
}

void DetailScreenController::ReleaseDesignerOutlets() { ViewDisposer::ReleaseOutlet(tableView); }

void DetailScreenController::Register(Platform::TypeRegistry& registry) {
  registry.Register<DetailScreenController>(TypeName).WithOutlet(
      TableViewOutlet, [](Platform::Object& self, const std::shared_ptr<Platform::Object>& value) {
        // The checked cast rejects a connected object that is not a table view.
        static_cast<DetailScreenController&>(self).tableView = Platform::CheckedCast<Platform::TableView>(value);
      });
  // A nib already registered under this name is kept, which also lets this method run more than
  // once.
  if (!Platform::NibRegistry::Has(DefaultNibName)) Platform::NibRegistry::Register(DefaultNibName, BuildDetailScreenNib);
}

void DetailScreenController::SetItem(const std::shared_ptr<Platform::Object>& item) { item_ = item; }

// Accepts every entity; Save goes no further when this returns false.
bool DetailScreenController::Validate(const std::shared_ptr<Platform::Object>&) { return true; }

// Reads the owner's action code at the time of the call, so the prefix appears only while the
// owner is adding or editing. Otherwise, or when the owner is gone, the title stands alone.
std::string DetailScreenController::GetTitle() {
  std::string prefix;
  if (auto owner = Owner()) {
    if (owner->ActionCode == ActionCode::Add) prefix = TextTable::AddTitlePrefix();
    if (owner->ActionCode == ActionCode::Edit) prefix = TextTable::EditTitlePrefix();
  }
  if (prefix.empty()) return TitleText;
  return prefix + TextTable::TitleSeparator() + TitleText;
}

void DetailScreenController::UpdateTitle() { SetTitle(GetTitle()); }

void DetailScreenController::LoadCommands() {
  // Cleared first, so that loading again does not double the commands.
  Commands.clear();
  if (OffersCloseCommand) Commands.push_back(ActionCode::Back);
  Commands.push_back(DetailCommandTarget::SaveCode);
  CommandTarget = std::make_shared<DetailCommandTarget>(SelfAs<DetailScreenController>());
  UpdateTitle();
}

void DetailScreenController::AfterViewDidLoad() {
  OrientationScreenController::AfterViewDidLoad();
  // Must come before Show, which is given the target and the commands made here.
  LoadCommands();
  ActionBar = std::make_shared<CommandTable>();
  ActionBar->Show(CommandTarget, *this, Commands);
  BuildBarButtons();
}

void DetailScreenController::BuildBarButtons() {
  // The buttons hang on the screen's own navigation item; a strong capture would form a cycle and
  // keep the screen alive.
  std::weak_ptr<DetailScreenController> weak = SelfAs<DetailScreenController>();
  auto item = NavigationItem();
  if (UIHelper::IsPad() && ShowsCancelButton) {
    item->SetLeftBarButtonItem(Platform::BarButtonItem::System(Platform::BarButtonSystemItem::Cancel, [weak] {
      AppUtil::SafeInvoke([weak] {
        if (auto self = weak.lock()) self->NavigateBack("");
      });
    }));
  }
  if (ShowsSaveButton) {
    item->SetRightBarButtonItem(Platform::BarButtonItem::System(Platform::BarButtonSystemItem::Save, [weak] {
      AppUtil::SafeInvoke([weak] {
        if (auto self = weak.lock()) self->Save();
      });
    }));
    // The navigation bar's Back asks before unsaved edits are dropped.
    item->SetBackAction([weak] {
      AppUtil::SafeInvoke([weak] {
        if (auto self = weak.lock()) self->LeaveAskingFirst();
      });
    });
  }
}

void DetailScreenController::AfterLayoutSubviews() {
  OrientationScreenController::AfterLayoutSubviews();
  // Layout passes repeat, but the data source is set by the first one, so the table is set up
  // once.
  if (!DataSource && tableView) SetUpTable();
}

void DetailScreenController::SetUpTable() {
  auto self = SelfAs<DetailScreenController>();
  // Built at the first layout: the caption column's width follows the table's.
  DataSource = DetailScreenDataSource::Create(self);
  TableDelegate = std::make_shared<DetailScreenDelegate>(self);
  Navigator = KeyBoardNagivator::Create(self, true);
  tableView->SetTableFooterView(std::make_shared<Platform::View>());
  tableView->SetDataSource(DataSource);
  tableView->SetDelegate(TableDelegate);
  if (ReorderMode) {
    tableView->SetAllowsMultipleSelectionDuringEditing(true);
    tableView->SetEditing(true, true);
  }
  // Comes last, so the rows are loaded with the source, delegate and editing mode already in
  // place.
  tableView->ReloadData();
}

void DetailScreenController::AfterViewWillAppear() {
  OrientationScreenController::AfterViewWillAppear();
  ShowNavigationBar(ShowsNavigationBar);
  // Reset because the same screen may appear again after an earlier attempt to leave.
  IsClosing = false;
  if (auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(ParentViewController()))
    navigation->SetToolbarHidden(Commands.empty(), true);
  // Drops observers left from an earlier appearance; otherwise one keyboard event would be handled
  // twice.
  RemoveKeyboardObservers();
  std::weak_ptr<DetailScreenController> weak = SelfAs<DetailScreenController>();
  auto& center = Platform::NotificationCenter::Default();
  KeyboardShowObserver =
      center.AddObserver(Platform::NotificationNames::KeyboardDidShow, [weak](const Platform::Notification& n) {
        if (auto self = weak.lock()) self->OnKeyboardShown(n);
      });
  KeyboardHideObserver =
      center.AddObserver(Platform::NotificationNames::KeyboardWillHide, [weak](const Platform::Notification&) {
        if (auto self = weak.lock()) self->OnKeyboardHidden();
      });
}

void DetailScreenController::AfterViewWillDisappear() {
  OrientationScreenController::AfterViewWillDisappear();
  RemoveKeyboardObservers();
  // The buttons go only when the screen is really leaving. A screen merely covered by another
  // keeps them for its return.
  if (IsClosing || IsMovingFromParentViewController()) {
    NavigationItem()->SetLeftBarButtonItem(nullptr);
    NavigationItem()->SetRightBarButtonItem(nullptr);
  }
}

void DetailScreenController::RemoveKeyboardObservers() {
  auto& center = Platform::NotificationCenter::Default();
  // Loops over the addresses of the members so that reset clears the members themselves; empty
  // ones are skipped, which makes repeated calls harmless.
  for (auto* observer : {&KeyboardShowObserver, &KeyboardHideObserver}) {
    if (!*observer) continue;
    center.RemoveObserver(*observer);
    (*observer)->Dispose();
    observer->reset();
  }
}

void DetailScreenController::OnKeyboardShown(const Platform::Notification& notification) {
  try {
    if (!tableView) return;
    const double keyboardHeight = notification.Get<Platform::Rect>(Platform::KeyboardInfo::FrameEnd).Height();
    const Platform::Rect frame = tableView->Frame();
    // Does nothing while the table ends above the keyboard. With a screen height of 800 and a
    // keyboard of 300, a table from 0 to 500 is left alone, while one reaching 600 gets an inset
    // of 300.
    if (frame.Y() + frame.Height() + keyboardHeight <= UIHelper::ScreenHeight()) return;
    const Platform::EdgeInsets insets{0, 0, keyboardHeight, 0};
    tableView->SetContentInset(insets);
    tableView->SetScrollIndicatorInsets(insets);
    // The screen is held weakly: a screen closed meanwhile is not kept.
    std::weak_ptr<DetailScreenController> weak = SelfAs<DetailScreenController>();
    // The delay lets the new insets take effect before the current row is scrolled into view.
    Platform::Loop::Main().PostDelayedFor(std::chrono::milliseconds(NavigateFieldDelayMilliseconds), weak, [weak] {
      if (auto self = weak.lock()) self->NavigateCurrentField();
    });
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
  }
}

void DetailScreenController::OnKeyboardHidden() {
  if (!tableView) return;
  tableView->SetContentInset({});
  tableView->SetScrollIndicatorInsets({});
}

void DetailScreenController::NavigateCurrentField() {
  if (Navigator) Navigator->ShowCurrentRow();
}

// Returns false, leaving the form open, when a number cannot be read, validation fails or the
// list's data refuses the entity. Throws when the owning list or its data is gone; the bar button
// and the toolbar command both call it through SafeInvoke.
bool DetailScreenController::Save() {
  if (!NumbersRead() || !Validate(item_)) return false;
  auto owner = Owner();
  if (!owner || !owner->Data) throw Platform::InvalidOperation("The list this form belongs to is gone");
  int index = -1;
  // Taken before saving, while the count still equals the position an appended item will get: with
  // 3 items the new one is expected at 3.
  if (owner->ActionCode == ActionCode::Add) index = owner->Data->Count();
  const bool saved = owner->Data->SaveItem(item_, SelfAs<DetailScreenController>());
  if (saved) AfterSave(index);
  return saved;
}

bool DetailScreenController::NumbersRead() {
  // Without a data source no editor exists yet, so nothing can have been mistyped.
  if (!DataSource) return true;
  std::vector<std::string> messages;
  // Gathers a message for each unreadable row, so the user sees them all in one alert.
  for (int i : DataSource->UnreadNumbers()) {
    const auto& item = *Items.at(static_cast<std::size_t>(i));
    // A decimal row takes any number, so its message asks for one.
    const auto format = item.Decimal && !item.Whole ? MessageTexts::DecimalInvalidFormat()
                                                    : MessageTexts::NumberInvalidFormat();
    messages.push_back(Platform::FormatComposite(format.value_or(""), {item.Title}));
  }
  if (messages.empty()) return true;
  AlertHelper::ShowMessages(messages, false);
  return false;
}

// Takes the index computed before the save, which matters only after an add to an unfiltered list.
// After an edit there, the owner's selection stays as it was.
void DetailScreenController::AfterSave(int index) {
  if (auto owner = Owner()) {
    auto grid = std::dynamic_pointer_cast<GridScreenController>(owner);
    if (owner->Data && owner->Data->IsFiltered) {
      // Under a filter the saved item may be hidden or sit elsewhere, so no position is trusted.
      owner->SelectedIndex = -1;
    } else if (owner->ActionCode == ActionCode::Add) {
      owner->SelectedIndex = index;
      // The list may sort the new item anywhere (folders come first in a
      // file list): the row that shows it is selected once the rows are in.
      if (grid) {
        owner->SelectedIndex = -1;
        grid->SelectAfterLoad(item_);
      }
    }
    // The action is finished before the reload, and the flag must be set before LoadIfFlagged,
    // which acts on it. Owners other than grids are left with the flag set.
    owner->ActionCode = 0;
    owner->LoadFlag = true;
    if (grid) grid->LoadIfFlagged();
  }
  NavigateBack("");
}

void DetailScreenController::LeaveAskingFirst() {
  // Asks only when there are edits and the screen offers saving; otherwise it leaves at once.
  if (!HasEdits || !ShowsSaveButton) return NavigateBack("");
  std::weak_ptr<DetailScreenController> weak = std::static_pointer_cast<DetailScreenController>(shared_from_this());
  AlertHelper::Confirm(TextTable::DiscardEditsTitle(), TextTable::DiscardEditsMessage(), TextTable::DiscardEditsText(),
                       TextTable::KeepEditingText(), [weak] {
                         if (auto self = weak.lock()) self->NavigateBack("");
                       });
}

// Off iPad the screen itself goes back, with the given name. On iPad the name is not passed on: an
// open popup is left through the base class, and otherwise the owner navigates.
void DetailScreenController::NavigateBack(const std::string& nodeName) {
  // Set before navigating, so that AfterViewWillDisappear sees a real departure and clears the bar
  // buttons.
  IsClosing = true;
  if (!UIHelper::IsPad()) {
    OrientationScreenController::NavigateBack(nodeName);
    return;
  }
  if (OpenPopup()) {
    OrientationScreenController::NavigateBack("");
    return;
  }
  if (auto owner = Owner()) owner->NavigateBack("");
}

Platform::Size DetailScreenController::PreferredSize() {
  // Section headers with a title count as rows too, while untitled items add no height.
  const auto titled = std::count_if(Items.begin(), Items.end(), [](const DetailItemPtr& item) {
    return item && !item->Title.empty();
  });
  // Two rows are added as spare room: 5 titled items ask for 7 row heights, capped at 200 below
  // the screen's height.
  const double height = std::min(static_cast<double>(titled + 2) * RowHeight, UIHelper::ScreenHeight() - 200);
  return {PopupWidth, height};
}

// True means the row was already visible. False covers both a row that had to be scrolled to and
// one that could not be found, so it does not by itself signal failure.
bool DetailScreenController::ScrollToItem(int itemIndex) {
  if (!DataSource || !tableView) return false;
  // Items and table rows are numbered differently, since headers start sections; the data source
  // translates, and an item without a row has no path.
  auto path = DataSource->IndexPathOf(itemIndex);
  if (!path) return false;
  for (const auto& visible : tableView->IndexPathsForVisibleRows())
    if (visible == *path) return true;
  tableView->ScrollToRow(*path, Platform::TableScrollPosition::Middle, true);
  // The row's cell (and the editor in it) is there at once, so the
  // keyboard navigator can focus the editor right after.
  tableView->LayoutIfNeeded();
  return false;
}

void DetailScreenController::ShowNavigationBar(bool show) {
  // Does nothing when the screen is not inside a navigation controller.
  if (auto navigation = NavigationController()) navigation->SetNavigationBarHidden(!show, false);
}

// Collected anew at each call from the data source's text fields; empty until the table has been
// set up.
std::vector<std::shared_ptr<Platform::TextInputView>> DetailScreenController::TextInputs() {
  std::vector<std::shared_ptr<Platform::TextInputView>> inputs;
  if (DataSource)
    for (const auto& field : DataSource->TextFields()) inputs.push_back(field);
  return inputs;
}

std::shared_ptr<Platform::View> DetailScreenController::NavigationContainer() { return tableView; }

}  // namespace QuarnLib
