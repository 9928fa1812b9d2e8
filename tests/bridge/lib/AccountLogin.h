// The bridge login of one account: the login operation accepts exactly this
// user name with the Base64 text of this password (compared in constant
// time) and answers a fresh token of the given token store, against which
// the database backends check their connects; anything else is refused with
// a clear message.
#pragma once

#include <memory>
#include <string>

#include "bridge/lib/LoginTokens.h"

namespace Platform {
class BridgeOperationRegistry;
}

namespace QuarnTest {

class AccountLogin {
 public:
  static constexpr const char* RefusedText = "Unknown user or password";

  // Registers the login under the bridge session type and login method.
  // The account is copied; the token store is shared.
  static void Register(Platform::BridgeOperationRegistry& operations, const std::string& user,
                       const std::string& password,
                       std::shared_ptr<LoginTokens> tokens = std::make_shared<LoginTokens>());
};

}  // namespace QuarnTest
