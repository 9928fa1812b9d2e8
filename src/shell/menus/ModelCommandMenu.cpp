/*
 * Fills the menu with two entries that call a member function of the owner's list model and a
 * third that pushes the remote file browser onto the owner's screen. Each reaches the screen again
 * through the weakly held menu when it runs.
 */
#include "shell/menus/ModelCommandMenu.h"

#include "model/validation/MessageTexts.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/NodeNames.h"

namespace QuarnLib {

void ModelCommandMenu::AddEntries() {
  auto owner = OwnerScreen();
  // Checked while the menu is built, so Create throws for a screen without a list model.
  if (!owner->Data) throw Platform::InvalidCast("The model command menu belongs to a list");
  auto weak = WeakSelf();
  auto model = [weak](void (BaseListModel::*command)()) {
    return [weak, command](MenuItem&) {
      auto menu = weak.lock();
      if (!menu) return;
      auto screen = menu->OwnerScreen();
      // The model is read again at the choice; if the screen has none by then, the command is
      // skipped.
      if (screen->Data) ((*screen->Data).*command)();
    };
  };
  AddClosingMenuItem(Title(MessageTexts::ModelCommandTitle1()), ProviderIconName, model(&BaseListModel::ModelCommand1));
  AddClosingMenuItem(Title(MessageTexts::ModelCommandTitle2()), ProviderIconName, model(&BaseListModel::ModelCommand2));
  // The remote file browser of the owner's level.
  AddClosingMenuItem(Title(MessageTexts::RemoteFilesTitle()), ProviderIconName, [weak](MenuItem&) {
    auto menu = weak.lock();
    if (!menu) return;
    auto screen = menu->OwnerScreen();
    screen->Push(BaseScreenController::Create(NodeNames::RemoteFileBrowserNode, screen->GetChildParameter()));
  });
}

}  // namespace QuarnLib
