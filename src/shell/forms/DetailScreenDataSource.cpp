/*
 * Feeds a grouped table from the controller's Items and keeps the row editors and the edited
 * entity in step. Create runs SetUp, which measures the caption column, builds the editors and
 * NULL buttons, and then groups item indexes into sections. From then on an item index is the
 * common key: it finds the editor, its NULL button and its view tag, while CellForRow turns a
 * section and row back into that index and attaches the ready-made editor. User changes run
 * through callbacks into SetValue, which writes to the controller's entity and marks the form as
 * edited. The controller is held weakly, so lookups fall back to empty results once it is gone.
 */
#include "shell/forms/DetailScreenDataSource.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/DatePicker.h"
#include "platform/GestureRecognizer.h"
#include "platform/Label.h"
#include "platform/LayoutConstraint.h"
#include "platform/Switch.h"
#include "platform/TextField.h"
#include "platform/TableViewCell.h"
#include "platform/UiConstants.h"
#include "platform/ValueConvert.h"
#include "platform/data/DateText.h"
#include "platform/graphics/TextMeasurer.h"
#include "shell/forms/DateConverter.h"
#include "shell/forms/DetailEntity.h"
#include "shell/grid/ValueText.h"
#include "shell/forms/DetailScreenController.h"
#include "toolkit/NumberText.h"
#include "shell/forms/DetailTableViewCell.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"

namespace QuarnLib {

namespace {

// Measuring and drawing share this one font. If a label were drawn in another, the caption column
// and the wrapped heights computed from it would no longer fit the text.
const Platform::Font& LabelFont() { return QuarnLibApplication::Current()->Theme->LabelFont; }

bool HasNoEditor(int32_t kind) { return kind == DetailItemKind::Header || kind == DetailItemKind::Selectable; }

}  // namespace

std::shared_ptr<DetailScreenDataSource> DetailScreenDataSource::Create(
    const std::shared_ptr<DetailScreenController>& screen) {
  // SetUp cannot move into the constructor: the editors it builds call shared_from_this, which
  // needs a shared_ptr that already owns the object.
  auto source = std::make_shared<DetailScreenDataSource>(screen);
  source->SetUp();
  return source;
}

// The result refers to the controller's own vector, not a copy, so it must not be kept beyond the
// controller's life or across a change of its Items. With the controller gone it is a static empty
// list.
const std::vector<DetailItemPtr>& DetailScreenDataSource::Items() const {
  static const std::vector<DetailItemPtr> none;
  auto owner = Owner();
  return owner ? owner->Items : none;
}

std::shared_ptr<Platform::TableView> DetailScreenDataSource::TableView() const {
  auto owner = Owner();
  return owner ? owner->tableView : nullptr;
}

// Editor frames are computed from this width while SetUp runs, so the table needs its real frame
// by then. Without a table the width is 0 and the caption column depends on the captions alone.
double DetailScreenDataSource::TableWidth() const {
  auto table = TableView();
  return table ? table->Frame().Width() : 0;
}

void DetailScreenDataSource::SetUp() {
  const auto& items = Items();
  double widest = 0;
  for (const auto& item : items) widest = std::max(widest, UIHelper::GetTextSize(item->Title, LabelFont()).Width);
  // Must be set before the loop below, because the editors take their left edge and width from it.
  // On a table 320 wide the minimum share is 112: a widest caption of 70 gives 95 and so 112,
  // while one of 120 gives 145.
  titleWidth_ = std::max(widest + TitlePadding, MinimumTitleShare * TableWidth());

  for (std::size_t n = 0; n < items.size(); ++n) {
    std::shared_ptr<Platform::View> editor;
    if (!HasNoEditor(items[n]->Kind)) {
      editor = CreateEditor(*items[n]);
      // Item 0 gets tag 100, item 7 gets 107. CellForRow looks for this tag to learn whether a
      // cell already holds its editor.
      if (editor) editor->SetTag(static_cast<int>(n) + EditorTagBase);
      // The switch and the NULL mark of a NULL flag carry the editor's tag too.
      if (std::dynamic_pointer_cast<SwitchWithNullMark>(editor))
        for (const auto& part : editor->Subviews()) part->SetTag(editor->Tag());
    }
    // Null entries are pushed too, so that editors_ and nullButtons_ stay parallel to Items.
    // textFields_ skips the other rows, so its positions are not item indexes.
    editors_.push_back(editor);
    nullButtons_.push_back(editor && items[n]->OffersNull ? CreateNullButton(n) : nullptr);
    if (auto field = std::dynamic_pointer_cast<Platform::TextField>(editor)) textFields_.push_back(field);
  }

  const bool headers = std::any_of(items.begin(), items.end(),
                                   [](const DetailItemPtr& item) { return item->Kind == DetailItemKind::Header; });
  // With Header, A, B, Header, C the sections become 0: {1, 2} and 1: {4}. Headers take a section
  // number but no row, a header without items leaves an empty section, and items ahead of the
  // first header belong to no section and so get no row.
  if (headers) {
    int section = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i]->Kind == DetailItemKind::Header)
        sections_[++section] = {};
      else if (section >= 0)
        sections_[section].push_back(static_cast<int>(i));
    }
  } else {
    // Naming section 0 creates it even for an empty item list, so such a table has one section
    // with no rows. Here a row number equals the item index, which MoveRow relies on.
    auto& all = sections_[0];
    for (std::size_t i = 0; i < items.size(); ++i) all.push_back(static_cast<int>(i));
  }
}

