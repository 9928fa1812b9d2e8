// A failure of the local database file (open, create, read or write). The
// message names the operation and SQLite's reason, never a stored value.
#pragma once

#include "platform/Errors.h"

namespace QuarnLib {

class StorageError : public Platform::Error {
 public:
  using Platform::Error::Error;
};

}  // namespace QuarnLib
