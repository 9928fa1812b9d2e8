// The message the app sends for an Invoke command.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Record.h"

namespace QuarnLib {

class BridgeMessage : public Platform::Record {
 public:
  // Identifier of the request; absent for Invoke messages. A query message
  // sets it to an earlier answer's Id to page through that cached result.
  std::optional<std::string> Id;
  // Full name of the bridge type that owns the operation.
  std::optional<std::string> TypeName;
  // Name of the static operation.
  std::optional<std::string> MethodName;
  // The operation's arguments in call order.
  std::optional<std::vector<Platform::Value>> Parameters;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
