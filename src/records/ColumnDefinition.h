// One column of a table while the user adds or edits it in a table editor.
// The member names are the column form's row keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Record.h"

namespace QuarnLib {

class ColumnDefinition : public Platform::Record {
 public:
  // Column name.
  std::optional<std::string> Name;
  // The database type name, chosen from the server's list of type names.
  std::optional<std::string> DataType;
  // First, second and third numeric attribute of the type.
  int32_t Length = 0;
  int32_t Precision = 0;
  int32_t Scale = 0;
  // First switch of the column form (allows null).
  bool OptionA = false;
  // Second switch (identity).
  bool OptionB = false;
  // Third switch (primary key), on the forms that have three.
  bool OptionC = false;
  // One further text of the column form (the default value).
  std::optional<std::string> ExtraText;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
