// An Invoke request as the bridge reads it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Record.h"

namespace QuarnLib::Bridge {

class MethodCallRequest : public Platform::Record {
 public:
  // Identifier of the request; for queries, the key of a cached result to page through.
  std::optional<std::string> Id;
  // Name of the static operation.
  std::optional<std::string> MethodName;
  // The operation's arguments in call order; absent when the request had none.
  std::optional<std::vector<Platform::Value>> Parameters;
  // Full name of the type that owns the operation.
  std::optional<std::string> TypeName;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib::Bridge
