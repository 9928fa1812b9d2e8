/*
 * Lists the colours of one palette and turns the grid's commands into changes of the stored
 * colours or of the theme. PaletteName steers it: it decides whether rows come from the store or
 * from a built-in table, whether adding, editing and deleting are allowed, and what opening a row
 * does. The model and its screen share the screen's ActionCode: opening a row sets it, and
 * SaveItem reads it later to choose between insert and update. The name shown last lives in one
 * static string, so a new list can start where the previous one stood.
 */
#include "tools/colours/ColorOptionListModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "colours/ColorHelper.h"
#include "colours/NamedColorPalettes.h"
#include "records/TileItem.h"
#include "model/store/AppSettings.h"
#include "model/store/ColorOption.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/TextCompare.h"
#include "platform/Errors.h"
#include "platform/SearchBar.h"
#include "platform/TypeRegistry.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/menus/PaletteMenu.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/UIHelper.h"
#include "toolkit/Utf8Text.h"
#include "tools/TableDataExtensions.h"
#include "tools/settings/SettingsTexts.h"

namespace QuarnLib {

using ColorPicker::ColorHelper;

namespace {

// Counts characters, not bytes, so a name like "Grün" counts 4 although it takes 5 bytes in UTF-8.
// A missing text counts 0.
int CodePoints(const std::optional<std::string>& text) {
  return text ? static_cast<int>(Toolkit::Utf8Text::CodePoints(*text)) : 0;
}

// The light grey of the family table, stored after the theme colours.
constexpr std::string_view LightGreyName = ColorPicker::FamilyColorNames.back();

}  // namespace

std::string ColorOptionListModel::UserPaletteName() { return MessageTexts::StoredColorsPaletteName().value_or(""); }

// Returns a reference to the one static string, so callers both read and assign through it. It is
// shared by all colour lists and lasts only as long as the process.
std::string& ColorOptionListModel::LastPaletteName() {
  static std::string name;
  return name;
}

std::vector<std::string> ColorOptionListModel::ColumnTitles() {
  return {MessageTexts::NameTitle().value_or(""), SettingsTexts::ColorColumnTitle()};
}

std::vector<std::string> ColorOptionListModel::ColumnKeys() { return {"Name", "Value"}; }

// Each width is the longest text of its column plus one: a longest name of 9 and a longest value
// of 6 characters give {10, 7}. Rows that hold no colour are skipped.
std::vector<int32_t> ColorOptionListModel::ColumnWidths() {
  if (Count() == 0) return {EmptyNameWidth, EmptyValueWidth};
  int name = 0, value = 0;
  for (int i = 0; i < Count(); ++i)
    if (auto option = OptionAt(i)) {
      name = std::max(name, CodePoints(option->Name));
      value = std::max(value, CodePoints(option->Value));
    }
  return {name + 1, value + 1};
}

std::optional<std::string> ColorOptionListModel::Title() {
  return SettingsTexts::ColorListTitle() + SettingsTexts::ColorListJoin() + PaletteName;
}

void ColorOptionListModel::OnScreenReady() {
  // A palette name that is already set wins over the remembered one. ChangePalette runs even when
  // the name stays the same, because it also reloads the screen.
  if (PaletteName.empty()) PaletteName = LastPaletteName().empty() ? UserPaletteName() : LastPaletteName();
  ChangePalette(PaletteName);
}

// Both names are set before the screen is touched, since Load and Title read PaletteName.
// OnScreenReady passes PaletteName itself as the argument, so name may refer to the member being
// assigned.
void ColorOptionListModel::ChangePalette(const std::string& name) {
  PaletteName = name;
  LastPaletteName() = name;
  if (auto screen = TableDataExtensions::GridScreen(*this)) {
    screen->ReloadData();
    screen->UpdateTitle();
  }
}

// A name that is neither the user's palette nor a built-in one leaves the list empty.
void ColorOptionListModel::Load(const std::shared_ptr<ChildParameter>&) {
  std::vector<ObjectPtr> rows;
  if (ShowsUserPalette()) {
    for (auto& option : LocalStore::GetColorOptions()) rows.push_back(option);
  } else if (const auto* palette = ColorPicker::NamedColorPalettes::Palettes().Find(PaletteName)) {
    // Transient entries: only a saved copy reaches the store.
    for (const auto& entry : *palette) {
      auto option = std::make_shared<ColorOption>();
      option->Name = entry.Key;
      option->Value = entry.Value;
      rows.push_back(option);
    }
  }
  SetRows(std::move(rows));
}

bool ColorOptionListModel::Match(const ObjectPtr& item, const std::string& filter) {
  auto option = std::dynamic_pointer_cast<ColorOption>(item);
  return option && (ContainsIgnoringCase(option->Name.value_or(""), filter) ||
                    ContainsIgnoringCase(option->Value.value_or(""), filter));
}

std::shared_ptr<ColorOption> ColorOptionListModel::OptionAt(int index) {
  return std::dynamic_pointer_cast<ColorOption>(GetItem(index));
}

std::shared_ptr<TileItem> ColorOptionListModel::GetTileItem(int index) {
  auto option = OptionAt(index);
  if (!option) return nullptr;
  return std::make_shared<TileItem>(option->Name, ColorRowNode, option);
}

// One unreadable value must not stop a list from drawing, so the failure ends here as mid grey.
Platform::ColorPtr ColorOptionListModel::ColorOrNeutral(const std::string& value) {
  try {
    return ColorHelper::FromHexString(value);
  } catch (const std::exception&) {
    return Platform::Color::FromWhite(0.5, 1);
  }
}

Platform::ColorPtr ColorOptionListModel::GetRowColor(int index) {
  auto option = OptionAt(index);
  return ColorOrNeutral(option ? option->Value.value_or("") : std::string());
}

// The base list's own conditions still apply to the user's palette; a built-in palette refuses
// before they are asked.
bool ColorOptionListModel::CanAdd() { return ShowsUserPalette() && BaseListModel::CanAdd(); }
bool ColorOptionListModel::CanEdit() { return ShowsUserPalette() && BaseListModel::CanEdit(); }
bool ColorOptionListModel::CanDelete() { return ShowsUserPalette() && BaseListModel::CanDelete(); }

void ColorOptionListModel::RunCommandHandler(int32_t code, const ObjectPtr& sender) {
  // Only these three codes are stopped on a built-in palette; any other code goes on to the base
  // list.
  const bool changes = code == ActionCode::Add || code == ActionCode::Edit || code == ActionCode::Delete;
  // A built-in palette is read-only: the user learns how to copy a colour.
  if (changes && !ShowsUserPalette()) {
    AlertHelper::ShowMessage(SettingsTexts::BuiltInPaletteText(), false);
    return;
  }
  BaseListModel::RunCommandHandler(code, sender);
}

// SaveItem inserts only while the screen's ActionCode is Add, so that code must be in place when
// the form saves.
void ColorOptionListModel::OnAdd() {
  if (auto screen = TableDataExtensions::GridScreen(*this)) screen->ShowDetail(std::make_shared<ColorOption>(), false);
}

void ColorOptionListModel::OnRowSelected(int index) {
  auto screen = TableDataExtensions::GridScreen(*this);
  auto option = OptionAt(index);
  if (!screen || !option) return;
  if (ShowsUserPalette()) {
    // Set before the form opens, because SaveItem uses it to pick update over insert.
    screen->ActionCode = ActionCode::Edit;
    OnEdit();
    return;
  }
  // Add makes a later save insert a new colour. The form works on a copy, so typing in it leaves
  // the palette row alone.
  screen->ActionCode = ActionCode::Add;
  screen->ShowDetail(Platform::CopyRecord(*option), false);
}

bool ColorOptionListModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) {
  auto option = Platform::CheckedCast<ColorOption>(item);
  auto screen = TableDataExtensions::GridScreen(*this);
  const int32_t code = screen ? screen->ActionCode : 0;
  if (code == ActionCode::Add) LocalStore::InsertColorOption(*option);
  if (code == ActionCode::Edit) LocalStore::UpdateColorOption(*option);
  // A save from a built-in palette went into the user's colours, so the list moves there. A filter
  // typed for the old palette could hide the new colour; it is cleared, the keyboard is dismissed
  // and the selection is dropped.
  if (!ShowsUserPalette()) {
    PaletteName = UserPaletteName();
    LastPaletteName() = PaletteName;
    if (IsFiltered) {
      ClearFilter();
      if (screen) {
        if (auto bar = screen->SearchBar()) bar->ResignFirstResponder();
        screen->SelectedIndex = -1;
      }
    }
    if (screen) screen->UpdateTitle();
  }
  return true;
}

// Answers true even without a screen or a colour at the selected index; the store is then left
// untouched.
bool ColorOptionListModel::DeleteItem() {
  auto screen = Screen();
  if (!screen) return true;
  if (auto option = OptionAt(screen->SelectedIndex)) LocalStore::DeleteColorOption(*option);
  return true;
}

void ColorOptionListModel::OnCode30(const ObjectPtr& sender) {
  if (auto screen = Screen()) PaletteMenu::Create(screen)->ShowPopupMenuAt(sender);
}

void ColorOptionListModel::OnCode3() {
  // CanDelete includes the base list's conditions, which RunCommandHandler does not look at.
  if (CanDelete()) TableDataExtensions::ConfirmDeleteRow(*this);
}

void ColorOptionListModel::OnCode4() {
  if (auto screen = TableDataExtensions::GridScreen(*this)) screen->ReloadData();
}

void ColorOptionListModel::OnCode11() { ApplyColor(); }

void ColorOptionListModel::OnCode19() { TableDataExtensions::ResetGrid(*this); }

void ColorOptionListModel::ApplyColor() {
  if (!TableDataExtensions::CheckSelection(*this)) return;
  auto screen = Screen();
  auto option = OptionAt(screen->SelectedIndex);
  auto application = QuarnLibApplication::Current();
  auto live = application ? application->LiveSettings() : nullptr;
  if (!option || !live) return;
  // A copy is changed and stored; only then does it become the live settings.
  auto settings = Platform::CopyRecord(*live);
  // Both colours get the same name and value; all other settings carry over from the copy.
  settings->PrimaryColorName = option->Name;
  settings->SecondaryColorName = option->Name;
  settings->PrimaryColorHex = option->Value;
  settings->SecondaryColorHex = option->Value;
  // Stored before it goes live: if the store throws, the running settings are still the old ones.
  LocalStore::UpdateSettings(*settings);
  application->ReplaceSettings(settings);
  UIHelper::RefreshTheme(*screen);
  AlertHelper::ShowMessage(SettingsTexts::ColourShared(option->Name.value_or("")), false);
}

void ColorOptionListModel::EnsureDefaultColors() {
  // Only an empty store is filled. One remaining colour is enough to keep the defaults out, but a
  // user who deletes them all gets them back at the next call.
  if (!LocalStore::GetColorOptions().empty()) return;
  auto names = UIHelper::GetThemeColorNames();
  names.emplace_back(LightGreyName);
  for (const auto& name : names) {
    ColorOption option;
    option.Name = name;
    // Each name needs a family colour, as the result is dereferenced at once.
    option.Value = ColorHelper::ToHexString(*ColorHelper::GetFamilyColor(name));
    LocalStore::InsertColorOption(option);
  }
}

void ColorOptionListModel::Register(Platform::TypeRegistry& registry) {
  registry.Register<ColorOptionListModel>(TypeName, BaseListModel::TypeName).WithFactory([] {
    return std::make_shared<ColorOptionListModel>();
  });
}

}  // namespace QuarnLib