// The reverse of the lookup in CellForRow: with sections 0: {1, 2} and 1: {4}, item 4 gives
// section 1, row 0. A Header item, or one placed before the first header, gives nullopt.
std::optional<Platform::IndexPath> DetailScreenDataSource::IndexPathOf(int itemIndex) const {
  for (const auto& [section, indexes] : sections_) {
    auto found = std::find(indexes.begin(), indexes.end(), itemIndex);
    if (found != indexes.end()) return Platform::IndexPath{section, static_cast<int>(found - indexes.begin())};
  }
  return std::nullopt;
}

Platform::Value DetailScreenDataSource::GetValue(const std::string& key) const {
  auto owner = Owner();
  return DetailEntity::GetValue(owner ? owner->Item() : nullptr, key);
}

// Const because the change lands in the controller's entity and not in this object. Callbacks
// should write through here, since this is also where HasEdits is set, which makes leaving the
// form ask first.
void DetailScreenDataSource::SetValue(const std::string& key, const Platform::Value& value) const {
  auto owner = Owner();
  DetailEntity::SetValue(owner ? owner->Item() : nullptr, key, value);
  if (owner) owner->HasEdits = true;
}

// Null means "not a number" here, and UnreadNumbers depends on that, so blank text has to be
// answered first with a value that is not null.
Platform::Value DetailScreenDataSource::NumberValue(const std::string& text, bool decimal, bool whole) {
  // A blank decimal row is blank, not 0: a table row's number left empty.
  if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return decimal ? Platform::Value("") : Platform::Value(0);
  // Kept as typed: an exact decimal never goes through a double.
  if (decimal) {
    // The text itself is returned, not a parsed number, so digits and trailing zeros stay as the
    // user typed them.
    const bool read = whole ? NumberText::IsWholeText(text) : NumberText::IsDecimalText(text);
    return read ? Platform::Value(text) : Platform::Value();
  }
  // The range is checked before the cast, which would otherwise change the value: 2147483647 is
  // accepted, 2147483648 gives null.
  auto number = NumberText::ReadWhole(text);
  if (!number || *number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max())
    return nullptr;
  return static_cast<int32_t>(*number);
}

// Reads the text in the fields again instead of the entity, where a null may be a deliberate NULL.
// A row set to NULL has an empty field, which NumberValue reads as 0 or blank, so it is not
// reported.
std::vector<int> DetailScreenDataSource::UnreadNumbers() const {
  std::vector<int> unread;
  const auto& items = Items();
  // Items is a public vector of the controller and can grow after the editors were built, hence
  // the second bound.
  for (std::size_t i = 0; i < items.size() && i < editors_.size(); ++i) {
    if (items[i]->Kind != DetailItemKind::Number) continue;
    auto field = std::dynamic_pointer_cast<Platform::TextField>(editors_[i]);
    if (field && NumberValue(field->Text(), items[i]->Decimal, items[i]->Whole).is_null()) unread.push_back(static_cast<int>(i));
  }
  return unread;
}

// Zero-padded to a fixed width: 5 March 2024, 07:08:09 gives "2024-03-05", or "2024-03-05
// 07:08:09" with the time.
std::string DetailScreenDataSource::DateText(const Platform::DateTime& value, bool withTime) {
  std::string text = fmt::format("{:04}-{:02}-{:02}", value.Year(), value.Month(), value.Day());
  if (withTime) text += fmt::format(" {:02}:{:02}:{:02}", value.Hour(), value.Minute(), value.Second());
  return text;
}

std::shared_ptr<Platform::View> DetailScreenDataSource::CreateEditor(const DetailItem& item) {
  switch (item.Kind) {
    case DetailItemKind::Text:
    case DetailItemKind::Number:
    case DetailItemKind::Secret:
    case DetailItemKind::Date:
    case DetailItemKind::DateTime:
      return CreateTextField(item);
    case DetailItemKind::Switch:
      return CreateSwitch(item);
    case DetailItemKind::LongText:
    case DetailItemKind::MenuChoice:
    case DetailItemKind::ListChoice:
    case DetailItemKind::ReadOnly:
    case DetailItemKind::Color:
    case DetailItemKind::NamedColor:
      return CreateLabel(item);
    // Kinds are plain integers, so an unlisted one can arrive here as well as Header and
    // Selectable. A null editor is valid: CellForRow then shows the caption alone.
    default:
      return nullptr;
  }
}

// Builds the field for text, number, secret and date rows. The callbacks copy the settings they
// need from the item and hold the data source, field and picker weakly: the data source owns the
// field and the field owns its callbacks, so strong captures would form a cycle that is not freed.
std::shared_ptr<Platform::View> DetailScreenDataSource::CreateTextField(const DetailItem& item) {
  auto field = std::make_shared<Platform::TextField>(
      Platform::Rect{titleWidth_, EditorTop, TableWidth() - titleWidth_, EditorHeight});
  const Platform::Value value = GetValue(item.Key);
  field->SetText(ValueText(value).value_or(""));
  field->SetFont(LabelFont());
  // A null value leaves the field empty, so the placeholder is what tells the user about it. The
  // first edit puts the row's ordinary placeholder back.
  field->SetPlaceholder(value.is_null() ? MarkOf(item) : item.Placeholder);
  const std::string key = item.Key;
  const std::string placeholder = item.Placeholder;
  const int32_t kind = item.Kind;
  const bool decimal = item.Decimal;
  const bool whole = item.Whole;
  std::weak_ptr<DetailScreenDataSource> weak = std::static_pointer_cast<DetailScreenDataSource>(shared_from_this());
  std::weak_ptr<Platform::TextField> weakField = field;
  if (kind == DetailItemKind::Number) field->SetKeyboardType(Platform::KeyboardType::NumbersAndPunctuation);
  if (kind == DetailItemKind::Secret) field->SetSecureTextEntry(true);
  if (kind == DetailItemKind::Date || kind == DetailItemKind::DateTime) {
    const bool withTime = kind == DetailItemKind::DateTime;
    auto picker = std::make_shared<Platform::DatePicker>();
    picker->SetMode(withTime ? Platform::DatePickerMode::DateAndTime : Platform::DatePickerMode::Date);
    // Text that does not parse opens the picker at 0001-01-01.
    const auto initial = Platform::TryParseDateText(field->Text()).value_or(Platform::DateTime());
    picker->SetDate(DateConverter::ToNSDate(initial), true);
    std::weak_ptr<Platform::DatePicker> weakPicker = picker;
    picker->AddTarget(
        [weak, weakField, weakPicker, key, withTime, placeholder] {
          auto self = weak.lock();
          auto editor = weakField.lock();
          auto picked = weakPicker.lock();
          if (!self || !editor || !picked) return;
          // The picked date goes through the same text the field shows, so the entity receives a
          // string and not a date value.
          editor->SetText(DateText(DateConverter::ToDateTime(picked->Date()), withTime));
          editor->SetPlaceholder(placeholder);
          self->SetValue(key, editor->Text());
        },
        Platform::ControlEvent::ValueChanged);
    // The picker takes the keyboard's place when the field is being edited.
    field->SetInputView(picker);
  }
  field->AddTarget(
      [weak, weakField, key, kind, decimal, whole, placeholder] {
        auto self = weak.lock();
        auto editor = weakField.lock();
        if (!self || !editor) return;
        // Edited, the value is no longer the null it was.
        editor->SetPlaceholder(placeholder);
        // Runs at each change of the text, not at the end of editing. A Number row therefore
        // passes through null while its text is incomplete: "12x" stores null, not 12, until the x
        // is deleted.
        self->SetValue(key, kind == DetailItemKind::Number ? NumberValue(editor->Text(), decimal, whole)
                                                           : Platform::Value(editor->Text()));
      },
      Platform::ControlEvent::EditingChanged);
  return field;
}

