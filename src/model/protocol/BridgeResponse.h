// The bridge's answer to an Invoke message, as the app reads it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Record.h"

namespace QuarnLib {

class BridgeResponse : public Platform::Record {
 public:
  // Failure text for the user when Success is false; a query answer may also
  // carry the result's own message on success.
  std::optional<std::string> Message;
  // True when the operation ran.
  bool Success = false;
  // The operation's result: its elements when it returned a list, else one
  // element; element 0 of a login or connect answer is the token text.
  std::optional<std::vector<Platform::Value>> Data;
  // The answer's identifier; for query answers the key of the bridge's cached result.
  std::optional<std::string> Id;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
