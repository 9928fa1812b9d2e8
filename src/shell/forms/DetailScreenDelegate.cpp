/*
 * Answers the table's questions about a detail form and carries picked values back into it. An
 * index path is resolved through the data source's sections to an item index, and that same index
 * then addresses both the owner's items and the data source's editors. A tap runs from
 * DidSelectRow through OpenPicker to the method for the row's kind, which builds a picker and
 * returns; the value arrives later in a callback. Those callbacks hold the delegate and the row's
 * label weakly, so a pick that outlives the delegate does nothing, and one that outlives the label
 * still reaches the entity, except in the popup menu, which needs both.
 */
#include "shell/forms/DetailScreenDelegate.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "colours/ColorHelper.h"
#include "model/store/ColorOption.h"
#include "model/validation/MessageTexts.h"
#include "platform/AlertController.h"
#include "platform/Errors.h"
#include "platform/Label.h"
#include "platform/TextView.h"
#include "platform/TypeRegistry.h"
#include "platform/graphics/Color.h"
#include "shell/app/AppUtil.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/forms/ColorPickRequest.h"
#include "shell/forms/DetailEntity.h"
#include "shell/forms/DetailItem.h"
#include "shell/forms/DetailScreenController.h"
#include "shell/forms/DetailScreenDataSource.h"
#include "shell/menus/MenuItem.h"
#include "shell/forms/NamedColorPickRequest.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeNames.h"
#include "shell/menus/PopupPlacement.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/screens/SelectScreenController.h"
#include "shell/theme/TextTable.h"
#include "shell/theme/UIHelper.h"
#include "shell/screens/VerticalMenuScreenController.h"

