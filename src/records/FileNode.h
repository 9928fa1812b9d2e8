// One entry of a folder listing. Name, FullPath and IsDirectory are also the
// column keys of the file list, and Name the key of the folder form's row.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Record.h"

namespace QuarnLib {

class FileNode : public Platform::Record {
 public:
  // The entry's own name.
  std::optional<std::string> Name;
  // The entry's full path.
  std::optional<std::string> FullPath;
  // The folder entry it was listed from; null for the root.
  std::shared_ptr<FileNode> Parent;
  // True for a folder.
  bool IsDirectory = false;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
