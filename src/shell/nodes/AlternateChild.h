// Opens a node other than a screen's own child as if it were the child (the
// query studio from a list or a tab host): the node's child name is
// borrowed, and its rows-are-sub-nodes flag cleared, for one forced open;
// both are given back afterwards, also when the open fails.
#pragma once

#include <string>

namespace QuarnLib {

class BaseScreenController;

class AlternateChild {
 public:
  static void Open(BaseScreenController& screen, const std::string& nodeName);
};

}  // namespace QuarnLib