std::shared_ptr<Platform::View> DetailScreenDataSource::CreateSwitch(const DetailItem& item) {
  const Platform::Rect frame{titleWidth_, EditorTop, TableWidth() - titleWidth_, EditorHeight};
  auto toggle = std::make_shared<Platform::Switch>(frame);
  const Platform::Value value = GetValue(item.Key);
  // Just a boolean true turns the switch on. Null, or a value of another type such as the number
  // 1, shows as off.
  toggle->SetOn(value.is_boolean() && value.get<bool>());
  std::weak_ptr<DetailScreenDataSource> weak = std::static_pointer_cast<DetailScreenDataSource>(shared_from_this());
  std::weak_ptr<Platform::Switch> weakSwitch = toggle;
  const std::string key = item.Key;
  toggle->AddTarget(
      [weak, weakSwitch, key] {
        auto self = weak.lock();
        auto editor = weakSwitch.lock();
        if (self && editor) self->SetValue(key, editor->On());
      },
      Platform::ControlEvent::ValueChanged);
  // A bare switch is enough when NULL neither has to be shown now nor can be chosen later. A null
  // value with an empty NullText and no NULL button therefore appears as a plain switch that is
  // off.
  if ((!value.is_null() || item.NullText.empty()) && !item.OffersNull) return toggle;
  return NullableSwitch(toggle, item, frame, value.is_null());
}

// A NULL flag is neither on nor off: its row shows the dimmed NULL mark in
// the switch's place. A tap on the mark sets the flag: the switch appears,
// on, and the value is true from then on. A flag that may be set to NULL
// holds the mark too, hidden while it is set.
std::shared_ptr<Platform::View> DetailScreenDataSource::NullableSwitch(const std::shared_ptr<Platform::Switch>& toggle,
                                                                       const DetailItem& item,
                                                                       const Platform::Rect& frame, bool isNull) {
  auto holder = std::make_shared<SwitchWithNullMark>(frame);
  // Subview frames are relative to the holder, so the origin is 0, 0 and not the row position the
  // holder itself has.
  toggle->SetFrame({0, 0, frame.Width(), frame.Height()});
  // The switch and the mark are opposites: one of them is hidden whenever the other shows. The tap
  // below and SetNull both have to change the two together.
  toggle->SetHidden(isNull);
  auto mark = NullMarkLabel(MarkOf(item), {0, 0, frame.Width(), frame.Height()});
  mark->SetHidden(!isNull);
  // Labels ignore touches by default, so without this the tap recognizer below would not fire.
  mark->SetUserInteractionEnabled(true);
  // Both follow the holder's width as the row lays it out.
  for (const auto& part : std::initializer_list<std::shared_ptr<Platform::View>>{toggle, mark}) {
    part->SetAutoresizingMask(Platform::Autoresizing::FlexibleWidth);
    holder->AddSubview(part);
  }
  std::weak_ptr<DetailScreenDataSource> weak = std::static_pointer_cast<DetailScreenDataSource>(shared_from_this());
  std::weak_ptr<Platform::Switch> weakSwitch = toggle;
  std::weak_ptr<Platform::Label> weakMark = mark;
  const std::string key = item.Key;
  mark->AddGestureRecognizer(std::make_shared<Platform::TapGestureRecognizer>([weak, weakSwitch, weakMark, key](
                                                                                   Platform::GestureRecognizer&) {
    auto self = weak.lock();
    auto editor = weakSwitch.lock();
    auto shown = weakMark.lock();
    if (!self || !editor || !shown) return;
    shown->SetHidden(true);
    editor->SetHidden(false);
    editor->SetOn(true);
    // The value is stored here explicitly, next to turning the switch on from code, so the entity
    // does not depend on the switch reporting that change.
    self->SetValue(key, true);
  }));
  return holder;
}

