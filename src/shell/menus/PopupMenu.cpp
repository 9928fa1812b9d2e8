/*
 * Keeps a list of entries and shows it in a vertical menu screen inside a popup. The overload
 * taking a view does the showing; the others only find that view. Closing runs through the popup:
 * Dismiss asks it to close, and its closed callback leads to PopupClosed, which lets go of the
 * popup, the menu screen and the menu's pointer to itself.
 */
#include "shell/menus/PopupMenu.h"

#include "platform/BarButtonItem.h"
#include "platform/Errors.h"
#include "platform/View.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/screens/VerticalMenuScreenController.h"

namespace QuarnLib {

PopupMenu::PopupMenu(const std::shared_ptr<Platform::ViewController>& owner)
    : MenuOwner(owner), items_(std::make_shared<MenuItemList>()) {}

void PopupMenu::AddMenuItem(std::string title, std::string imageName, MenuItem::Handler action) {
  items_->push_back(std::make_shared<MenuItem>(std::move(title), std::move(imageName), std::move(action)));
}

// Needs a menu already owned by a shared_ptr, because shared_from_this fails before that; a
// constructor therefore cannot call it.
void PopupMenu::AddClosingMenuItem(std::string title, std::string imageName, MenuItem::Handler action) {
  // The entry holds its menu weakly: the menu holds its entries.
  std::weak_ptr<PopupMenu> weak = std::static_pointer_cast<PopupMenu>(shared_from_this());
  AddMenuItem(std::move(title), std::move(imageName), [weak, action = std::move(action)](MenuItem& item) {
    // The menu (and with it this entry) stays alive until the action is done.
    auto menu = weak.lock();
    if (menu) menu->Dismiss();
    if (action) action(item);
  });
}

void PopupMenu::ShowPopupMenu(const std::shared_ptr<Platform::View>& sender) {
  // The members below hold a single popup and screen, so an earlier showing is closed before they
  // are replaced.
  Dismiss();
  menuScreen_ = VerticalMenuScreenController::Create(items_, 0);
  const Platform::Size size = menuScreen_->PreferredSize;
  popup_ = std::make_shared<PopupScreenController>(menuScreen_, false, false, size.Width, size.Height);
  auto self = std::static_pointer_cast<PopupMenu>(shared_from_this());
  std::weak_ptr<PopupMenu> weak = self;
  popup_->SetClosed([weak](PopupScreenController& popup) {
    if (auto menu = weak.lock()) menu->PopupClosed(popup);
  });
  // A deliberate cycle: the menu owns itself from here until PopupClosed moves this pointer out.
  shownSelf_ = self;
  popup_->ShowFrom(sender);
}

void PopupMenu::ShowPopupMenuAt(const std::shared_ptr<Platform::Object>& sender) {
  if (auto item = std::dynamic_pointer_cast<Platform::BarButtonItem>(sender))
    ShowPopupMenu(*item);
  else
    ShowPopupMenu(Platform::CheckedCast<Platform::View>(sender));
}

void PopupMenu::ShowPopupMenu(const Platform::BarButtonItem& sender) {
  auto view = sender.View();
  if (!view) throw Platform::InvalidCast("The bar button item is not shown, so it has no view to point at");
  ShowPopupMenu(view);
}

void PopupMenu::Dismiss() {
  if (!popup_) return;
  // Closing can lead to PopupClosed, which empties both members, so these copies keep the menu and
  // the popup alive until Close returns.
  auto keep = shownSelf_;
  auto popup = popup_;
  popup->Close();
}

void PopupMenu::PopupClosed(PopupScreenController& popup) {
  // A report from an earlier popup must not release the one shown now.
  if (popup_.get() != &popup) return;
  // Released when this call returns: the entry whose action closed the
  // menu may still be running.
  auto keep = std::move(shownSelf_);
  auto closed = std::move(popup_);
  auto screen = std::move(menuScreen_);
}

}  // namespace QuarnLib
