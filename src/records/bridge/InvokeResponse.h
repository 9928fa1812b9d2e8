// The bridge's answer to an Invoke request.
#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "records/bridge/ResponseEnvelope.h"

namespace QuarnLib::Bridge {

class InvokeResponse : public ResponseEnvelope {
 public:
  // The operation's result: its elements when it returned a list, else one element.
  std::optional<std::vector<Platform::Value>> Data;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib::Bridge
