// A fresh, uniquely named folder under the system's temporary folder for one
// test, removed with everything in it when the object goes.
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

  // The folder, resolved (no symbolic links).
  const std::string& Path() const { return path_; }
  // Path() / relative.
  std::filesystem::path operator/(const std::filesystem::path& relative) const {
    return std::filesystem::path(path_) / relative;
  }
  // Writes a file (making its folders) and returns its path.
  std::filesystem::path WriteFile(const std::filesystem::path& relative, const std::string& content = {}) const;
  void Write(const std::string& relative, const std::string& content) const { WriteFile(relative, content); }
  std::string Read(const std::string& relative) const;

 private:
  std::string path_;
};

// The whole content of a file as bytes in a string ("" when it is missing).
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace QuarnTest
