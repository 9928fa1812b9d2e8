// The bridge's copy of a sort key of a page request.
#pragma once

#include <optional>
#include <string>

#include "platform/Record.h"

namespace QuarnLib::Bridge {

class SortCondition : public Platform::Record {
 public:
  // True: ascending (also when the member is missing).
  bool DirectionFlag = true;
  // The column sorted by.
  std::optional<std::string> ColumnName;
  // Display text; carried, not read.
  std::optional<std::string> Text;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib::Bridge
