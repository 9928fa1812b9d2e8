/*
 * Overwrites two fields of the live node around one call, so OpenChildNode has to read them before
 * it returns.
 */
#include "shell/nodes/AlternateChild.h"

#include "records/NodeDescriptor.h"
#include "shell/screens/BaseScreenController.h"

namespace QuarnLib {

void AlternateChild::Open(BaseScreenController& screen, const std::string& nodeName) {
  auto node = screen.Node;
  if (!node) return;
  // Held as copies, since the lines below overwrite the originals.
  const auto child = node->ChildNodeName;
  const bool menu = node->IsMenu;
  node->ChildNodeName = nodeName;
  node->IsMenu = false;
  try {
    screen.OpenChildNode(true);
  } catch (...) {
    node->ChildNodeName = child;
    node->IsMenu = menu;
    throw;
  }
  node->ChildNodeName = child;
  node->IsMenu = menu;
}

}  // namespace QuarnLib
