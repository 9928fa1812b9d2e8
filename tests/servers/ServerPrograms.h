// Finds the programs of the test servers. A missing program fails the test
// with the Debian package that brings it: the tests never skip silently.
#pragma once

#include <string>
#include <vector>

namespace QuarnTest {

class ServerPrograms {
 public:
  // The folders system programs live in, looked at in this order.
  static const std::vector<std::string>& SystemFolders();
  // The path of the first executable `name` in `folders`; std::runtime_error
  // naming `package` when there is none.
  static std::string Find(const std::string& name, const std::vector<std::string>& folders, const std::string& package);
  // The bin folder of the newest PostgreSQL under `root` (Debian keeps one
  // folder per major version: /usr/lib/postgresql/15/bin); std::runtime_error
  // naming the postgresql package when there is none.
  static std::string PostgreSqlBinFolder(const std::string& root = "/usr/lib/postgresql");
  // "install the Debian package <package> (scripts/install-deps)".
  static std::string InstallHint(const std::string& package);
};

}  // namespace QuarnTest