// With the placeholder "auto" and the null text "NULL", a key the entity does not hold shows
// "auto", and a key held with a null value shows "NULL". If the null text is empty, both show
// "auto".
std::string DetailScreenDataSource::MarkOf(const DetailItem& item) const {
  auto owner = Owner();
  if (!item.Placeholder.empty() && !DetailEntity::Holds(owner ? owner->Item() : nullptr, item.Key))
    return item.Placeholder;
  return item.NullText.empty() ? item.Placeholder : item.NullText;
}

std::shared_ptr<NullButton> DetailScreenDataSource::CreateNullButton(std::size_t index) {
  const DetailItem& item = *Items().at(index);
  auto button = std::make_shared<NullButton>(
      Platform::Rect{TableWidth() - NullButtonWidth, EditorTop, NullButtonWidth, EditorHeight});
  button->SetTitle(item.NullText);
  button->SetTitleFont(LabelFont());
  std::weak_ptr<DetailScreenDataSource> weak = std::static_pointer_cast<DetailScreenDataSource>(shared_from_this());
  // The button remembers the item's index and not the item or editor, so SetNull looks both up at
  // the time of the tap.
  button->AddTarget(
      [weak, index] {
        if (auto self = weak.lock()) self->SetNull(index);
      },
      Platform::ControlEvent::TouchUpInside);
  return button;
}

// Writes null to the entity and then brings the editor into line, by the editor's actual type and
// not by the item's kind. An index outside either list is ignored.
void DetailScreenDataSource::SetNull(std::size_t index) {
  const auto& items = Items();
  if (index >= items.size() || index >= editors_.size()) return;
  const DetailItem& item = *items[index];
  SetValue(item.Key, nullptr);
  const auto& editor = editors_[index];
  if (auto field = std::dynamic_pointer_cast<Platform::TextField>(editor)) {
    field->SetText("");
    // The null text is used directly instead of MarkOf, because the user has now chosen NULL and a
    // placeholder for an absent value no longer applies.
    field->SetPlaceholder(item.NullText);
  } else if (std::dynamic_pointer_cast<SwitchWithNullMark>(editor)) {
    // Shows the mark and hides the switch, undoing what a tap on the mark does. The mark's text is
    // set again because it may have been built with the placeholder.
    for (const auto& part : editor->Subviews()) {
      auto mark = std::dynamic_pointer_cast<Platform::Label>(part);
      if (mark) mark->SetText(item.NullText);
      part->SetHidden(!mark);
    }
  } else if (auto label = std::dynamic_pointer_cast<Platform::Label>(editor)) {
    label->SetText(item.NullText);
    label->SetEnabled(false);
  }
}

std::shared_ptr<Platform::Label> DetailScreenDataSource::NullMarkLabel(const std::string& text,
                                                                       const Platform::Rect& frame) {
  auto label = std::make_shared<Platform::Label>(frame);
  label->SetText(text);
  label->SetFont(LabelFont());
  label->SetEnabled(false);
  return label;
}

