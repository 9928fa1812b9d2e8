// A new, empty file of a unique name in a folder, removed again unless it
// is moved into place. An export writes into one next to its target and
// then replaces the target with it in one rename, so the target is never
// seen half written and a failed export leaves the old file as it was.
#pragma once

#include <string>

namespace QuarnLib {

class TemporaryFile {
 public:
  TemporaryFile(const std::string& folder, const std::string& extension);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& Path() const { return path_; }
  std::string ReadAll() const;
  // Renames the file onto `target`, replacing what is there; the file is
  // then no longer this object's to remove.
  void MoveTo(const std::string& target);

 private:
  std::string path_;
  bool moved_ = false;
};

}  // namespace QuarnLib
