// The base of the ready-made popup menus: a provider is made for its owner
// screen and adds its entries at once, all closing the menu before their
// action runs. Also the helpers the providers share.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Errors.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/menus/PopupMenu.h"

namespace QuarnLib {

template <class Provider>
class MenuProvider : public PopupMenu {
 public:
  using PopupMenu::PopupMenu;

  // The menu with its entries, for the owner screen.
  static std::shared_ptr<Provider> Create(const std::shared_ptr<BaseScreenController>& owner) {
    auto menu = std::make_shared<Provider>(owner);
    static_cast<MenuProvider&>(*menu).AddEntries();
    return menu;
  }

 protected:
  // The entries need the provider's own pointer, so they come after construction.
  virtual void AddEntries() = 0;

  // The menu's owner as a list screen; InvalidOperation when it is gone.
  std::shared_ptr<BaseScreenController> OwnerScreen() const {
    auto owner = std::dynamic_pointer_cast<BaseScreenController>(Owner());
    if (!owner) throw Platform::InvalidOperation("The menu's screen is gone");
    return owner;
  }
  std::weak_ptr<Provider> WeakSelf() { return std::static_pointer_cast<Provider>(shared_from_this()); }
  static std::string Title(const std::optional<std::string>& text) { return text.value_or(""); }
};

}  // namespace QuarnLib
