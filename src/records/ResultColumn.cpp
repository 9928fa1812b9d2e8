/*
 * Translates a column's stored type name into the form-field type shown for it, and ties the
 * column's members to their JSON names. The translation is worked out from TypeName on each call
 * and nothing is cached, so the descriptor offers it as a member whose setter throws.
 */
#include "records/ResultColumn.h"

#include "records/ColumnKind.h"
#include "records/FormFieldType.h"
#include "platform/RecordBuilder.h"

namespace QuarnLib {

std::optional<std::string> ResultColumn::DisplayTypeName() const {
  // Tested in this order; the first match wins.
  static const std::pair<const char*, const char*> map[] = {
      {ColumnKindName(ColumnKind::Text), FormFieldType::Text},
      {ColumnKindName(ColumnKind::Number), ColumnKindName(ColumnKind::Number)},
      {ColumnKindName(ColumnKind::Flag), FormFieldType::Boolean},
      {ColumnKindName(ColumnKind::Other), FormFieldType::Excluded},
  };
  if (TypeName)
    for (const auto& [type, display] : map)
      if (*TypeName == type) return std::string(display);
  return TypeName;
}

const Platform::RecordDescriptor& ResultColumn::Describe() {
  using Platform::Value;
  // Built once, on the first call, and shared by all columns. The order of the calls below is the
  // order of the members in JSON, so moving one changes the output.
  static const auto d =
      Platform::RecordBuilder<ResultColumn>("ResultColumn")
          .OptionalText("Name", &ResultColumn::Name)
          .OptionalText("Caption", &ResultColumn::Caption)
          .Int32("Width", &ResultColumn::Width)
          .OptionalText("TypeName", &ResultColumn::TypeName)
          .Int32("Index", &ResultColumn::Index)
          .OptionalText("SourceType", &ResultColumn::SourceType)
          .Custom(
              "DisplayTypeName", Platform::MemberKind::Text, true,
              [](const ResultColumn& c) { return Platform::FromOptionalText(c.DisplayTypeName()); },
              [](ResultColumn&, const Value&) {
                throw Platform::InvalidOperation("DisplayTypeName is computed from TypeName");
              })
          .AppOnly()
          .Build();
  return d;
}

}  // namespace QuarnLib
