// A saved bridge endpoint.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Record.h"

namespace QuarnLib {

class BridgeProfile : public Platform::Record {
 public:
  // What the bridge list gives a new profile.
  static constexpr int32_t NewProfilePort = 12345;
  static constexpr int32_t NewProfileTimeout = 15;

  // Primary key.
  int32_t Id = 0;
  // Host name or address of the bridge; both endpoint URLs are built from it.
  std::optional<std::string> Host;
  // TCP port of the bridge.
  int32_t Port = 0;
  // True: the endpoint URLs use the secure scheme.
  bool UseSsl = false;
  // Sent as the first parameter of the bridge login.
  std::optional<std::string> UserName;
  // The bridge password in its stored value form, set by the validator; the
  // login sends it as it is. Kept on disk only in protected form.
  std::optional<std::string> Password;
  // Request time-out in seconds; 0 means the executor's default of 30.
  int32_t Timeout = 0;

  // True when `other` is the same bridge: the host in any letter case and
  // the same port. No two stored profiles are the same bridge.
  bool SameBridge(const BridgeProfile& other) const;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
