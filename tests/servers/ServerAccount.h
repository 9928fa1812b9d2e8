// The user a throwaway database server runs as. The servers refuse to run
// as root, so a test run as root (as CI does) runs them as the system user
// their Debian package creates, through runuser; any other user runs them
// as itself.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace QuarnTest {

class ServerAccount {
 public:
  // std::runtime_error naming `package` when running as root and the user
  // is missing.
  ServerAccount(const std::string& systemUser, const std::string& package);

  // The command that runs `command` as this account.
  std::vector<std::string> Command(const std::vector<std::string>& command) const;
  // Makes the path belong to this account (nothing to do when not root).
  void Own(const std::string& path) const;

 private:
  bool switchUser_ = false;
  std::string user_;
  uid_t uid_ = 0;
  gid_t gid_ = 0;
  std::string runuser_;
};

}  // namespace QuarnTest
