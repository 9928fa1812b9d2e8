// One entry of a popup menu: a title, an optional icon and the action run
// when the entry is chosen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuarnLib {

class MenuItem {
 public:
  using Handler = std::function<void(MenuItem& item)>;

  MenuItem() = default;
  MenuItem(std::string title, std::string imageName, Handler action)
      : Title(std::move(title)), ImageName(std::move(imageName)), Action(std::move(action)) {}

  // The entry's title.
  std::string Title;
  // Name of the entry's icon; empty means no icon.
  std::string ImageName;
  // Run when the entry is chosen; may be empty.
  Handler Action;
};

using MenuItemPtr = std::shared_ptr<MenuItem>;
// The entries of a menu: one list object shared by the menu and its screen.
using MenuItemList = std::vector<MenuItemPtr>;

}  // namespace QuarnLib