// Builds the display for long text, choices, read-only values and colors. The label is sized once
// from the current text, and CellForRow chooses the layout from the resulting frame.
std::shared_ptr<Platform::View> DetailScreenDataSource::CreateLabel(const DetailItem& item) {
  const Platform::Value value = GetValue(item.Key);
  const std::optional<std::string> text =
      value.is_null() && !item.NullText.empty() ? MarkOf(item) : ValueText(value);
  const double width = TableWidth() - titleWidth_;
  // Measured at the width left beside the caption, with 30 as the least height. Text up to 44 high
  // stays beside the caption.
  const double height =
      std::max(UIHelper::GetTextSize(text, LabelFont(), {width, Platform::TextMeasurer::Unlimited}).Height, EditorHeight);
  Platform::Rect frame{titleWidth_, EditorTop, width, height};
  if (height > RowHeight) {
    // More than one row: below the caption, across the table.
    const double below =
        UIHelper::GetTextSize(text, LabelFont(), {TableWidth() - BelowCaptionX, Platform::TextMeasurer::Unlimited})
            .Height;
    // The text is measured again because it wraps less in the wider space. On a 320-wide table
    // with a 112 caption column, text 90 high at width 208 may need just 54 at width 305, which
    // gives a frame 68 high with the extra 14.
    frame = {BelowCaptionX, BelowCaptionY, TableWidth(), below + 14};
  }
  auto label = std::make_shared<Platform::Label>(frame);
  label->SetText(text.value_or(""));
  // Zero means no limit on lines, which the measured height assumes. With the default of one line,
  // long text would be cut off.
  label->SetLines(0);
  label->SetFont(LabelFont());
  // NULL is a mark, not a value.
  label->SetEnabled(!(value.is_null() && !item.NullText.empty()));
  return label;
}

int DetailScreenDataSource::NumberOfSections(Platform::TableView&) { return static_cast<int>(sections_.size()); }

int DetailScreenDataSource::NumberOfRows(Platform::TableView&, int section) {
  auto found = sections_.find(section);
  // An unknown section counts as empty here, whereas CellForRow uses at() and throws for a path
  // outside the sections.
  return found == sections_.end() ? 0 : static_cast<int>(found->second.size());
}

std::optional<std::string> DetailScreenDataSource::TitleForHeader(Platform::TableView&, int section) {
  // Counts Header items in the order in which SetUp numbered the sections, so section 1 takes the
  // title of the second header. A form without headers gets no titles.
  int seen = -1;
  for (const auto& item : Items())
    if (item->Kind == DetailItemKind::Header && ++seen == section) return item->Title;
  return std::nullopt;
}

