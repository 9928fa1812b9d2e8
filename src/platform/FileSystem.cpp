/*
 * Replaces files by way of a temporary, lists folders in a stable order and tests whether a path
 * stays under a root. AtomicWrite hands its bytes to AtomicWriteWith, so both share one route for
 * errors and cleanup.
 */
#include "platform/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/Errors.h"

namespace Platform {

namespace fs = std::filesystem;

void FileSystem::AtomicWrite(const std::string& path, const std::string& bytes) {
  AtomicWriteWith(path, [&](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
}

void FileSystem::AtomicWriteWith(const std::string& path, const std::function<void(std::ostream&)>& writer) {
  static std::atomic<unsigned> sequence{0};
  fs::path target(path);
  fs::path temp = target;
  // Process id and counter keep concurrent writers off each other's temporary. The suffix extends
  // the full path, so the file stays in the target's folder.
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(sequence++);
  try {
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      if (!out) throw InvalidOperation("cannot write " + temp.string());
      writer(out);
      // Pushes buffered bytes out so that the next check sees write errors before the rename.
      out.flush();
      if (!out) throw InvalidOperation("writing " + path + " failed");
    }
    std::error_code error;
    fs::rename(temp, target, error);
    if (error) throw InvalidOperation("cannot replace " + path + ": " + error.message());
  } catch (...) {
    // A failed removal is ignored so that the original exception is the one passed on.
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw;
  }
}

std::vector<DirectoryEntry> FileSystem::ListDirectory(const std::string& path) {
  std::error_code error;
  if (!fs::is_directory(path, error)) throw NotFound("no such folder: " + path);
  std::vector<DirectoryEntry> folders, files;
  for (const auto& entry : fs::directory_iterator(path, error)) {
    std::error_code kindError;
    // An entry whose kind cannot be read counts as a file.
    bool isDirectory = entry.is_directory(kindError);
    (isDirectory ? folders : files).push_back(DirectoryEntry{entry.path().filename().string(), isDirectory});
  }
  if (error) throw InvalidOperation("cannot list " + path + ": " + error.message());
  auto byName = [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.Name < b.Name; };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  folders.insert(folders.end(), files.begin(), files.end());
  return folders;
}

bool FileSystem::IsInside(const std::string& root, const std::string& path) {
  std::error_code error;
  // Resolves links in the part that exists, so the path itself need not exist yet.
  fs::path base = fs::weakly_canonical(fs::absolute(root), error);
  if (error) return false;
  fs::path candidate = fs::weakly_canonical(fs::absolute(path), error);
  if (error) return false;
  auto b = base.lexically_normal().string();
  auto c = candidate.lexically_normal().string();
  while (b.size() > 1 && b.back() == '/') b.pop_back();
  while (c.size() > 1 && c.back() == '/') c.pop_back();
  if (c == b) return true;
  // With root /a/b, the path /a/bc shares the prefix but has c where a separator must stand, so it
  // is outside.
  return c.size() > b.size() && c.compare(0, b.size(), b) == 0 && (b == "/" || c[b.size()] == '/');
}

}  // namespace Platform
