/*
 * Lists folders as tables and creates, deletes and renames entries below the application's root
 * folder. Paths passed in are confined by AppPaths::InsideRoot before the file system is touched;
 * deleting and renaming go through Entry, which also refuses the root. Listings share the table of
 * CreateListingTable, whose column order AddRow relies on. For deleting and renaming, a non-empty
 * file marker selects a file and an empty one a folder.
 */
#include "toolkit/FileBrowserHelpers.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <vector>

#include "platform/Errors.h"
#include "platform/data/UnicodeText.h"
#include "toolkit/AppPaths.h"

namespace QuarnLib::Toolkit {

namespace fs = std::filesystem;

namespace {

// The platform's file-name wildcards over code points: * any run, ? one.
bool MatchesWildcards(std::string_view name, std::string_view pattern) {
  std::vector<char32_t> n;
  std::vector<char32_t> p;
  // DecodeUtf8 moves i forward itself, hence no increment here. Working on code points lets ?
  // match a whole character such as é, not one of its two bytes.
  for (std::size_t i = 0; i < name.size();) n.push_back(Platform::DecodeUtf8(name, i));
  for (std::size_t i = 0; i < pattern.size();) p.push_back(Platform::DecodeUtf8(pattern, i));
  // star is the pattern position of the latest *, mark the name position where its run ends. On a
  // mismatch that run grows by one and matching resumes after the star. For "abcb" and "*b", the b
  // at 1 matches but c is left over, so the run grows to "abc" and the last b completes the match.
  std::size_t ni = 0, pi = 0, star = std::string::npos, mark = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == U'?' || p[pi] == n[ni])) {
      ++ni, ++pi;
    } else if (pi < p.size() && p[pi] == U'*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == U'*') ++pi;
  // Only stars may be left over, as they match an empty run; anything else means the name ended
  // too early.
  return pi == p.size();
}

bool IsHidden(const fs::path& path) { return path.filename().string().starts_with('.'); }

void AddRow(Platform::DataTable& table, const std::string& name, const std::string& path, const char* kind) {
  table.AddRow({name, path, std::string(kind)});
}

[[noreturn]] void Fail(std::errc error, const char* what, const fs::path& path, const fs::path& other = {}) {
  throw fs::filesystem_error(what, path, other, std::make_error_code(error));
}

// Moves without ever replacing: the kernel's no-replace rename where the file
// system offers it, else a check before the rename; across file systems a
// copy that is removed again when it fails, then the source is removed.
void MoveWithoutReplacing(const fs::path& source, const fs::path& target) {
  // The kernel checks and renames in one step here; an existing target gives EEXIST, which ends in
  // the Fail for errors other than EXDEV.
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return;
  int error = errno;
  if (error == EINVAL || error == ENOSYS) {
    // symlink_status does not follow links, so a link whose target is gone still counts as an
    // existing entry.
    if (fs::exists(fs::symlink_status(target))) Fail(std::errc::file_exists, "rename", source, target);
    if (std::rename(source.c_str(), target.c_str()) == 0) return;
    error = errno;
  }
  // EXDEV, from either rename, means source and target are on different file systems; only then is
  // copying tried.
  if (error != EXDEV) Fail(static_cast<std::errc>(error), "rename", source, target);
  if (fs::exists(fs::symlink_status(target))) Fail(std::errc::file_exists, "rename", source, target);
  try {
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  } catch (...) {
    std::error_code ignored;
    // The error-code overload keeps a failed clean-up from replacing the copy's own exception,
    // which is rethrown.
    fs::remove_all(target, ignored);
    throw;
  }
  // Reached only after a complete copy, so a failed copy leaves the source in place.
  fs::remove_all(source);
}

// The entry a path names, confined; the root itself is refused.
fs::path Entry(const std::string& path) {
  const fs::path entry = AppPaths::InsideRoot(path, true);
  if (entry == AppPaths::Root()) throw Platform::ArgumentError("the root folder itself cannot be changed");
  return entry;
}

}  // namespace

std::shared_ptr<Platform::DataTable> FileBrowserHelpers::CreateListingTable() {
  auto table = std::make_shared<Platform::DataTable>(TableName);
  table->Columns().Add(NameColumn);
  table->Columns().Add(PathColumn);
  table->Columns().Add(KindColumn);
  return table;
}

std::shared_ptr<Platform::DataTable> FileBrowserHelpers::ListRoots() {
  auto table = CreateListingTable();
  const std::string root = AppPaths::Root().string();
  AddRow(*table, root, root, RootKind);
  table->AcceptChanges();
  return table;
}

std::shared_ptr<Platform::DataTable> FileBrowserHelpers::ListFolder(const std::string& folder,
                                                                    const std::string& pattern) {
  if (folder.empty()) return ListRoots();
  const fs::path resolved = AppPaths::InsideRoot(folder);
  std::vector<fs::path> folders;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(resolved)) {
    if (IsHidden(entry.path())) continue;
    // This test follows links, so a link to a folder is listed as a folder. The pattern is applied
    // to files only; entries that are neither, such as sockets, are left out.
    if (entry.is_directory()) {
      folders.push_back(entry.path());
    } else if (entry.is_regular_file() &&
               (pattern.empty() || MatchesWildcards(entry.path().filename().string(), pattern))) {
      files.push_back(entry.path());
    }
  }
  // directory_iterator gives no particular order. The paths share one parent, so sorting them
  // sorts by name.
  std::sort(folders.begin(), folders.end());
  std::sort(files.begin(), files.end());
  auto table = CreateListingTable();
  for (const auto& path : folders) AddRow(*table, path.filename().string(), path.string(), FolderKind);
  for (const auto& path : files) AddRow(*table, path.filename().string(), path.string(), FileKind);
  table->AcceptChanges();
  return table;
}

std::string FileBrowserHelpers::CreateFolder(const std::string& parent, const std::string& name) {
  // The joined path is confined again because the name may contain ".." or be absolute, in which
  // case the / operator drops the parent.
  const fs::path path = AppPaths::InsideRoot(AppPaths::InsideRoot(parent) / name);
  // create_directories does not fail for an existing folder, so the refusal has to come from this
  // test.
  if (fs::is_directory(path)) throw Platform::Error(FolderExistsText);
  fs::create_directories(path);
  return FolderCreatedText;
}

std::string FileBrowserHelpers::DeleteEntry(const std::string& path, const std::string& fileMarker) {
  const fs::path entry = Entry(path);
  // The entry itself is examined, not what a link points to: a link is deleted as a file, and
  // refused when a folder is expected.
  const fs::file_status status = fs::symlink_status(entry);
  if (!fileMarker.empty()) {
    if (!fs::is_regular_file(status) && !fs::is_symlink(status)) throw Platform::Error(FileMissingText);
    fs::remove(entry);
    return fmt::format(fmt::runtime(DeletedTemplate), FileKind);
  }
  if (!fs::is_directory(status)) throw Platform::Error(FolderMissingText);
  fs::remove_all(entry);
  return fmt::format(fmt::runtime(DeletedTemplate), FolderWord);
}

std::string FileBrowserHelpers::RenameEntry(const std::string& path, const std::string& newName,
                                            const std::string& fileMarker) {
  const bool isFile = !fileMarker.empty();
  const fs::path source = Entry(path);
  const fs::file_status status = fs::symlink_status(source);
  // The second test is true when kind and marker disagree: a folder with a marker, or something
  // else without one.
  if (!fs::exists(status) || fs::is_directory(status) == isFile) {
    Fail(std::errc::no_such_file_or_directory, "rename", source);
  }
  const fs::path containing = source.parent_path();
  // Compares the start of the new name with the containing path. In /data/a, "/data/a/b.txt"
  // begins with those 7 characters and is used as it stands, while "b.txt" is joined to /data/a.
  // An absolute path elsewhere replaces the folder in the join; Entry confines all of these.
  const bool insideContaining =
      Platform::CompareOrdinal(newName.substr(0, std::min(newName.size(), containing.string().size())),
                               containing.string(), true) == 0;
  const fs::path target = Entry(insideContaining ? fs::path(newName) : containing / newName);
  MoveWithoutReplacing(source, target);
  return fmt::format(fmt::runtime(RenamedTemplate), isFile ? FileKind : FolderWord);
}

}  // namespace QuarnLib::Toolkit
