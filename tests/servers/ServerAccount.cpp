/*
 * Decides once, from the effective user, whether server commands must change user; Command and Own
 * then follow that decision.
 */
#include "servers/ServerAccount.h"

#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

#include "servers/ServerPrograms.h"

namespace QuarnTest {

ServerAccount::ServerAccount(const std::string& systemUser, const std::string& package) {
  // Leaves switchUser_ false, so Command returns its input unchanged and Own does nothing.
  if (geteuid() != 0) return;
  const passwd* entry = getpwnam(systemUser.c_str());
  if (!entry)
    throw std::runtime_error("The system user " + systemUser + " that runs the test server is missing: " +
                             ServerPrograms::InstallHint(package));
  switchUser_ = true;
  user_ = systemUser;
  uid_ = entry->pw_uid;
  gid_ = entry->pw_gid;
  runuser_ = ServerPrograms::Find("runuser", ServerPrograms::SystemFolders(), "util-linux");
}

std::vector<std::string> ServerAccount::Command(const std::vector<std::string>& command) const {
  if (!switchUser_) return command;
  // The "--" ends runuser's own options, so flags such as -D reach the server program: {initdb,
  // -D, x} becomes {runuser, -u, postgres, --, initdb, -D, x}.
  std::vector<std::string> wrapped = {runuser_, "-u", user_, "--"};
  wrapped.insert(wrapped.end(), command.begin(), command.end());
  return wrapped;
}

void ServerAccount::Own(const std::string& path) const {
  if (switchUser_ && chown(path.c_str(), uid_, gid_) != 0)
    throw std::runtime_error("The test server's folder " + path + " could not be given to " + user_);
}

}  // namespace QuarnTest
