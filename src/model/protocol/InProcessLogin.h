// The login of the in-process bridge: the node factory's in-process start
// sends the build's in-process login text as user name and password and
// receives a fresh random token.
#pragma once

#include <string>

namespace Platform {
class BridgeOperationRegistry;
}

namespace QuarnLib {

class InProcessLogin {
 public:
  // A new random token when both texts equal the build's in-process login
  // text (compared in constant time); InvalidOperation otherwise.
  static std::string Login(const std::string& userName, const std::string& password);

  // Registers Login under the bridge session type and login method.
  static void Register(Platform::BridgeOperationRegistry& operations);
};

}  // namespace QuarnLib
