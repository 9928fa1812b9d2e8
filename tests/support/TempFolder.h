// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
#pragma once

#include <filesystem>
#include <string>

namespace QuarnTest {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Path() joined with a relative name.
  std::string operator/(const std::filesystem::path& relative) const {
    return (std::filesystem::path(path_) / relative).string();
  }
  // Writes a file (making its folders) and returns its path.
  std::string WriteFile(const std::filesystem::path& relative, const std::string& content = {}) const;
  void Write(const std::filesystem::path& relative, const std::string& content) const { WriteFile(relative, content); }
  std::string Read(const std::filesystem::path& relative) const;

 private:
  std::string path_;
};

// The permission bits of a file or folder (a test failure when it is missing).
unsigned FileMode(const std::string& path);

// The whole content of a file as bytes in a string ("" when it is missing).
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace QuarnTest
