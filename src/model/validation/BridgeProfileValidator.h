// Checks a bridge profile before it is saved and brings its password into
// the stored value form (Base64 of the typed text, as for connections) when
// the message list is empty.
#pragma once

#include <string>
#include <vector>

namespace QuarnLib {

class BridgeProfile;

class BridgeProfileValidator {
 public:
  static std::vector<std::string> Validate(BridgeProfile& profile, bool isEdit);
};

}  // namespace QuarnLib
