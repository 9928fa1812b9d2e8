// The anchor row of a data-entry form: one per (database kind, table name).
// The repository finds or creates it; callers never do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Record.h"

namespace QuarnLib {

class FormTable : public Platform::Record {
 public:
  // Primary key; FormField::FormTableId refers to it.
  int32_t Id = 0;
  // DatabaseKind of the table's connection.
  int32_t Key = 0;
  // Table name.
  std::optional<std::string> TableName;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
