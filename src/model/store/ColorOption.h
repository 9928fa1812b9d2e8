// One named colour of the user's colour list (also the option item of the
// colour pickers).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Record.h"

namespace QuarnLib {

class ColorOption : public Platform::Record {
 public:
  // Primary key.
  int32_t Id = 0;
  // Colour name; unique, ignoring case.
  std::optional<std::string> Name;
  // The colour as hex text.
  std::optional<std::string> Value;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
