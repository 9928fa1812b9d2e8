/*
 * Adds two entries that each create a query screen for the owner's level, give it a pair of texts
 * and push it.
 */
#include "shell/menus/NodeLinkMenu.h"

#include "model/validation/MessageTexts.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/PresetTextScreen.h"

namespace QuarnLib {

void NodeLinkMenu::AddEntries() {
  auto weak = WeakSelf();
  // The texts are captured as bare pointers, so they must outlive the menu, as the class's string
  // constants do.
  auto link = [weak](const char* first, const char* second) {
    return [weak, first, second](MenuItem&) {
      if (auto menu = weak.lock()) menu->OpenLinkedNode(first, second);
    };
  };
  AddClosingMenuItem(Title(MessageTexts::NodeLinkTitle1()), ProviderIconName, link(LinkText1A, LinkText1B));
  AddClosingMenuItem(Title(MessageTexts::NodeLinkTitle2()), ProviderIconName, link(LinkText2A, LinkText2B));
}

void NodeLinkMenu::OpenLinkedNode(const std::string& first, const std::string& second) {
  auto owner = OwnerScreen();
  auto screen = BaseScreenController::Create(NodeNames::QueryNode, owner->GetChildParameter());
  auto query = std::dynamic_pointer_cast<PresetTextScreen>(screen);
  // Checked before the push, so a screen that cannot take the texts is not shown.
  if (!query) throw Platform::InvalidCast("The query node's screen takes no preset texts");
  query->SetPresetTexts(first, second);
  owner->Push(screen);
}

}  // namespace QuarnLib
