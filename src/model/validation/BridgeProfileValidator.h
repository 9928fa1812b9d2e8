// Checks a bridge profile before it is saved and brings its password into
// the stored value form (Base64 of the typed text, as for connections) when
// the message list is empty. Messages, in order: the host (required, not
// taken, no scheme such as http://, nothing the login's BridgeHostRule
// refuses, named by the field's title), the port (required, 1 to 65535), the
// timeout (0 or more), the user name and the password.
#pragma once

#include <string>
#include <vector>

namespace QuarnLib {

class BridgeProfile;

class BridgeProfileValidator {
 public:
  static std::vector<std::string> Validate(BridgeProfile& profile, bool isEdit);
  // The message for a profile whose bridge (host and port) is stored already.
  static std::string ExistsText(const BridgeProfile& profile);
};

}  // namespace QuarnLib
