// A fresh, uniquely named folder under the system's temporary folder,
// removed with everything in it when the object goes away.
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

  const std::filesystem::path& Path() const { return path_; }
  // Path() / relative.
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }
  // Writes a file (creating its folders) and returns its path.
  std::filesystem::path WriteFile(const std::filesystem::path& relative, const std::string& content = {}) const;

 private:
  std::filesystem::path path_;
};

}  // namespace QuarnTest
