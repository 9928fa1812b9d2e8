// One column of a result table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/CompactText.h"
#include "platform/Record.h"

namespace QuarnLib {

// SourceType of a column the grid shows (also the source type of every plain
// column the bridge builds), and of a column it leaves out.
inline constexpr const char* ShownSourceType = "Shown";
inline constexpr const char* HiddenSourceType = "Hidden";

// A wide answer holds a hundred thousand of these, so a column is kept in
// 96 bytes, less than its JSON text: the texts are CompactTexts (16 bytes,
// read like std::optional<std::string>) and the two numbers share 8 bytes.
// JSON lists the members in the descriptor's order.
class ResultColumn : public Platform::Record {
 public:
  // Unique within its table; the key of every lookup by name.
  Platform::CompactText Name;
  // Display title.
  Platform::CompactText Caption;
  // The ColumnKind name of the column's data type.
  Platform::CompactText TypeName;
  // How the source describes the column; ShownSourceType or HiddenSourceType for the grid.
  Platform::CompactText SourceType;
  // Display width in characters.
  int32_t Width = 0;
  // Zero-based position of the column in its table.
  int32_t Index = 0;

  // The form-field type text of the column: Text -> FormFieldType::Text,
  // Number -> itself, Flag -> FormFieldType::Boolean, Other ->
  // FormFieldType::Excluded; any other TypeName (DateTime, absent) unchanged.
  std::optional<std::string> DisplayTypeName() const;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

static_assert(sizeof(ResultColumn) <= 96, "a wide answer's column is kept in 96 bytes");

}  // namespace QuarnLib
