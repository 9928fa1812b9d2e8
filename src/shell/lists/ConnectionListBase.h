// The list-model base of the saved-connection lists and of the bridge list:
// opening a row opens its item (the lists connect to it).
#pragma once

#include <string>
#include <vector>

#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

class ConnectionListBase : public BaseListModel {
 public:
  static constexpr const char* TypeName = "ConnectionListBase";

  // OpenItem of the row's item.
  void OnRowSelected(int index) override { OpenItem(GetItem(index)); }
  // Nothing by default.
  virtual void OpenItem(const ObjectPtr& item) { (void)item; }

 protected:
  // One alert naming how many stored rows the listing left out because they
  // cannot be read, and why the first could not; nothing when none was, and
  // nothing again when a reload leaves out the same rows.
  void TellUnreadable(const std::vector<std::string>& unreadable);

 private:
  std::vector<std::string> toldUnreadable_;
};

}  // namespace QuarnLib
