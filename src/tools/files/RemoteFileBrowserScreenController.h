// One level of the remote file browser: the local browser's screen over
// the bridge's folder listing, with the start path of the first level.
#pragma once

#include <optional>
#include <string>

#include "tools/files/FileBrowserScreenController.h"

namespace QuarnLib {

class RemoteFileBrowserScreenController : public FileBrowserScreenController {
 public:
  static constexpr const char* TypeName = "RemoteFileBrowserScreenController";

  // The folder path of the first level.
  std::optional<std::string> StartPath;

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib
