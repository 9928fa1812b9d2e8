// The return from a table's data to its kind's root. In compact navigation
// the homes and menus that are the roots of most kinds are skipped, so the
// level that shows the kind's entry node stands in for them.
#include <string>

#include "records/ChildParameter.h"
#include "records/NodeDescriptor.h"
#include "platform/NavigationController.h"
#include "shell/app/AppUtil.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/BaseScreenController.h"
#include "tools/TableDataExtensions.h"

namespace QuarnLib {

namespace {

// True when a level above the screen shows the node `name`.
bool IsAbove(const BaseScreenController& screen, std::string_view name) {
  for (auto level = screen.Parent; level; level = std::dynamic_pointer_cast<ChildParameter>(level->Parent.lock()))
    if (level->Node && level->Node->Name == name) return true;
  return false;
}

// The node of the navigation's first screen: the application's root (the
// bridge profiles, or a kind's connections in an in-process build).
std::string ApplicationRoot(BaseScreenController& screen) {
  if (auto navigation = screen.NavigationController(); navigation && !navigation->ViewControllers().empty())
    if (auto root = std::dynamic_pointer_cast<BaseScreenController>(navigation->ViewControllers().front());
        root && root->Node && root->Node->Name)
      return *root->Node->Name;
  return NodeNames::RootNode;
}

}  // namespace

void TableDataExtensions::ReturnToKindRoot(BaseScreenController& screen) {
  const KindInfo* kind =
      screen.Node && screen.Node->KindName ? KindTable::FindByKindName(*screen.Node->KindName) : nullptr;
  if (!kind || kind->RootNode.empty()) {
    screen.NavigateBack("");
    return;
  }
  const std::string own = screen.Node->Name.value_or("");
  const std::string_view entry = AppUtil::CompactNavigation() ? kind->CompactEntryNode : kind->EntryNode;
  for (const std::string_view target : {kind->RootNode, entry}) {
    if (own == target) break;
    if (IsAbove(screen, target)) {
      screen.NavigateBack(std::string(target));
      return;
    }
  }
  screen.NavigateBack(ApplicationRoot(screen));
}

}  // namespace QuarnLib
