// One sort key of a page request.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "records/ResultColumn.h"

namespace QuarnLib {

class SortCondition : public Platform::Record {
 public:
  // The column sorted by, as the Caption text of that result column.
  std::optional<std::string> ColumnName;
  // Display text of the condition; carried, not read by the sort text builder.
  std::optional<std::string> Text;
  // True: ascending. A new condition sorts ascending.
  bool DirectionFlag = true;
  // App only, never written: a copy of the column of the current result that
  // ColumnName names, or null.
  std::shared_ptr<ResultColumn> Column;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
