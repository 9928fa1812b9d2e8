#include "tools/files/LocalFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "records/FileNode.h"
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

bool Excluded(const std::string& name) {
  for (const char* part : LocalFiles::ExcludedNameParts)
    if (ContainsIgnoringCase(name, part)) return true;
  return false;
}

// The node's path, checked to lie below Documents.
std::string Checked(const FileNode& node) { return FileNameRule::InsideDocuments(node.FullPath.value_or(""), true); }

}  // namespace

std::vector<FileNodePtr> LocalFiles::GetChildren(const FileNodePtr& node) {
  const std::string folder = Checked(*node);
  std::vector<FileNodePtr> children;
  for (const auto& entry : Platform::FileSystem::ListDirectory(folder)) {
    if (Excluded(entry.Name)) continue;
    children.push_back(MakeNode(entry.Name, folder + "/" + entry.Name, entry.IsDirectory, node));
  }
  return children;
}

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

bool LocalFiles::Exists(const FileNode& node) {
  std::error_code error;
  const fs::path path = node.FullPath.value_or("");
  return node.IsDirectory ? fs::is_directory(path, error) : fs::is_regular_file(path, error);
}

void LocalFiles::Delete(const FileNode& node) {
  const std::string path = Checked(node);
  if (path == FileNameRule::InsideDocuments(Platform::Sandbox::Documents()))
    throw Platform::InvalidOperation("The Documents folder itself cannot be deleted");
  std::error_code error;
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
  Platform::FileSystem::AtomicWrite(Checked(node), bytes);
}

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

FileNodePtr LocalFiles::GetRootNode() {
  return MakeNode(ToolTexts::FilesRootName(), Platform::Sandbox::Documents(), true, nullptr);
}

FileNodePtr LocalFiles::GetFolder(const std::string& name, bool quiet) {
  auto node = GetRootNode();
  node->Name = name;
  node->FullPath = FileNameRule::Join(Platform::Sandbox::Documents(), name);
  CreateDirectory(*node, quiet);
  return node;
}

FileNodePtr LocalFiles::GetLogFolder() { return GetFolder(Toolkit::AppPaths::FirstFolderName, true); }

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
