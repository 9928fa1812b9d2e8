#include "tools/tabledata/ViewSwitch.h"

#include "model/records/NodeDescriptor.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/BaseScreenController.h"

namespace QuarnLib {

void ViewSwitch::Open(BaseListModel& model, const std::string& nodeName) {
  auto screen = model.Screen();
  if (!screen || !screen->Node) return;
  auto node = screen->Node;
  auto saved = node->ChildNodeName;
  node->ChildNodeName = nodeName;
  try {
    screen->OpenChildNode(true);
  } catch (...) {
    node->ChildNodeName = saved;
    throw;
  }
  node->ChildNodeName = saved;
}

}  // namespace QuarnLib
