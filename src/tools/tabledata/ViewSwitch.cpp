/*
 * Opens a named node in place of a list's screen by passing the screen the model reports to
 * AlternateChild.
 */
#include "tools/tabledata/ViewSwitch.h"

#include "shell/lists/BaseListModel.h"
#include "shell/nodes/AlternateChild.h"
#include "shell/screens/BaseScreenController.h"

namespace QuarnLib {

void ViewSwitch::Open(BaseListModel& model, const std::string& nodeName) {
  if (auto screen = model.Screen()) AlternateChild::Open(*screen, nodeName);
}

}  // namespace QuarnLib