namespace QuarnLib {

namespace {

// A picker pushed on a phone, in a popup of that size on a pad.
void PresentPicker(DetailScreenController& screen, const std::shared_ptr<Platform::ViewController>& picker,
                   Platform::Size size, bool staysOpen) {
  // Size and staysOpen matter only in the popup branch; the pushed picker gets neither.
  if (UIHelper::IsPad())
    screen.ShowPopup(picker, size, 0, nullptr, PopupPlacement::FixedAnchor, true, false, staysOpen);
  else
    screen.Push(picker);
}

}  // namespace

// When the screen is gone a null item is passed on, so the result for that case is decided by
// DetailEntity.
Platform::Value DetailScreenDelegate::GetValue(const std::string& key) const {
  auto owner = Owner();
  return DetailEntity::GetValue(owner ? owner->Item() : nullptr, key);
}

// Can be const because it changes the owner and its item, not the delegate. HasEdits is set
// without comparing old and new values, so picking the same value again also marks the form as
// edited.
void DetailScreenDelegate::SetValue(const std::string& key, const Platform::Value& value) const {
  auto owner = Owner();
  DetailEntity::SetValue(owner ? owner->Item() : nullptr, key, value);
  if (owner) owner->HasEdits = true;
}

// Each section maps to a list of item indices: if section 1 holds 4, 5 and 7, row 2 gives 7. The
// result is -1 without an owner or data source, for an unknown section and for a row outside the
// list, so callers must test it before casting to an unsigned index.
int DetailScreenDelegate::ItemIndex(Platform::IndexPath path) const {
  auto owner = Owner();
  if (!owner || !owner->DataSource) return -1;
  const auto& sections = owner->DataSource->Sections();
  auto section = sections.find(path.Section);
  if (section == sections.end() || path.Row < 0 || static_cast<std::size_t>(path.Row) >= section->second.size())
    return -1;
  return section->second[static_cast<std::size_t>(path.Row)];
}

// Null when the owner or data source is gone, and also when the row's editor is empty or is not a
// label. An index beyond the editors throws from at().
std::shared_ptr<Platform::Label> DetailScreenDelegate::LabelOf(int i) const {
  auto owner = Owner();
  if (!owner || !owner->DataSource) return nullptr;
  return std::dynamic_pointer_cast<Platform::Label>(owner->DataSource->Editors().at(static_cast<std::size_t>(i)));
}

void DetailScreenDelegate::DidSelectRow(Platform::TableView& table, Platform::IndexPath path) {
  AppUtil::SafeInvoke([&] {
    auto owner = Owner();
    const int i = ItemIndex(path);
    if (!owner || i < 0) return;
    DetailItem& item = *owner->Items.at(static_cast<std::size_t>(i));
    if (DetailItemKind::OpensPicker(item.Kind)) {
      // Selection carries meaning only for Selectable rows, so a picker row is deselected before
      // its picker opens.
      table.DeselectRow(path, true);
      OpenPicker(i);
    } else if (item.Kind == DetailItemKind::Selectable) {
      item.Selected = true;
    }
  });
}

void DetailScreenDelegate::DidDeselectRow(Platform::TableView&, Platform::IndexPath path) {
  auto owner = Owner();
  const int i = ItemIndex(path);
  if (!owner || i < 0) return;
  DetailItem& item = *owner->Items.at(static_cast<std::size_t>(i));
  // The kind is tested again here so that deselecting a picker row leaves its Selected flag alone.
  if (item.Kind == DetailItemKind::Selectable) item.Selected = false;
}

// Sections are numbered by counting Header items in form order. The count starts at -1, so the
// first Header is section 0; with Header, row, Header, section 1 is the third item. An empty
// title, or a section with no Header of its own, takes no height.
std::optional<double> DetailScreenDelegate::HeightForHeader(Platform::TableView&, int section) {
  auto owner = Owner();
  if (!owner) return 0.0;
  int seen = -1;
  for (const auto& item : owner->Items)
    if (item->Kind == DetailItemKind::Header && ++seen == section)
      return item->Title.empty() ? 0.0 : DetailScreenDataSource::RowHeight;
  return 0.0;
}

std::optional<double> DetailScreenDelegate::HeightForRow(Platform::TableView&, Platform::IndexPath path) {
  auto owner = Owner();
  const int i = ItemIndex(path);
  if (!owner || i < 0) return DetailScreenDataSource::RowHeight;
  // No check of DataSource is needed: ItemIndex returns -1 without one, and that case has already
  // left.
  const auto& editor = owner->DataSource->Editors().at(static_cast<std::size_t>(i));
  // An editor that starts to the right of BelowCaptionX shares the caption's line, so the standard
  // height is enough. One further left sits under the caption and adds its own height plus 14: an
  // editor 100 high makes the row 114 taller than RowHeight.
  if (!editor || editor->Frame().X() > DetailScreenDataSource::BelowCaptionX) return DetailScreenDataSource::RowHeight;
  return DetailScreenDataSource::RowHeight + editor->Frame().Height() + 14;
}

Platform::CellEditingStyle DetailScreenDelegate::EditingStyleForRow(Platform::TableView&, Platform::IndexPath) {
  return Platform::CellEditingStyle::None;
}

// Expects a live owner and a valid index, both of which DidSelectRow has checked and keeps for the
// length of the call.
void DetailScreenDelegate::OpenPicker(int i) {
  auto owner = Owner();
  switch (owner->Items.at(static_cast<std::size_t>(i))->Kind) {
    case DetailItemKind::MenuChoice: ShowMenuChoice(i); break;
    case DetailItemKind::ListChoice: ShowListChoice(i); break;
    case DetailItemKind::Color: ShowColorPicker(i); break;
    case DetailItemKind::NamedColor: ShowNamedColorList(i); break;
    case DetailItemKind::LongText: ShowLongTextEditor(i); break;
    default: break;
  }
}

// Builds one menu entry per option and opens the menu from the row's label. The label gives both
// the menu's width and its anchor, so without one nothing opens.
void DetailScreenDelegate::ShowMenuChoice(int i) {
  auto owner = Owner();
  auto item = owner->Items.at(static_cast<std::size_t>(i));
  auto label = LabelOf(i);
  if (!label) return;
  // The delegate owns the menu, so entries that held the delegate strongly could keep both alive
  // in a cycle.
  std::weak_ptr<DetailScreenDelegate> weak = std::static_pointer_cast<DetailScreenDelegate>(shared_from_this());
  std::weak_ptr<Platform::Label> weakLabel = label;
  const std::string key = item->Key;
  auto items = std::make_shared<MenuItemList>();
  for (const auto& option : item->Options) {
    items->push_back(std::make_shared<MenuItem>(item->TextOf(option), "", [weak, weakLabel, key](MenuItem& chosen) {
      auto self = weak.lock();
      auto target = weakLabel.lock();
      if (!self || !target) return;
      // Kept until this pick is done: closing releases the menu.
      auto keep = self;
      // The entity receives the same text that the label shows, that is TextOf(option) and not the
      // option itself.
      const std::string title = chosen.Title;
      target->SetText(title);
      self->SetValue(key, title);
      self->CloseMenuPopup();
    }));
  }
  // A menu still open from an earlier tap is closed first, so the two members describe one menu at
  // a time.
  CloseMenuPopup();
  menuScreen_ = VerticalMenuScreenController::Create(items, label->Frame().Width());
  const Platform::Size size = menuScreen_->PreferredSize;
  menuPopup_ = std::make_shared<PopupScreenController>(menuScreen_, false, false, size.Width, size.Height);
  std::weak_ptr<PopupScreenController> weakPopup = menuPopup_;
  menuPopup_->SetClosed([weak, weakPopup](PopupScreenController&) {
    auto self = weak.lock();
    // Only the popup still held may clear the members; a late close of an earlier menu must not
    // drop a newer one. The popup is captured weakly so that it does not own itself through its
    // own handler.
    if (self && self->menuPopup_ == weakPopup.lock()) {
      // Released when the closing call returns.
      auto popup = std::move(self->menuPopup_);
      auto screen = std::move(self->menuScreen_);
    }
  });
  menuPopup_->ShowFrom(label);
}

void DetailScreenDelegate::CloseMenuPopup() {
  if (!menuPopup_) return;
  // The local copy keeps the popup alive while Close runs, since the closed handler may empty
  // menuPopup_ in the middle of it. The resets afterwards change nothing if the handler has
  // already run.
  auto popup = menuPopup_;
  popup->Close();
  menuPopup_.reset();
  menuScreen_.reset();
}

// Offers the options' display texts and stores the chosen text. A row without a label can still be
// picked from: the entity is written and only the label update is skipped.
void DetailScreenDelegate::ShowListChoice(int i) {
  auto owner = Owner();
  auto item = owner->Items.at(static_cast<std::size_t>(i));
  auto label = LabelOf(i);
  std::vector<std::string> titles;
  for (const auto& option : item->Options) titles.push_back(item->TextOf(option));
  auto select = Platform::CheckedCast<SelectScreenController>(BaseScreenController::Create(NodeNames::SelectNode, nullptr));
  select->Titles = titles;
  select->SelectedValue = SelectListValue;
  std::weak_ptr<DetailScreenDelegate> weak = std::static_pointer_cast<DetailScreenDelegate>(shared_from_this());
  std::weak_ptr<Platform::Label> weakLabel = label;
  const std::string key = item->Key;
  select->Callback = [weak, weakLabel, key](const std::string& title, int) {
    auto self = weak.lock();
    if (!self) return;
    if (auto screen = self->Owner()) screen->NavigateBack("");
    if (auto target = weakLabel.lock()) target->SetText(title);
    self->SetValue(key, title);
  };
  picker_ = select;
  PresentPicker(*owner, select, SelectListSize(titles.size()), false);
}

// Three titles need 5 x 50 + 6 x 15 = 340. Ten would need 795, which on a screen 1000 high is cut
// to 750.
Platform::Size DetailScreenDelegate::SelectListSize(std::size_t titleCount) {
  const double n = static_cast<double>(titleCount);
  return {SelectListWidth, std::min((n + 2) * 50 + (n + 3) * 15, 0.75 * UIHelper::ScreenHeight())};
}

void DetailScreenDelegate::ShowColorPicker(int i) {
  using ColorPicker::ColorHelper;
  auto owner = Owner();
  auto item = owner->Items.at(static_cast<std::size_t>(i));
  auto label = LabelOf(i);
  auto request = std::make_shared<ColorPickRequest>();
  const std::string current = label ? label->Text() : std::string();
  // The label's text is the stored hex string; with no text or no label the picker starts from the
  // application's primary colour.
  request->InitialColor =
      current.empty() ? QuarnLibApplication::Current()->PrimaryColor() : ColorHelper::FromHexString(current);
  request->Title = TextTable::ColorPickerTitle();
  std::weak_ptr<DetailScreenDelegate> weak = std::static_pointer_cast<DetailScreenDelegate>(shared_from_this());
  std::weak_ptr<Platform::Label> weakLabel = label;
  request->Done = [weak, weakLabel, item](const Platform::ColorPtr& color) {
    auto self = weak.lock();
    if (!self) return;
    if (auto screen = self->Owner()) screen->NavigateBack("");
    // OnPicked runs before SetValue, so a handler that reads the entity still finds the old
    // colour. ShowNamedColorList uses the opposite order. The item is captured strongly, which
    // keeps its handlers available here.
    if (item->OnPicked) item->OnPicked(color);
    // A null colour is a valid pick and stores an empty string.
    const std::string hex = color ? ColorHelper::ToHexString(*color) : std::string();
    if (auto target = weakLabel.lock()) target->SetText(hex);
    self->SetValue(item->Key, hex);
  };
  // Cancelling writes neither the label nor the entity; it goes back and tells the item.
  request->Cancel = [weak, item](const Platform::ColorPtr& color) {
    auto self = weak.lock();
    if (!self) return;
    if (auto screen = self->Owner()) screen->NavigateBack("");
    if (item->OnPickCancelled) item->OnPickCancelled(color);
  };
  auto picker = Platform::CheckedCast<Platform::ViewController>(
      Platform::TypeRegistry::App().CreateWithArgument(ColorPickRequest::PickerTypeName, request));
  picker_ = request;
  PresentPicker(*owner, picker, {ColorPickerWidth, ColorPickerHeight}, true);
}

void DetailScreenDelegate::ShowNamedColorList(int i) {
  auto owner = Owner();
  auto item = owner->Items.at(static_cast<std::size_t>(i));
  auto label = LabelOf(i);
  auto request = std::make_shared<NamedColorPickRequest>();
  std::weak_ptr<DetailScreenDelegate> weak = std::static_pointer_cast<DetailScreenDelegate>(shared_from_this());
  std::weak_ptr<Platform::Label> weakLabel = label;
  request->Callback = [weak, weakLabel, item](const std::shared_ptr<ColorOption>& entry) {
    auto self = weak.lock();
    // A null entry is ignored before going back, so the list stays open.
    if (!self || !entry) return;
    if (auto screen = self->Owner()) screen->NavigateBack("");
    const std::string name = entry->Name.value_or("");
    if (auto target = weakLabel.lock()) target->SetText(name);
    self->SetValue(item->Key, name);
    if (item->OnPicked) item->OnPicked(entry);
  };
  auto screen = Platform::CheckedCast<BaseScreenController>(
      Platform::TypeRegistry::App().CreateWithArgument(NamedColorPickRequest::ScreenTypeName, request));
  // This screen is created by type name and not from a node as the select list is, so its node is
  // attached separately.
  screen->Node = NodeFactory::GetNode(NodeNames::ColorPickNode, nullptr);
  picker_ = request;
  PresentPicker(*owner, screen, {NamedColorListSize, NamedColorListSize}, true);
}

void DetailScreenDelegate::ShowLongTextEditor(int i) {
  auto owner = Owner();
  auto item = owner->Items.at(static_cast<std::size_t>(i));
  auto label = LabelOf(i);
  auto alert = Platform::AlertController::Create(item->Title + TextTable::LongTextSpacing(), "");
  // The confirm action captures this view strongly, because its text is read only when the action
  // runs.
  auto editor = std::make_shared<Platform::TextView>(Platform::Rect{EditorX, EditorY, EditorWidth, EditorHeight});
  editor->SetBackgroundColor(Platform::Color::Clear());
  editor->Layer().BorderWidth = 1;
  editor->Layer().BorderColor = Platform::Color::GroupedBackground();
  editor->SetText(label ? label->Text() : std::string());
  alert->View()->AddSubview(editor);
  std::weak_ptr<DetailScreenDelegate> weak = std::static_pointer_cast<DetailScreenDelegate>(shared_from_this());
  std::weak_ptr<Platform::Label> weakLabel = label;
  const std::string key = item->Key;
  // The only way out is this action, which always writes.
  alert->AddAction(Platform::AlertAction::Create(
      MessageTexts::LongTextConfirmText().value_or("OK"), Platform::AlertActionStyle::Default,
      [weak, weakLabel, editor, key](Platform::AlertAction&) {
        AppUtil::SafeInvoke([&] {
          auto self = weak.lock();
          if (!self) return;
          if (auto target = weakLabel.lock()) target->SetText(editor->Text());
          self->SetValue(key, editor->Text());
        });
      }));
  owner->PresentViewController(alert, true);
}

}  // namespace QuarnLib
