// Opens a fixed node in place of a screen's own child: the node's child
// name is borrowed for the one explicit open (with the screen's selected
// row as the child parameter) and given back afterwards, also when the
// open throws.
#pragma once

#include <string>

namespace QuarnLib {

class BaseListModel;

class ViewSwitch {
 public:
  // Nothing when the model's screen is gone.
  static void Open(BaseListModel& model, const std::string& nodeName);
};

}  // namespace QuarnLib
