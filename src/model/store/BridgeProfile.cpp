/*
 * Decides when two profiles mean the same bridge, and describes the profile's members to the
 * record layer through one shared descriptor.
 */
#include "model/store/BridgeProfile.h"

#include "model/validation/TextCompare.h"
#include "platform/RecordBuilder.h"

namespace QuarnLib {

// Only host and port count, so profiles differing in user or TLS flag still match: "Alpha" and
// "ALPHA" on 12345 are the same bridge, on 12345 and 12346 they are not.
bool BridgeProfile::SameBridge(const BridgeProfile& other) const {
  return Port == other.Port && EqualsIgnoringCase(Host, other.Host);
}

const Platform::RecordDescriptor& BridgeProfile::Describe() {
  static const auto d = Platform::RecordBuilder<BridgeProfile>("BridgeProfile")
                            .Int32("Id", &BridgeProfile::Id)
                            .OptionalText("Host", &BridgeProfile::Host)
                            .Int32("Port", &BridgeProfile::Port)
                            .Bool("UseSsl", &BridgeProfile::UseSsl)
                            .OptionalText("UserName", &BridgeProfile::UserName)
                            .OptionalText("Password", &BridgeProfile::Password)
                            .Int32("Timeout", &BridgeProfile::Timeout)
                            .Build();
  return d;
}

}  // namespace QuarnLib
