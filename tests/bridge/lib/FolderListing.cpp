/*
 * Serves a folder tree to bridge clients through two operations, one listing a folder as a table
 * and one returning a file as Base64. Both handlers resolve the token through the shared
 * LoginTokens before touching the disk, then resolve the path against the root. Listing requests
 * are also kept under the mutex, so that a test can compare what was asked for.
 */
#include "bridge/lib/FolderListing.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Errors.h"

#include "platform/BridgeOperationRegistry.h"
#include "platform/FileSystem.h"
#include "platform/ValueConvert.h"
#include "bridge/lib/LoginTokens.h"
#include "platform/data/DataTable.h"
#include "toolkit/AppPaths.h"
#include "toolkit/Base64.h"

namespace QuarnTest {

void FolderListing::Register(Platform::BridgeOperationRegistry& operations) {
  operations.RegisterObject(TypeName, MethodName, 3, [this](const std::vector<Platform::Value>& a) {
    // Called for its exception alone: an unknown token ends the request here, before it is
    // recorded.
    tokens_->LoginOf(Platform::ToText(a[0]));
    const std::string path = a[1].is_null() ? "" : Platform::ToText(a[1]);
    {
      // The lock ends before List runs, so reading a directory does not block other requests.
      // Recording comes before the path is resolved, so a refused path still shows up in Requests.
      std::lock_guard lock(mutex_);
      requests_.push_back({path, a[2].is_null() ? "" : Platform::ToText(a[2])});
    }
    return List(path);
  });
  operations.Register(TypeName, ReadMethodName, 2, [this](const std::vector<Platform::Value>& a) {
    tokens_->LoginOf(Platform::ToText(a[0]));
    return Platform::Value(Read(a[1].is_null() ? "" : Platform::ToText(a[1])));
  });
}

std::string FolderListing::Read(const std::string& path) const {
  const auto file = QuarnLib::Toolkit::AppPaths::Inside(root_, path);
  std::error_code error;
  // With the error_code overload a missing file yields false instead of a filesystem_error, so it
  // gets the same ArgumentError as a folder.
  if (!std::filesystem::is_regular_file(file, error)) throw Platform::ArgumentError("not a file: " + path);
  // Checked before reading, so that an oversized file is never loaded; a file of exactly
  // 16,777,216 bytes still passes.
  if (std::filesystem::file_size(file) > MaxReadBytes) throw Platform::ArgumentError("the file is too large: " + path);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return QuarnLib::Toolkit::Base64::Encode(QuarnLib::Toolkit::AsBytes(bytes));
}

std::shared_ptr<Platform::DataTable> FolderListing::List(const std::string& path) const {
  // Refuses (ArgumentError) what lies outside the root, links included.
  const std::string folder = QuarnLib::Toolkit::AppPaths::Inside(root_, path.empty() ? root_ : path).string();
  auto table = std::make_shared<Platform::DataTable>("Files");
  table->Columns().Add("Name");
  table->Columns().Add("DataType");
  table->Columns().Add("FullPath");
  for (const auto& entry : Platform::FileSystem::ListDirectory(folder))
    table->AddRow({entry.Name, std::string(entry.IsDirectory ? "Folder" : "File"), folder + "/" + entry.Name});
  table->AcceptChanges();
  return table;
}

std::vector<std::vector<std::string>> FolderListing::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace QuarnTest
