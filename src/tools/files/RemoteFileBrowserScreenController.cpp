/*
 * Registers the remote browser screen under its type name, derived from the local browser's, with
 * a factory for fresh instances.
 */
#include "tools/files/RemoteFileBrowserScreenController.h"

#include "platform/TypeRegistry.h"

namespace QuarnLib {

void RemoteFileBrowserScreenController::Register(Platform::TypeRegistry& registry) {
  registry.Register<RemoteFileBrowserScreenController>(TypeName, FileBrowserScreenController::TypeName)
      .WithFactory([] { return std::make_shared<RemoteFileBrowserScreenController>(); });
}

}  // namespace QuarnLib
