/*
 * Lets a list of choices reload, open the query studio and open the chosen row's node, doing
 * nothing once the screen is gone. Row selection is left to ChoiceListModel except on the kind
 * chooser outside compact navigation.
 */
#include "shell/lists/ChoiceActionModel.h"

#include "platform/Errors.h"
#include "shell/app/AppUtil.h"
#include "shell/lists/ChoiceItem.h"
#include "shell/nodes/AlternateChild.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/GridScreenController.h"

namespace QuarnLib {

void ChoiceActionModel::OnCode4() {
  if (auto screen = std::dynamic_pointer_cast<GridScreenController>(Screen())) screen->ReloadData();
}

void ChoiceActionModel::OnCode5() {
  if (auto screen = Screen()) AlternateChild::Open(*screen, NodeNames::QueryStudioNode);
}

void ChoiceActionModel::OnRowSelected(int index) {
  auto screen = Screen();
  if (!screen) return;
  const bool chooser = screen->Node && screen->Node->Name == NodeNames::KindChooserNode;
  if (!chooser || AppUtil::CompactNavigation()) return ChoiceListModel::OnRowSelected(index);
  auto choice = Platform::CheckedCast<ChoiceItem>(GetItem(index));
  if (!choice || !choice->Node) throw Platform::InvalidCast("the chosen kind carries no node");
  // The chosen row's node is the one that opens.
  screen->OpenChildNode(false);
  if (auto grid = std::dynamic_pointer_cast<GridScreenController>(screen)) {
    // OpenChildNode gets no index, so the selection is dropped only after it has run.
    grid->ClearSelection();
    grid->ReloadGrid();
  }
}

}  // namespace QuarnLib
