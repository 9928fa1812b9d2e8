// A failure of the local database file (open, create, read or write). The
// message names the operation and SQLite's reason, never a stored value.
#pragma once

#include "platform/Errors.h"

namespace QuarnLib {

// What kind of trouble the file is in, as far as the user can act on it.
enum class StorageFault {
  Other,
  // The file is not a database or its content is damaged.
  Damaged,
  // The file (or its folder) cannot be written.
  ReadOnly,
  // Something other than a file (a folder, a device) has the file's name.
  NotAFile,
  // The disk holding the file is full.
  DiskFull,
};

class StorageError : public Platform::Error {
 public:
  explicit StorageError(const std::string& message, StorageFault fault = StorageFault::Other)
      : Platform::Error(message), fault_(fault) {}

  StorageFault Fault() const { return fault_; }

 private:
  StorageFault fault_;
};

}  // namespace QuarnLib
