// The list model of menus and tab hosts: the choices of the node's
// ChildNames, each standing for its node; choosing one opens that node.
#pragma once

#include "shell/lists/ChoiceListModel.h"

namespace QuarnLib {

class ChoiceActionModel : public ChoiceListModel {
 public:
  static constexpr const char* TypeName = "ChoiceActionModel";
};

}  // namespace QuarnLib
