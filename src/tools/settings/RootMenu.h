// The menu of the root screen's bridge list: the three list actions, then
// the entry that opens the settings launcher.
#pragma once

#include <memory>

#include "shell/menus/ListActionMenu.h"

namespace QuarnLib {

class RootMenu : public ListActionMenu {
 public:
  using ListActionMenu::ListActionMenu;
  static constexpr const char* SettingsIconName = "Tools";

  static std::shared_ptr<RootMenu> Create(const std::shared_ptr<BaseScreenController>& owner);

 protected:
  void AddEntries() override;
};

}  // namespace QuarnLib
