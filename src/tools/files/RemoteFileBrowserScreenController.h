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

  // Opened from a menu, the remote files are browsed: no file-name strip,
  // whose Save would have nowhere to write. The file pickers set their mode.
  RemoteFileBrowserScreenController() { Mode = FileBrowserMode::Browse; }

  // The folder path of the first level.
  std::optional<std::string> StartPath;

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib
