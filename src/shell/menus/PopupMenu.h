// A popup menu: the entries, in the order added, shown in a vertical menu
// screen inside a popup that points at the control the user touched. Each
// showing makes a new menu screen and popup; closing (by a closing entry,
// Dismiss or a touch outside the popup) releases both, and the menu may be
// shown again. While shown the menu keeps itself alive, so the code that
// opened it need not hold it; once closed nothing of it stays behind.
#pragma once

#include <memory>
#include <string>

#include "shell/menus/MenuItem.h"
#include "shell/menus/MenuOwner.h"

namespace Platform {
class BarButtonItem;
class Object;
class View;
}  // namespace Platform

namespace QuarnLib {

class PopupScreenController;
class VerticalMenuScreenController;

class PopupMenu : public MenuOwner {
 public:
  explicit PopupMenu(const std::shared_ptr<Platform::ViewController>& owner);

  // The entries: one list object, shared with the menu screen.
  const std::shared_ptr<MenuItemList>& Items() const { return items_; }
  const std::shared_ptr<PopupScreenController>& Popup() const { return popup_; }
  const std::shared_ptr<VerticalMenuScreenController>& MenuScreen() const { return menuScreen_; }

  void AddMenuItem(std::string title, std::string imageName, MenuItem::Handler action);
  // An entry whose action first dismisses the menu, then runs `action`
  // (when given) with the same entry.
  void AddClosingMenuItem(std::string title, std::string imageName, MenuItem::Handler action);

  // Shows the entries in a popup placed against the sender view.
  void ShowPopupMenu(const std::shared_ptr<Platform::View>& sender);
  // The same against the view that displays the bar button item; an item
  // that is not shown has none (InvalidCast).
  void ShowPopupMenu(const Platform::BarButtonItem& sender);
  // Against whatever ran the command: a bar button item, else a view.
  void ShowPopupMenuAt(const std::shared_ptr<Platform::Object>& sender);
  // Closes the popup and releases it and the menu screen. Nothing happens
  // when the menu is not shown.
  void Dismiss() override;

 private:
  void PopupClosed(PopupScreenController& popup);

  std::shared_ptr<MenuItemList> items_;
  std::shared_ptr<PopupScreenController> popup_;
  std::shared_ptr<VerticalMenuScreenController> menuScreen_;
  std::shared_ptr<PopupMenu> shownSelf_;
};

}  // namespace QuarnLib
