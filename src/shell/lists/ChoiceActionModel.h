// The list model of menus and tab hosts: the choices of the node's
// ChildNames, each standing for its node; choosing one opens that node.
// The query button of a tab host opens the query studio of its kind.
// On the kind chooser in full navigation the chosen kind's connections open
// and the chooser then lets go of its selection, so coming back to it shows
// no kind as chosen.
#pragma once

#include "shell/lists/ChoiceListModel.h"

namespace QuarnLib {

class ChoiceActionModel : public ChoiceListModel {
 public:
  static constexpr const char* TypeName = "ChoiceActionModel";

  void OnCode5() override;
  // Refresh: the choices are built again from the node.
  void OnCode4() override;
  void OnRowSelected(int index) override;
};

}  // namespace QuarnLib
