// Opens a fixed node in place of the screen of a list model (the designer
// or the studio from a list): the model-side door to AlternateChild, which
// gives the node's child name back also when the open throws.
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
