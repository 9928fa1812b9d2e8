// The list model of menus and tab hosts: the choices of the node's
// ChildNames, each standing for its node; choosing one opens that node.
// The query button of a tab host opens the query studio of its kind.
#pragma once

#include "shell/lists/ChoiceListModel.h"

namespace QuarnLib {

class ChoiceActionModel : public ChoiceListModel {
 public:
  static constexpr const char* TypeName = "ChoiceActionModel";

  void OnCode5() override;
};

}  // namespace QuarnLib
