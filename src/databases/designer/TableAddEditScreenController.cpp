/*
 * Builds the table designer's screen in code: a name field and search bar above the column grid.
 * BindOutletsAndLayout registers that interface under the kind's layout name and ties its views to
 * the members, so it has to run before a screen of that kind loads its views. After that, LoadData
 * shows or requests the columns, and BuildActionBar ends with PrepareForOpener, which sets title
 * and name by whether the designer was opened to add or to edit a table.
 */
#include "databases/designer/TableAddEditScreenController.h"

#include <nlohmann/json.hpp>

#include "databases/designer/TableColumnsModel.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/validation/MessageTexts.h"
#include "platform/Label.h"
#include "platform/NibRegistry.h"
#include "platform/Screen.h"
#include "platform/SearchBar.h"
#include "platform/TextField.h"
#include "platform/TypeRegistry.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ViewDisposer.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/OutletBinding.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/UIHelper.h"

namespace QuarnLib {

namespace {

using Screen = TableAddEditScreenController;

constexpr double LabelWidth = 90;

// The interface: the table row (label and field) in the top view, the
// search bar, then the main view that holds the grid.
Platform::NibInstance BuildInterface(const std::shared_ptr<Platform::Object>& owner) {
  Platform::Rect bounds = Platform::Screen::Main().Bounds();
  const double width = bounds.Size.Width, h = Screen::RowHeight;
  auto root = std::make_shared<Platform::View>(bounds);
  auto top = std::make_shared<Platform::View>(Platform::Rect{0, 0, width, h});
  auto row = std::make_shared<Platform::View>(Platform::Rect{0, 0, width, h});
  auto label = std::make_shared<Platform::Label>(Platform::Rect{8, 0, LabelWidth, h});
  // The label ends at 8 + 90 = 98, and a gap of 8 puts the field at 106. With a width of 320 the
  // field is 320 - 90 - 24 = 206 wide and ends at 312, which leaves 8 on the right.
  auto field = std::make_shared<Platform::TextField>(Platform::Rect{LabelWidth + 16, 0, width - LabelWidth - 24, h});
  label->SetText(MessageTexts::TableLabelTitle().value_or(""));
  field->SetPlaceholder(MessageTexts::TableNamePlaceholder().value_or(""));
  // A fixed tag names the field for the terminal driver (i1).
  field->SetTag(1);
  auto search = std::make_shared<Platform::SearchBar>(Platform::Rect{0, h, width, h});
  auto main = std::make_shared<Platform::View>(Platform::Rect{0, 2 * h, width, bounds.Size.Height - 2 * h});
  row->AddSubview(label);
  row->AddSubview(field);
  top->AddSubview(row);
  root->AddSubview(top);
  root->AddSubview(search);
  root->AddSubview(main);
  // These names must match the ones bound in BindOutletsAndLayout, or the members stay unset.
  const std::pair<const char*, std::shared_ptr<Platform::Object>> outlets[] = {
      {"labelTable", label}, {"mainView", main}, {"searchBar", search},
      {"tableView", row},    {"textTable", field}, {"topView", top}};
  for (const auto& [name, view] : outlets) Platform::NibRegistry::SetOutlet(*owner, name, view);
  // The layout function is handed out together with the root view; weak references keep it from
  // holding the views alive.
  std::weak_ptr<Platform::View> weakTop = top, weakRow = row, weakSearch = search, weakMain = main;
  std::weak_ptr<Platform::TextField> weakField = field;
  auto layout = [=](Platform::Object&, Platform::View& view) {
    auto place = [](const auto& weak, const Platform::Rect& frame) {
      // A view that is gone is skipped, and a frame that is already right is not set again, so
      // repeated layout passes change nothing.
      if (auto v = weak.lock(); v && !(v->Frame() == frame)) v->SetFrame(frame);
    };
    const double w = view.Bounds().Size.Width, height = view.Bounds().Size.Height;
    place(weakTop, {0, 0, w, h});
    place(weakRow, {0, 0, w, h});
    place(weakField, {LabelWidth + 16, 0, std::max(0.0, w - LabelWidth - 24), h});
    place(weakSearch, {0, h, w, h});
    // The grid gets what two rows leave over; a view lower than that gives height 0, not a
    // negative one.
    place(weakMain, {0, 2 * h, w, std::max(0.0, height - 2 * h)});
  };
  return {root, layout};
}

}  // namespace

Screen::TableAddEditScreenController(const TableDesignKind& kind) : GridScreenController(kind.LayoutName), Kind(kind) {}

Screen::~TableAddEditScreenController() {
  // The views are torn down while the outlets still refer to them; the outlets are let go
  // afterwards.
  TearDownViews();
  ReleaseDesignerOutlets();
}

std::string Screen::TableName() const { return textTable ? textTable->Text() : std::string(); }

// Without a loaded field the name is dropped, not kept for later.
void Screen::SetTableName(const std::string& name) {
  if (textTable) textTable->SetText(name);
}

std::vector<std::shared_ptr<Platform::TextInputView>> Screen::TextInputs() {
  if (!textTable) return {};
  return {textTable};
}

void Screen::ApplyTheme() {
  GridScreenController::ApplyTheme();
  auto application = QuarnLibApplication::Current();
  if (!application || !application->Theme) return;
  if (tableView) UIHelper::StyleBarView(*tableView);
  if (labelTable) UIHelper::StyleLabel(*labelTable);
  if (textTable) UIHelper::StyleTextField(*textTable);
  if (topView) UIHelper::StyleBarView(*topView);
}

void Screen::LoadData() {
  try {
    if (!Data) return;
    // Data that is already there is shown without a second request.
    if (Data->DataObject)
      DataLoaded();
    else
      Data->Load(Parent);
  } catch (...) {
    // Whatever is thrown while loading ends as an alert and does not reach the caller.
    AlertHelper::ShowException(std::current_exception());
  }
}

void Screen::BuildActionBar() {
  GridScreenController::BuildActionBar();
  // Comes after the base class has built its bar, so the title and name set here are the last
  // ones.
  PrepareForOpener();
}

void Screen::PrepareForOpener() {
  auto model = std::dynamic_pointer_cast<TableColumnsModel>(Data);
  if (!model) return;
  // 0 when the opening list or its screen is gone: nothing changes.
  const int32_t opener = model->OpenerCode();
  if (opener == ActionCode::Edit) {
    // The name comes from the selected row of the kind's table list further up, reached through
    // Parent.
    Platform::Value name =
        model->GetAncestorValue(Kind.TableListNode, std::string(DictionaryProtocol::Columns::TableName), Parent);
    // Taking a string from a JSON value of another type would throw, so such a value gives an
    // empty name.
    SetTableName(name.is_string() ? name.get<std::string>() : std::string());
    // When editing, the name identifies the existing table and cannot be typed over; when adding,
    // the field is left as it is.
    if (textTable) textTable->SetEnabled(false);
    SetTitle(MessageTexts::SqlServerEditTableTitle().value_or(""));
  } else if (opener == ActionCode::Add) {
    SetTitle(MessageTexts::SqlServerNewTableTitle().value_or(""));
  }
}

void Screen::ReleaseDesignerOutlets() {
  ViewDisposer::ReleaseOutlet(labelTable);
  ViewDisposer::ReleaseOutlet(mainView);
  ViewDisposer::ReleaseOutlet(searchBar);
  ViewDisposer::ReleaseOutlet(tableView);
  ViewDisposer::ReleaseOutlet(textTable);
  ViewDisposer::ReleaseOutlet(topView);
}

void Screen::BindOutletsAndLayout(Platform::TypeEntry& entry, const TableDesignKind& kind) {
  BindOutlet(entry, "labelTable", &Screen::labelTable);
  BindOutlet(entry, "mainView", &Screen::mainView);
  BindOutlet(entry, "searchBar", &Screen::searchBar);
  BindOutlet(entry, "tableView", &Screen::tableView);
  BindOutlet(entry, "textTable", &Screen::textTable);
  BindOutlet(entry, "topView", &Screen::topView);
  // Registers the layout once per name, so a repeated call with the same kind leaves the first
  // registration in place.
  if (!Platform::NibRegistry::Has(kind.LayoutName)) Platform::NibRegistry::Register(kind.LayoutName, BuildInterface);
}

}  // namespace QuarnLib
