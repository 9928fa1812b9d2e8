/*
 * Creates a uniquely named file and removes it on destruction, unless a successful rename has
 * handed it over.
 */
#include "tools/export/TemporaryFile.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace QuarnLib {

TemporaryFile::TemporaryFile(const std::string& folder, const std::string& extension) {
  std::string pattern = (std::filesystem::path(folder) / ".export-XXXXXX").string() + extension;
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // The call replaces the X characters in place, hence the writable, terminated copy; the suffix
  // length tells it where they end.
  const int fd = ::mkstemps(name.data(), static_cast<int>(extension.size()));
  if (fd < 0) throw std::filesystem::filesystem_error("create a temporary file", folder, std::error_code(errno, std::generic_category()));
  ::close(fd);
  path_ = name.data();
}

TemporaryFile::~TemporaryFile() {
  if (moved_) return;
  std::error_code ignored;
  // The error-code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove(path_, ignored);
}

std::string TemporaryFile::ReadAll() const {
  std::ifstream in(path_, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::filesystem::filesystem_error("read", path_, std::make_error_code(std::errc::io_error));
  return bytes;
}

void TemporaryFile::MoveTo(const std::string& target) {
  std::filesystem::rename(path_, target);
  // Set only after the rename succeeded: if it throws, the destructor still removes the file.
  moved_ = true;
}

}  // namespace QuarnLib
