// How a file browser is used, and what it hands its caller.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace QuarnLib {

class FileNode;

struct FileBrowserMode {
  // The file-name strip is shown; a tapped file is a target (the overwrite
  // is asked first).
  static constexpr int32_t Save = 0;
  // A tapped file goes to the completion at once.
  static constexpr int32_t Open = 1;
  // A tapped file is previewed.
  static constexpr int32_t Browse = 2;
};

// Receives the file the user chose.
using FileCompletion = std::function<void(const std::shared_ptr<FileNode>& file)>;

}  // namespace QuarnLib