// Maps the path to an item index, finds or makes the cell, fills in the caption and attaches the
// editor with constraints. The editors belong to the data source, so typed text and switch states
// do not depend on a cell staying alive.
std::shared_ptr<Platform::TableViewCell> DetailScreenDataSource::CellForRow(Platform::TableView& table,
                                                                           Platform::IndexPath path) {
  const int i = sections_.at(path.Section).at(static_cast<std::size_t>(path.Row));
  const DetailItem& item = *Items().at(static_cast<std::size_t>(i));
  const auto& editor = editors_.at(static_cast<std::size_t>(i));

  // The item's key is the reuse identifier, so rows with different keys do not exchange cells and
  // a cell that comes back usually has its own editor inside.
  auto cell = table.DequeueReusableCell(item.Key);
  if (!cell) {
    // The left edge tells the two layouts apart: an editor beside the caption starts at
    // titleWidth_, which is at least the padding of 25, while one below the caption starts at 15.
    const bool captionRow = !editor || editor->Frame().X() <= BelowCaptionX;
    cell = std::make_shared<DetailTableViewCell>(Platform::TableViewCellStyle::Default, item.Key,
                                                 captionRow ? RowHeight : 0);
  }
  // The editor is already in place with its constraints active. Going on would add a second set of
  // the same constraints.
  if (cell->ContentView()->ViewWithTag(i + EditorTagBase)) return cell;
  if (item.Kind != DetailItemKind::Selectable) cell->SetSelectionStyle(Platform::CellSelectionStyle::None);
  cell->TextLabel()->SetFont(LabelFont());
  cell->TextLabel()->SetText(item.Title);
  // None is set explicitly, since a reused cell keeps the accessory it had before.
  cell->SetAccessory(DetailItemKind::OpensPicker(item.Kind) ? Platform::CellAccessory::DisclosureIndicator
                                                              : Platform::CellAccessory::None);
  auto owner = Owner();
  // Leaves before any editor is attached, so a row being reordered shows its caption only. The
  // selection is applied here because the table does not know the items' Selected flags.
  if (owner && owner->ReorderMode) {
    if (item.Selected) table.SelectRow(path, false, Platform::TableScrollPosition::None);
    return cell;
  }
  if (!editor) return cell;
  cell->ContentView()->AddSubview(editor);
  // Otherwise the frame given at creation would be turned into constraints of its own, which
  // conflict with the pins below.
  editor->SetTranslatesAutoresizingMaskIntoConstraints(false);
  auto label = cell->TextLabel();
  const auto& button = nullButtons_.at(static_cast<std::size_t>(i));
  std::vector<std::shared_ptr<Platform::LayoutConstraint>> pins;
  // A tall editor hangs under the caption with its measured height as a fixed constraint. Any
  // other gets a height of 30 beside the caption and, if there is a NULL button, ends 60 before
  // the cell's edge to leave room for it.
  if (editor->Frame().Height() > RowHeight) {
    pins = {editor->TopAnchor().EqualTo(label->BottomAnchor()), editor->LeadingAnchor().EqualTo(label->LeadingAnchor()),
            editor->TrailingAnchor().EqualTo(label->TrailingAnchor()),
            editor->HeightAnchor().EqualTo(editor->Frame().Height())};
  } else {
    pins = {editor->LeadingAnchor().EqualTo(label->LeadingAnchor(), titleWidth_),
            editor->HeightAnchor().EqualTo(EditorHeight),
            editor->TrailingAnchor().EqualTo(cell->TrailingAnchor(), button ? -NullButtonWidth : 0),
            editor->TopAnchor().EqualTo(cell->TopAnchor(), EditorTop)};
  }
  // At the row's trailing edge, beside the editor or above a tall one.
  if (button) {
    cell->ContentView()->AddSubview(button);
    button->SetTranslatesAutoresizingMaskIntoConstraints(false);
    for (auto& pin : {button->WidthAnchor().EqualTo(NullButtonWidth), button->HeightAnchor().EqualTo(EditorHeight),
                      button->TrailingAnchor().EqualTo(cell->TrailingAnchor()),
                      button->TopAnchor().EqualTo(cell->TopAnchor(), EditorTop)})
      pins.push_back(pin);
  }
  // Activated last, when the editor and the button are both inside the cell: a constraint between
  // views without a common ancestor cannot be activated.
  for (const auto& pin : pins) pin->SetActive(true);
  return cell;
}

bool DetailScreenDataSource::CanMoveRow(Platform::TableView&, Platform::IndexPath) { return true; }

// Changes the order of the controller's Items alone. The sections, editors and NULL buttons keep
// their positions, and the section part of both paths is ignored, so this suits a single section
// of rows without editors.
void DetailScreenDataSource::MoveRow(Platform::TableView&, Platform::IndexPath from, Platform::IndexPath to) {
  auto owner = Owner();
  if (!owner) return;
  auto& items = owner->Items;
  if (from.Row < 0 || static_cast<std::size_t>(from.Row) >= items.size()) return;
  auto moved = items[static_cast<std::size_t>(from.Row)];
  items.erase(items.begin() + from.Row);
  // The target counts positions after the removal. Moving row 0 to row 2 in A, B, C first leaves
  // B, C and then inserts at 2, giving B, C, A. A target past the end is clamped to the end, a
  // negative one to 0.
  const auto target = std::min(static_cast<std::size_t>(std::max(to.Row, 0)), items.size());
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(target), moved);
}

}  // namespace QuarnLib
