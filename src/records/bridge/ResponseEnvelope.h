// What every bridge answer carries.
#pragma once

#include <optional>
#include <string>

#include "platform/Record.h"

namespace QuarnLib::Bridge {

class ResponseEnvelope : public Platform::Record {
 public:
  // A new answer has Success true, a fresh globally unique Id and no Message.
  ResponseEnvelope();

  // True when the operation ran.
  bool Success = true;
  // Failure text for the user; a query answer may carry the result's own message.
  std::optional<std::string> Message;
  // The answer's identifier; for query answers the key of the cached result.
  std::optional<std::string> Id;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib::Bridge
