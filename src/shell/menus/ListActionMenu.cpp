/*
 * Fills the menu with add, edit and delete entries, each of which finds the owner's list model at
 * the moment it is chosen and passes it the matching action code.
 */
#include "shell/menus/ListActionMenu.h"

#include "model/validation/MessageTexts.h"
#include "shell/nodes/ActionCode.h"
#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

void ListActionMenu::AddEntries() {
  auto weak = WeakSelf();
  // Each runs the list model's handler of that command, without a sender.
  auto handler = [weak](int32_t code) {
    // The action holds the menu weakly, since the menu owns its entries and a strong pointer here
    // would keep both alive.
    return [weak, code](MenuItem&) {
      auto menu = weak.lock();
      if (!menu) return;
      auto owner = menu->OwnerScreen();
      if (owner->Data) owner->Data->RunCommandHandler(code, nullptr);
    };
  };
  AddClosingMenuItem(Title(MessageTexts::ListActionTitle1()), ListActionIcon1, handler(ActionCode::Add));
  AddClosingMenuItem(Title(MessageTexts::ListActionTitle2()), ListActionIcon2, handler(ActionCode::Edit));
  AddClosingMenuItem(Title(MessageTexts::ListActionTitle3()), ListActionIcon3, handler(ActionCode::Delete));
}

}  // namespace QuarnLib
