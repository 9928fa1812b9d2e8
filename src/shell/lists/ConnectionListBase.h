// The list-model base of the saved-connection lists and of the bridge list:
// opening a row opens its item (the lists connect to it).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/store/LocalStore.h"
#include "platform/Record.h"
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
  // A stored password that the key can no longer open (the key file is lost
  // or damaged) reads as empty: sending it would only be another failed
  // login. So the profile's form opens on a copy, as an edit, and asks for
  // the password; nothing is sent. False, and nothing shown, when every
  // stored secret of the profile can be read.
  template <class Profile>
  bool AskForUnreadablePassword(const Profile& profile) {
    if (!LocalStore::HasUnreadableSecret(profile)) return false;
    AskForPassword(Platform::CopyRecord(profile));
    return true;
  }

  // One alert naming how many stored rows the listing left out because they
  // cannot be read, and why the first could not; nothing when none was, and
  // nothing again when a reload leaves out the same rows.
  void TellUnreadable(const std::vector<std::string>& unreadable);

 private:
  void AskForPassword(const std::shared_ptr<Platform::Object>& copy);

  std::vector<std::string> toldUnreadable_;
};

}  // namespace QuarnLib
