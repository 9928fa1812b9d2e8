// The form of one bridge profile: host, port, TLS, timeout, then the login
// user and password (masked, always starting empty: an empty password on an
// edit keeps the stored one). Saving runs the bridge profile validator and
// shows its messages.
#pragma once

#include <memory>

#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class BridgeDetailScreenController : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "BridgeDetailScreenController";

  explicit BridgeDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);

  // Keeps the profile with its password emptied.
  void SetItem(const std::shared_ptr<Platform::Object>& item) override;
  bool Validate(const std::shared_ptr<Platform::Object>& item) override;

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib
