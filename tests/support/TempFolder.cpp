/*
 * Gives a test a folder of its own and reads and writes files in it as raw bytes. The constructor
 * creates the folder and the destructor removes it, so paths handed out are good only while the
 * object lives.
 */
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace QuarnTest {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "quarn-test-XXXXXX").string();
  // mkdtemp replaces the X's inside the string itself, so afterwards the pattern holds the real
  // path.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error_code form reports a failed removal without throwing, which a destructor must not do.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TempFolder::WriteFile(const fs::path& relative, const std::string& content) const {
  fs::path file = fs::path(path_) / relative;
  fs::create_directories(file.parent_path());
  WriteFileBytes(file.string(), content);
  return file.string();
}

std::string TempFolder::Read(const fs::path& relative) const {
  fs::path file = fs::path(path_) / relative;
  // ReadFileBytes gives "" for a missing file; checking first makes it differ from an empty one.
  if (!fs::exists(file)) throw std::runtime_error("cannot read " + relative.string());
  return ReadFileBytes(file.string());
}

unsigned FileMode(const std::string& path) {
  std::error_code error;
  const auto status = fs::status(path, error);
  EXPECT_FALSE(error) << path << ": " << error.message();
  // The mask leaves the permission bits, so a result compares with an octal literal such as 0600.
  return static_cast<unsigned>(status.permissions() & fs::perms::mask);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace QuarnTest
