/*
 * Adds a settings entry below the inherited entries of a menu.
 */
#include "tools/settings/RootMenu.h"

#include "tools/settings/SettingsNodes.h"
#include "tools/settings/SettingsTexts.h"

namespace QuarnLib {

std::shared_ptr<RootMenu> RootMenu::Create(const std::shared_ptr<BaseScreenController>& owner) {
  auto menu = std::make_shared<RootMenu>(owner);
  // Runs after make_shared, because shared_from_this inside AddEntries throws while no shared
  // pointer owns the menu yet.
  menu->AddEntries();
  return menu;
}

void RootMenu::AddEntries() {
  ListActionMenu::AddEntries();
  std::weak_ptr<RootMenu> weak = std::static_pointer_cast<RootMenu>(shared_from_this());
  AddClosingMenuItem(SettingsTexts::RootMenuSettings(), SettingsIconName, [weak](MenuItem&) {
    if (auto menu = weak.lock()) SettingsNodes::OpenNamedChild(*menu->OwnerScreen(), SettingsNodes::SettingsNode);
  });
}

}  // namespace QuarnLib
