/*
 * Looks up server programs on disk and throws with an install hint when none is found. Find takes
 * the first folder holding an executable of the name, so folder order decides; PostgreSqlBinFolder
 * compares the version folders under a root by number.
 */
#include "servers/ServerPrograms.h"

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace QuarnTest {

namespace fs = std::filesystem;

const std::vector<std::string>& ServerPrograms::SystemFolders() {
  static const std::vector<std::string> folders = {"/usr/sbin", "/usr/bin", "/sbin", "/bin", "/usr/local/sbin",
                                                   "/usr/local/bin"};
  return folders;
}

std::string ServerPrograms::InstallHint(const std::string& package) {
  return "install the Debian package " + package + " (scripts/install-deps)";
}

std::string ServerPrograms::Find(const std::string& name, const std::vector<std::string>& folders,
                                 const std::string& package) {
  for (const auto& folder : folders) {
    const std::string path = (fs::path(folder) / name).string();
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  throw std::runtime_error("The program " + name + " is missing: " + InstallHint(package));
}

std::string ServerPrograms::PostgreSqlBinFolder(const std::string& root) {
  int newest = -1;
  // With an error code, a root that cannot be opened gives an empty iteration instead of an
  // exception, and the throw below reports it.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(root, error)) {
    const std::string version = entry.path().filename().string();
    if (version.empty() || version.find_first_not_of("0123456789") != std::string::npos) continue;
    if (access((entry.path() / "bin" / "initdb").c_str(), X_OK) != 0) continue;
    // Numbers, not texts, are compared: of 9 and 15, 15 wins, though "9" sorts later as text.
    newest = std::max(newest, std::stoi(version));
  }
  if (newest < 0)
    throw std::runtime_error("No PostgreSQL server programs (initdb, pg_ctl) under " + root + "/*/bin: " +
                             InstallHint("postgresql"));
  return (fs::path(root) / std::to_string(newest) / "bin").string();
}

}  // namespace QuarnTest
