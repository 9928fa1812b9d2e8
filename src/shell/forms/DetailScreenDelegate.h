// The table delegate of a detail screen: sizes headers and rows, keeps the
// selection of Selectable rows, turns off insert and delete, and opens the
// picker of a tapped row's kind: a popup menu (MenuChoice), the select list
// (ListChoice), the colour picker (Color), the named-colour list
// (NamedColor) or the long-text editor (LongText). Each picker writes the
// chosen value into the row's label and into the entity by the row's key.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/TableView.h"
#include "platform/Value.h"

namespace Platform {
class Label;
}

namespace QuarnLib {

class DetailItem;
class DetailScreenController;
class PopupScreenController;
class VerticalMenuScreenController;

class DetailScreenDelegate : public Platform::Object, public Platform::TableViewDelegate {
 public:
  static constexpr const char* TypeName = "QuarnLib_Controllers_Screen_DetailScreenDelegate";
  // The select list on a pad: 400 wide, (n + 2) x 50 + (n + 3) x 15 high at
  // most 0.75 of the screen height.
  static constexpr double SelectListWidth = 400;
  static constexpr double ColorPickerWidth = 350;
  static constexpr double ColorPickerHeight = 500;
  static constexpr double NamedColorListSize = 650;
  // The long-text editor's text view inside the alert.
  static constexpr double EditorX = 15, EditorY = 50, EditorWidth = 240, EditorHeight = 140;
  // The text given to the select screen as its value for rows without keys.
  static constexpr const char* SelectListValue = "Title";

  explicit DetailScreenDelegate(const std::shared_ptr<DetailScreenController>& screen) : owner_(screen) {}

  // The select list's popup size on a pad, for that many titles.
  static Platform::Size SelectListSize(std::size_t titleCount);

  std::shared_ptr<DetailScreenController> Owner() const { return owner_.lock(); }
  Platform::Value GetValue(const std::string& key) const;
  void SetValue(const std::string& key, const Platform::Value& value) const;

  void DidSelectRow(Platform::TableView& table, Platform::IndexPath path) override;
  void DidDeselectRow(Platform::TableView& table, Platform::IndexPath path) override;
  std::optional<double> HeightForHeader(Platform::TableView& table, int section) override;
  std::optional<double> HeightForRow(Platform::TableView& table, Platform::IndexPath path) override;
  Platform::CellEditingStyle EditingStyleForRow(Platform::TableView& table, Platform::IndexPath path) override;

  // The pickers, each for item index i.
  void ShowMenuChoice(int i);
  void ShowListChoice(int i);
  void ShowColorPicker(int i);
  void ShowNamedColorList(int i);
  void ShowLongTextEditor(int i);

  // The popup menu of the last MenuChoice pick, while it is open.
  const std::shared_ptr<PopupScreenController>& MenuPopup() const { return menuPopup_; }

 private:
  int ItemIndex(Platform::IndexPath path) const;
  std::shared_ptr<Platform::Label> LabelOf(int i) const;
  void OpenPicker(int i);
  void CloseMenuPopup();

  std::weak_ptr<DetailScreenController> owner_;
  std::shared_ptr<PopupScreenController> menuPopup_;
  std::shared_ptr<VerticalMenuScreenController> menuScreen_;
  // The last picker (or what it calls back through), kept until the next
  // one: its callback closes it while it runs.
  std::shared_ptr<Platform::Object> picker_;
};

}  // namespace QuarnLib
