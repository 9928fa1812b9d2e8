// Three actions of the owner's list model without a sender: add, edit and
// delete (delete asks first where the model does).
#pragma once

#include <string>

#include "shell/menus/MenuProvider.h"

namespace QuarnLib {

class ListActionMenu : public MenuProvider<ListActionMenu> {
 public:
  using MenuProvider::MenuProvider;
  static constexpr const char* ListActionIcon1 = "Add";
  static constexpr const char* ListActionIcon2 = "Edit";
  static constexpr const char* ListActionIcon3 = "Delete";

 protected:
  void AddEntries() override;
};

}  // namespace QuarnLib
