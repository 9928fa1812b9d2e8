// File helpers the app may use: atomic writes, directory listings in a
// fixed order, and the containment test for paths that join user-chosen
// names.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Platform {

struct DirectoryEntry {
  std::string Name;
  bool IsDirectory = false;
  friend bool operator==(const DirectoryEntry&, const DirectoryEntry&) = default;
};

class FileSystem {
 public:
  // Writes a temporary file in the same folder, flushes it, then renames it
  // over `path`. A failed write never truncates the file it replaces.
  static void AtomicWrite(const std::string& path, const std::string& bytes);
  // The same with the content written by `writer`; when it throws, the
  // temporary file is removed and the exception passes on.
  static void AtomicWriteWith(const std::string& path, const std::function<void(std::ostream&)>& writer);
  // Folders, then files, each in ordinal name order. NotFound when `path`
  // is no folder.
  static std::vector<DirectoryEntry> ListDirectory(const std::string& path);
  // True when `path`, resolved, lies inside `root` (or is it), checked at a
  // separator boundary.
  static bool IsInside(const std::string& root, const std::string& path);
};

}  // namespace Platform
