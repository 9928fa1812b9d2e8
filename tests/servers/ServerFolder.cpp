/*
 * Makes a uniquely named folder, hands it to the server's account and deletes it on destruction.
 */
#include "servers/ServerFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "servers/ServerAccount.h"

namespace QuarnTest {

ServerFolder::ServerFolder(const std::string& prefix, const ServerAccount& account) {
  std::string pattern = "/tmp/quarn-" + prefix + "-XXXXXX";
  // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) throw std::runtime_error("No folder for the test server could be made in /tmp");
  path_ = buffer.data();
  try {
    account.Own(path_);
  } catch (...) {
    std::filesystem::remove_all(path_);
    throw;
  }
}

ServerFolder::~ServerFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace QuarnTest
