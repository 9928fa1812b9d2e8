// One column of a result table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Record.h"

namespace QuarnLib {

// SourceType of a column the grid shows (also the source type of every plain
// column the bridge builds), and of a column it leaves out.
inline constexpr const char* ShownSourceType = "Shown";
inline constexpr const char* HiddenSourceType = "Hidden";

class ResultColumn : public Platform::Record {
 public:
  // Unique within its table; the key of every lookup by name.
  std::optional<std::string> Name;
  // Display title.
  std::optional<std::string> Caption;
  // Display width in characters.
  int32_t Width = 0;
  // The ColumnKind name of the column's data type.
  std::optional<std::string> TypeName;
  // Zero-based position of the column in its table.
  int32_t Index = 0;
  // How the source describes the column; ShownSourceType or HiddenSourceType for the grid.
  std::optional<std::string> SourceType;

  // The form-field type text of the column: Text -> FormFieldType::Text,
  // Number -> itself, Flag -> FormFieldType::Boolean, Other ->
  // FormFieldType::Excluded; any other TypeName (DateTime, absent) unchanged.
  std::optional<std::string> DisplayTypeName() const;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
