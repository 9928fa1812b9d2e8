// The table data source of a detail screen. Made once, at the screen's
// first layout, it builds every row's editor up front (a text field, a
// switch or a label, by the row's kind; tag = item index + 100), groups the
// rows into sections at Header items, lays the editors beside or below the
// captions, and writes every edit straight into the screen's entity by the
// row's key.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Button.h"
#include "platform/IndexPath.h"
#include "platform/Object.h"
#include "platform/TableView.h"
#include "platform/Value.h"
#include "platform/View.h"
#include "shell/forms/DetailItem.h"

namespace Platform {
class Label;
class Switch;
class TextField;
class View;
struct Rect;
}  // namespace Platform

namespace QuarnLib {

class DetailScreenController;

// The editor of a NULL flag: its switch, hidden until the user sets the
// flag, and the NULL mark shown in its place.
class SwitchWithNullMark : public Platform::View {
 public:
  using Platform::View::View;
};

// The NULL button of a row that offers NULL (DetailItem::OffersNull),
// beside its editor.
class NullButton : public Platform::Button {
 public:
  static constexpr const char* TypeName = "QuarnLib_Controllers_View_NullButton";
  using Platform::Button::Button;
};

class DetailScreenDataSource : public Platform::Object, public Platform::TableViewDataSource {
 public:
  static constexpr const char* TypeName = "QuarnLib_Controllers_Screen_DetailScreenDataSource";
  // Editors carry their item's index plus this.
  static constexpr int EditorTagBase = 100;
  static constexpr double EditorTop = 7;
  static constexpr double EditorHeight = 30;
  static constexpr double RowHeight = 44;
  // The caption column takes at least this share of the table's width.
  static constexpr double MinimumTitleShare = 0.35;
  static constexpr double TitlePadding = 25;
  // A label taller than a row goes below its caption, from here.
  static constexpr double BelowCaptionX = 15;
  static constexpr double BelowCaptionY = 45;
  // The NULL button's width, at the row's trailing edge.
  static constexpr double NullButtonWidth = 60;
  // The date rows write "yyyy-MM-dd" and "yyyy-MM-dd HH:mm", which the
  // general date parse reads again.

  // The data source of the screen, set up: editors, text fields, sections.
  static std::shared_ptr<DetailScreenDataSource> Create(const std::shared_ptr<DetailScreenController>& screen);
  explicit DetailScreenDataSource(const std::shared_ptr<DetailScreenController>& screen) : owner_(screen) {}

  std::shared_ptr<DetailScreenController> Owner() const { return owner_.lock(); }
  const std::vector<DetailItemPtr>& Items() const;
  std::shared_ptr<Platform::TableView> TableView() const;
  // Item indexes by section.
  const std::map<int, std::vector<int>>& Sections() const { return sections_; }
  void SetSections(std::map<int, std::vector<int>> sections) { sections_ = std::move(sections); }
  // One per item, in item order; null for Header and Selectable items.
  const std::vector<std::shared_ptr<Platform::View>>& Editors() const { return editors_; }
  // One per item, in item order; null for rows that offer no NULL.
  const std::vector<std::shared_ptr<NullButton>>& NullButtons() const { return nullButtons_; }
  // The editors that are text fields, in item order.
  const std::vector<std::shared_ptr<Platform::TextField>>& TextFields() const { return textFields_; }
  double TitleWidth() const { return titleWidth_; }

  // The first section holding the item, and its position there.
  std::optional<Platform::IndexPath> IndexPathOf(int itemIndex) const;
  std::shared_ptr<Platform::View> CreateEditor(const DetailItem& item);
  // The screen's entity, read and written by key.
  Platform::Value GetValue(const std::string& key) const;
  void SetValue(const std::string& key, const Platform::Value& value) const;

  // The number row's rule: empty text 0 (a decimal row keeps it empty), a
  // 32-bit integer as itself (white space around it and a leading +
  // allowed), anything else null. A decimal row keeps a decimal text as
  // typed (a whole row only a whole number).
  static Platform::Value NumberValue(const std::string& text, bool decimal = false, bool whole = false);
  // The indexes of the Number items whose text is no number: a typed
  // member would take their null as 0, so the form refuses to save them.
  std::vector<int> UnreadNumbers() const;
  // The date rows' text of a picked date.
  static std::string DateText(const Platform::DateTime& value, bool withTime);

  int NumberOfSections(Platform::TableView& table) override;
  int NumberOfRows(Platform::TableView& table, int section) override;
  std::shared_ptr<Platform::TableViewCell> CellForRow(Platform::TableView& table, Platform::IndexPath path) override;
  std::optional<std::string> TitleForHeader(Platform::TableView& table, int section) override;
  bool CanMoveRow(Platform::TableView& table, Platform::IndexPath path) override;
  // Moves the item in the screen's Items (row numbers are item indexes on
  // the screens that move rows: one section, no editors).
  void MoveRow(Platform::TableView& table, Platform::IndexPath from, Platform::IndexPath to) override;

 private:
  void SetUp();
  std::shared_ptr<Platform::View> CreateTextField(const DetailItem& item);
  std::shared_ptr<Platform::View> CreateSwitch(const DetailItem& item);
  std::shared_ptr<Platform::View> NullableSwitch(const std::shared_ptr<Platform::Switch>& toggle,
                                                 const DetailItem& item, const Platform::Rect& frame, bool isNull);
  // The mark a null value of the row shows: the placeholder for a value
  // the row map does not hold (a new row's field left to the server),
  // else the null text.
  std::string MarkOf(const DetailItem& item) const;
  std::shared_ptr<NullButton> CreateNullButton(std::size_t index);
  // The NULL button's tap: the value becomes null and the editor shows
  // the null text.
  void SetNull(std::size_t index);
  static std::shared_ptr<Platform::Label> NullMarkLabel(const std::string& text, const Platform::Rect& frame);
  std::shared_ptr<Platform::View> CreateLabel(const DetailItem& item);
  double TableWidth() const;

  std::weak_ptr<DetailScreenController> owner_;
  std::map<int, std::vector<int>> sections_;
  std::vector<std::shared_ptr<Platform::View>> editors_;
  std::vector<std::shared_ptr<NullButton>> nullButtons_;
  std::vector<std::shared_ptr<Platform::TextField>> textFields_;
  double titleWidth_ = 0;
};

}  // namespace QuarnLib
