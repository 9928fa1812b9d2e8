// The bridge login of one account: the login operation accepts exactly this
// user name with the Base64 text of this password (compared in constant
// time) and answers a fresh token; anything else is refused with a clear
// message.
#pragma once

#include <string>

namespace Platform {
class BridgeOperationRegistry;
}

namespace QuarnTest {

class AccountLogin {
 public:
  static constexpr const char* RefusedText = "Unknown user or password";

  // Registers the login under the bridge session type and login method.
  // The account is copied.
  static void Register(Platform::BridgeOperationRegistry& operations, const std::string& user,
                       const std::string& password);
};

}  // namespace QuarnTest
