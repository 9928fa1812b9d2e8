/*
 * Lists, creates, reads, writes and deletes entries below Documents, with FileNode as the handle.
 * These operations take their working path from Checked, which throws when the path leads outside
 * Documents. IsOwnPath decides which files belong to the app: the database with its companions,
 * the Keys folder and the log folder. Listings leave them out, CheckSaveTarget refuses them with a
 * message, and WriteBytes refuses them by throwing.
 */
#include "tools/files/LocalFiles.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "records/FileNode.h"
#include "model/store/LocalStore.h"
#include "model/validation/TextCompare.h"
#include "platform/FileSystem.h"
#include "platform/Sandbox.h"
#include "shell/theme/AlertHelper.h"
#include "toolkit/AppPaths.h"
#include "toolkit/ToolkitLog.h"
#include "tools/ToolTexts.h"
#include "tools/files/FileNameRule.h"

namespace QuarnLib {

namespace {

namespace fs = std::filesystem;

FileNodePtr MakeNode(std::string name, std::string path, bool folder, FileNodePtr parent) {
  auto node = std::make_shared<FileNode>();
  node->Name = std::move(name);
  node->FullPath = std::move(path);
  node->IsDirectory = folder;
  node->Parent = std::move(parent);
  return node;
}

// The database's own files: the file and what SQLite keeps beside it.
constexpr std::array<const char*, 4> DatabaseSuffixes = {"", "-journal", "-wal", "-shm"};

// `path` is `folder` or lies inside it (both already made absolute).
bool IsWithin(const fs::path& path, const fs::path& folder) {
  // Compares whole path parts, so "/a/bc" is not within "/a/b" although the text starts the same.
  // Reaching the folder's end means that all its parts matched.
  auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end();
}

// weakly_canonical accepts a path whose last parts do not exist yet, such as a new save target. If
// resolving fails, the path is only normalized as text.
fs::path Resolved(const fs::path& path) {
  std::error_code error;
  auto resolved = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : resolved;
}

// The path with its folder resolved and its last part as named (a link
// names itself).
fs::path AsNamed(const fs::path& path) {
  const fs::path normal = path.lexically_normal();
  // A path ending in "/" has no last part to keep, so it is resolved as a whole.
  if (!normal.has_parent_path() || !normal.has_filename()) return Resolved(normal);
  return Resolved(normal.parent_path()) / normal.filename();
}

// Expects a path from AsNamed or Resolved, since it is compared with resolved folders. For a
// database called "data.db", the name "DATA.DB-WAL" beside it matches too, as case is ignored.
bool IsOwnPath(const fs::path& path) {
  const fs::path database = Resolved(LocalStore::DatabasePath());
  const std::string databaseName = database.filename().string();
  if (path.parent_path() == database.parent_path()) {
    const std::string name = path.filename().string();
    for (const char* suffix : DatabaseSuffixes)
      if (EqualsIgnoringCase(std::string_view(name), std::string_view(databaseName + suffix))) return true;
  }
  // Without a sandbox root the Keys and Documents folders are not asked for, and the database test
  // alone decides.
  if (!Platform::Sandbox::HasRoot()) return false;
  if (IsWithin(path, Resolved(Platform::Sandbox::Keys()))) return true;
  // The log folder: directly below Documents, its name compared ignoring case.
  const fs::path documents = Resolved(Platform::Sandbox::Documents());
  if (!IsWithin(path, documents)) return false;
  // Only the first part below Documents counts, so "Documents/X/sub/a.txt" is judged by "X" and
  // entries at every depth of the log folder are covered.
  const auto relative = path.lexically_relative(documents);
  const std::string top = relative.empty() ? std::string() : relative.begin()->string();
  return EqualsIgnoringCase(std::string_view(top), std::string_view(Toolkit::AppPaths::FirstFolderName));
}

// The node's path, checked to lie below Documents.
std::string Checked(const FileNode& node) { return FileNameRule::InsideDocuments(node.FullPath.value_or(""), true); }

}  // namespace

// The node must not be null; it becomes the Parent of the children. Their paths start from the
// resolved folder, not from the path the node was given.
std::vector<FileNodePtr> LocalFiles::GetChildren(const FileNodePtr& node) {
  const std::string folder = Checked(*node);
  std::vector<FileNodePtr> children;
  for (const auto& entry : Platform::FileSystem::ListDirectory(folder)) {
    std::string path = folder + "/" + entry.Name;
    // By the entry's own path: a link the user made to one of them is the
    // user's name, listed (and refused as a save target).
    if (IsOwnPath(AsNamed(fs::absolute(path)))) continue;
    children.push_back(MakeNode(entry.Name, std::move(path), entry.IsDirectory, node));
  }
  return children;
}

// False means that nothing was created. The quiet flag silences only the message for an existing
// folder; a refused name is reported either way. Missing folders above the new one are created
// too.
bool LocalFiles::CreateDirectory(const FileNode& node, bool quiet) {
  std::error_code error;
  if (fs::is_directory(node.FullPath.value_or(""), error)) {
    if (!quiet) AlertHelper::ShowMessage(ToolTexts::FolderExistsText(), true);
    return false;
  }
  if (!FileNameRule::IsValid(node.Name)) {
    AlertHelper::ShowMessage(ToolTexts::InvalidNameText(), true);
    return false;
  }
  fs::create_directories(Checked(node));
  return true;
}

bool LocalFiles::IsOwnFile(const std::string& path) {
  if (path.empty()) return false;
  const fs::path absolute = fs::absolute(path);
  // Both forms are needed: the first catches an entry that itself sits among the app's files, the
  // second a link elsewhere, such as "Documents/notes.txt", that points to one of them.
  return IsOwnPath(AsNamed(absolute)) || IsOwnPath(Resolved(absolute));
}

bool LocalFiles::CheckSaveTarget(const FileNode& node) {
  if (!IsOwnFile(node.FullPath.value_or(""))) return true;
  AlertHelper::ShowMessage(ToolTexts::OwnFileRefused(node.Name.value_or("")), true);
  return false;
}

void LocalFiles::RefuseOwnFile(const std::string& path) {
  if (IsOwnFile(path)) throw Platform::InvalidOperation(ToolTexts::OwnFileRefused(fs::path(path).filename().string()));
}

// The kind must match: for a file node, a folder at the same path counts as not existing. Errors
// give false as well.
bool LocalFiles::Exists(const FileNode& node) {
  std::error_code error;
  const fs::path path = node.FullPath.value_or("");
  return node.IsDirectory ? fs::is_directory(path, error) : fs::is_regular_file(path, error);
}

void LocalFiles::Delete(const FileNode& node) {
  const std::string path = Checked(node);
  // Checked accepts Documents itself as a valid path, so it has to be excluded here.
  if (path == FileNameRule::InsideDocuments(Platform::Sandbox::Documents()))
    throw Platform::InvalidOperation("The Documents folder itself cannot be deleted");
  std::error_code error;
  // symlink_status does not follow links, so a link to a folder takes the second branch and only
  // the link is removed. A missing entry, or a folder under a node marked as a file, is left
  // without an error.
  const auto status = fs::symlink_status(path, error);
  if (node.IsDirectory && fs::is_directory(status)) {
    // Only an empty folder: remove() refuses one with content.
    fs::remove(path);
  } else if (fs::exists(status) && !fs::is_directory(status)) {
    fs::remove(path);
  }
}

void LocalFiles::WriteText(const FileNode& node, const std::string& text) { WriteBytes(node, text); }

void LocalFiles::WriteBytes(const FileNode& node, const std::string& bytes) {
  const std::string path = Checked(node);
  RefuseOwnFile(path);
  Platform::FileSystem::AtomicWrite(path, bytes);
}

// Nothing is returned when no regular file is there; one that exists but cannot be opened throws.
// Binary mode keeps the bytes unchanged, which mail attachments rely on.
std::optional<std::string> LocalFiles::ReadText(const FileNode& node) {
  const std::string path = Checked(node);
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Platform::NotFound("The file cannot be read: " + node.Name.value_or(""));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Makes a new node on each call, so GetFolder can overwrite the name and path without affecting
// other holders.
FileNodePtr LocalFiles::GetRootNode() {
  return MakeNode(ToolTexts::FilesRootName(), Platform::Sandbox::Documents(), true, nullptr);
}

FileNodePtr LocalFiles::GetFolder(const std::string& name, bool quiet) {
  auto node = GetRootNode();
  node->Name = name;
  node->FullPath = FileNameRule::Join(Platform::Sandbox::Documents(), name);
  // The result is ignored, because false is also the answer for a folder that already exists.
  CreateDirectory(*node, quiet);
  return node;
}

FileNodePtr LocalFiles::GetLogFolder() { return GetFolder(Toolkit::AppPaths::FirstFolderName, true); }

// Turns the log folder's node into the file's node, so the folder is created if needed. Of
// LogFilePath only the file name is used.
FileNodePtr LocalFiles::GetLogFile() {
  auto node = GetLogFolder();
  const std::string name = fs::path(Toolkit::AppPaths::LogFilePath()).filename().string();
  node->Name = name;
  node->IsDirectory = false;
  node->FullPath = *node->FullPath + "/" + name;
  return node;
}

void LocalFiles::AppendLog(const std::string& message) { Toolkit::ToolkitLog::WriteEntry(message); }

std::optional<std::string> LocalFiles::ReadLog() { return ReadText(*GetLogFile()); }

// Replaces an existing file of that name without asking. The node first stands for the folder,
// whose path Join reads before it is overwritten with the file's. The resolved path is returned; a
// refused name throws.
std::string LocalFiles::SaveTextFile(const std::string& text, const std::string& fileName) {
  auto node = GetFolder(ToolTexts::SaveFolderName(), true);
  node->IsDirectory = false;
  node->Name = fileName;
  node->FullPath = FileNameRule::Join(*node->FullPath, fileName);
  // The atomic replace removes the older file's content in one step.
  WriteText(*node, text);
  return *node->FullPath;
}

}  // namespace QuarnLib
