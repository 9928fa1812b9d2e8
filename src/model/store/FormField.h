// One field of a table's data-entry form, naming one table column.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Record.h"

namespace QuarnLib {

class FormField : public Platform::Record {
 public:
  // Primary key.
  int32_t Id = 0;
  // Id of the owning FormTable; set by the repository on insert.
  int32_t FormTableId = 0;
  // Column name; unique within its form, ignoring case.
  std::optional<std::string> Name;
  // 1-based place of the field in the form.
  int32_t Position = 0;
  // The column belongs to the row key.
  bool IsKey = false;
  // Left out of the row form and of the row scripts.
  bool IsExcluded = false;
  // One of the six FormFieldType texts.
  std::optional<std::string> FieldType;
  // Numbers stored with the field.
  int32_t ExtraNumber1 = 0;
  int32_t ExtraNumber2 = 0;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
