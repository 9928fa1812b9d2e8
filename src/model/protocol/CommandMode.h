// Whether a command's answer is a plain data list or paged result tables.
#pragma once

#include <cstdint>

namespace QuarnLib {

enum class CommandMode : int32_t {
  Invoke = 0,  // the bridge calls the operation and answers with a data list
  Query = 1,   // the bridge keeps the operation's tables and answers with pages of them
};

}  // namespace QuarnLib
