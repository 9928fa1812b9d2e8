// The list-model base of the saved-connection lists and of the bridge list:
// opening a row opens its item (the lists connect to it).
#pragma once

#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

class ConnectionListBase : public BaseListModel {
 public:
  static constexpr const char* TypeName = "ConnectionListBase";

  // OpenItem of the row's item.
  void OnRowSelected(int index) override { OpenItem(GetItem(index)); }
  // Nothing by default.
  virtual void OpenItem(const ObjectPtr& item) { (void)item; }
};

}  // namespace QuarnLib
