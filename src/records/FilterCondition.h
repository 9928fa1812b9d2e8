// One row filter of a page request.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "records/ResultColumn.h"

namespace QuarnLib {

class FilterCondition : public Platform::Record {
 public:
  // The word that joins this clause to the clauses before it; ignored for the first.
  std::optional<std::string> Joiner;
  // The column tested, as the Caption text of that result column.
  std::optional<std::string> ColumnName;
  // Display text of the condition; carried, not read by the filter text builder.
  std::optional<std::string> Text;
  // One of the operator keys of the filter text builder.
  std::optional<std::string> Operator;
  // A spare text; carried unchanged.
  std::optional<std::string> Tag;
  // The comparison value as text.
  std::optional<std::string> Value;
  // App only, never written: a copy of the column of the current result that
  // ColumnName names, or null.
  std::shared_ptr<ResultColumn> Column;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
