// Folder listing and file changes for the file browsers. Every path is
// confined to AppPaths' root (the base folder): nothing outside that folder
// can be listed, created, deleted or renamed, and the root itself is never
// deleted or renamed. No bridge operation registers these today; the
// confinement holds for any caller that passes paths it was given. A rename
// or move never replaces an existing entry.
//
// The four expected refusals (folder exists, folder missing, file missing)
// are Platform::Error with the texts below; other problems are the file
// system's own failures (std::filesystem::filesystem_error).
#pragma once

#include <memory>
#include <string>

#include "platform/data/DataTable.h"

namespace QuarnLib::Toolkit {

struct FileBrowserHelpers {
  // The listing table and its texts.
  static constexpr const char* TableName = "Files";
  static constexpr const char* NameColumn = "Name";
  static constexpr const char* PathColumn = "FullPath";
  static constexpr const char* KindColumn = "Kind";
  static constexpr const char* FolderKind = "Folder";
  static constexpr const char* FileKind = "File";
  static constexpr const char* RootKind = "Root";
  // Result texts; the file word is FileKind.
  static constexpr const char* FolderWord = "Directory";
  static constexpr const char* FolderCreatedText = "The folder was created.";
  static constexpr const char* DeletedTemplate = "{} deleted.";
  static constexpr const char* RenamedTemplate = "{} renamed.";
  static constexpr const char* FolderExistsText = "A folder with this name already exists.";
  static constexpr const char* FolderMissingText = "The folder does not exist.";
  static constexpr const char* FileMissingText = "The file does not exist.";

  static std::shared_ptr<Platform::DataTable> CreateListingTable();
  // One row: the root folder.
  static std::shared_ptr<Platform::DataTable> ListRoots();
  // The folder's visible (not dot-named) sub-folders, then its visible files
  // matching the pattern (* any run, ? one character; empty: all), each in
  // ordinal name order. An empty path lists the roots.
  static std::shared_ptr<Platform::DataTable> ListFolder(const std::string& folder, const std::string& pattern);
  // Creates the folder and any missing parents.
  static std::string CreateFolder(const std::string& parent, const std::string& name);
  // An empty file marker means the path names a folder, deleted with its
  // contents.
  static std::string DeleteEntry(const std::string& path, const std::string& fileMarker);
  // A new name that is not a path inside the containing folder is taken as a
  // name in it; an absolute one moves the entry (within the root).
  static std::string RenameEntry(const std::string& path, const std::string& newName, const std::string& fileMarker);
};

}  // namespace QuarnLib::Toolkit
