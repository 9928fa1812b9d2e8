#include "databases/rowscripts/RowScriptBuilder.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/RowMap.h"
#include "records/FormFieldType.h"
#include "model/store/FormField.h"
#include "platform/Errors.h"

namespace QuarnLib {

namespace {

// The SQL around the items; the same in every dialect.
struct Frames {
  static constexpr const char* InsertOpening = "INSERT INTO ";
  static constexpr const char* ListOpen = " (";
  static constexpr const char* ValuesOpening = ") VALUES (";
  static constexpr const char* ListClose = ")";
  static constexpr const char* UpdateOpening = "UPDATE ";
  static constexpr const char* UpdateMiddle = " SET ";
  static constexpr const char* DeleteOpening = "DELETE FROM ";
  static constexpr const char* CountOpening = "SELECT COUNT(*) FROM ";
  static constexpr const char* Where = " WHERE ";
  static constexpr const char* ListSeparator = ", ";
  static constexpr const char* KeySeparator = " AND ";
  static constexpr const char* Equals = " = ";
  static constexpr const char* IsNull = " IS NULL";
  static constexpr const char* Null = "NULL";
};

struct GroupOfType {
  const char* FieldType;
  ValueGroup Group;
};

constexpr GroupOfType Groups[] = {
    {.FieldType = FormFieldType::Text, .Group = ValueGroup::Text},
    {.FieldType = FormFieldType::LongText, .Group = ValueGroup::Text},
    {.FieldType = FormFieldType::Number, .Group = ValueGroup::Number},
    {.FieldType = FormFieldType::Boolean, .Group = ValueGroup::Boolean},
    {.FieldType = FormFieldType::Date, .Group = ValueGroup::Date},
    {.FieldType = FormFieldType::Time, .Group = ValueGroup::DateTime},
    {.FieldType = FormFieldType::Bits, .Group = ValueGroup::Bits},
};

// A field of a type no editor holds (bytes, geometry): shown, never written.
bool IsShownOnly(const std::shared_ptr<FormField>& field) {
  return field && field->FieldType == FormFieldType::Excluded;
}

// One field a statement uses: its name and value group, checked.
struct UsedField {
  std::string Name;
  ValueGroup Group;
};

UsedField Use(const std::shared_ptr<FormField>& field) {
  if (!field) throw Platform::ArgumentError("The field list holds an empty entry");
  const std::string name = field->Name.value_or("");
  const std::string type = field->FieldType.value_or("");
  for (const auto& entry : Groups)
    if (type == entry.FieldType) return {name, entry.Group};
  throw Platform::ArgumentError(fmt::format("The field \"{}\" has the unknown type \"{}\"", ShownInMessage(name),
                                                ShownInMessage(type)));
}

// The text of the row's value of a field; nothing when it is absent: no
// entry, null, or an empty text outside the text group (the record form's
// blank date, number or switch).
std::optional<std::string> ValueText(const RowMap& row, const UsedField& field) {
  Platform::Value value;
  if (!row.Values.TryGetValue(field.Name, value) || value.is_null()) return std::nullopt;
  std::string text;
  if (value.is_string()) text = value.get<std::string>();
  else if (value.is_boolean()) text = value.get<bool>() ? "true" : "false";
  else if (value.is_number_float() && !std::isfinite(value.get<double>()))
    throw Platform::FormatError(
        fmt::format("The value of the field \"{}\" is not a finite number", ShownInMessage(field.Name)));
  else if (value.is_number()) text = value.dump();
  else
    throw Platform::ArgumentError(
        fmt::format("The value of the field \"{}\" is a list or an object", ShownInMessage(field.Name)));
  if (text.empty() && field.Group != ValueGroup::Text) return std::nullopt;
  return text;
}

// The text of a new row's field; nothing for a field left to the server:
// not in the row, or a blank value outside the text group. A null is the
// user's NULL.
std::optional<std::string> InsertedLiteral(const SqlDialect& dialect, const RowMap& row, const UsedField& field) {
  Platform::Value value;
  if (!row.Values.TryGetValue(field.Name, value)) return std::nullopt;
  if (value.is_null()) return std::string(Frames::Null);
  auto text = ValueText(row, field);
  if (!text) return std::nullopt;
  return dialect.Literal(field.Group, *text, field.Name);
}

// The literal of the row's value of a field; nothing when it is absent.
std::optional<std::string> LiteralOf(const SqlDialect& dialect, const RowMap& row, const UsedField& field) {
  auto text = ValueText(row, field);
  if (!text) return std::nullopt;
  return dialect.Literal(field.Group, *text, field.Name);
}

// A value the edit holds that differs from the value as read (or was not
// read at all). A field the edit does not hold is not changed.
bool IsChanged(const RowMap& row, const RowMap& asRead, const std::string& name) {
  Platform::Value value, before;
  if (!row.Values.TryGetValue(name, value)) return false;
  return !asRead.Values.TryGetValue(name, before) || value != before;
}

void Append(std::string& list, const char* separator, const std::string& item) {
  if (!list.empty()) list += separator;
  list += item;
}

}  // namespace

std::string RowScriptBuilder::TableText(const std::string& table) const {
  if (dialect_.Table == TableText::BareName) return dialect_.QuoteName(table);
  if (table.empty()) throw Platform::ArgumentError("The statement has no table");
  return table;
}

std::string RowScriptBuilder::BuildInsert(const std::string& table, const Columns& columns, const RowMap& row) const {
  const std::string tableText = TableText(table);
  std::string names, values;
  for (const auto& column : columns) {
    if ((column && column->IsExcluded) || IsShownOnly(column)) continue;
    const UsedField field = Use(column);
    // Quoted first: a name the dialect refuses refuses the statement, even
    // when its field is left out.
    const std::string name = dialect_.QuoteName(field.Name);
    auto literal = InsertedLiteral(dialect_, row, field);
    if (!literal) continue;
    Append(names, Frames::ListSeparator, name);
    Append(values, Frames::ListSeparator, *literal);
  }
  return Frames::InsertOpening + tableText + Frames::ListOpen + names + Frames::ValuesOpening + values +
         Frames::ListClose;
}

std::optional<std::string> RowScriptBuilder::BuildUpdate(const std::string& table, const Columns& columns,
                                                         const RowMap& row, const RowMap& keyRow) const {
  const std::string tableText = TableText(table);
  const std::string keys = KeyList(columns, keyRow);
  std::string items;
  for (const auto& column : columns) {
    if ((column && column->IsExcluded) || IsShownOnly(column)) continue;
    const UsedField field = Use(column);
    if (!IsChanged(row, keyRow, field.Name)) continue;
    Append(items, Frames::ListSeparator,
           dialect_.QuoteName(field.Name) + Frames::Equals + LiteralOf(dialect_, row, field).value_or(Frames::Null));
  }
  if (items.empty()) return std::nullopt;
  return Frames::UpdateOpening + tableText + Frames::UpdateMiddle + items + Frames::Where + keys;
}

std::string RowScriptBuilder::BuildDelete(const std::string& table, const Columns& columns,
                                          const RowMap& keyRow) const {
  const std::string tableText = TableText(table);
  return Frames::DeleteOpening + tableText + Frames::Where + KeyList(columns, keyRow);
}

std::string RowScriptBuilder::BuildCount(const std::string& table, const Columns& columns,
                                        const RowMap& keyRow) const {
  const std::string tableText = TableText(table);
  return Frames::CountOpening + tableText + Frames::Where + KeyList(columns, keyRow);
}

std::string RowScriptBuilder::KeyList(const Columns& columns, const RowMap& keyRow) const {
  std::string items;
  for (const auto& column : columns) {
    if (column && !column->IsKey) continue;
    const UsedField field = Use(column);
    auto literal = LiteralOf(dialect_, keyRow, field);
    Append(items, Frames::KeySeparator,
           dialect_.QuoteName(field.Name) + (literal ? Frames::Equals + *literal : Frames::IsNull));
  }
  if (items.empty())
    throw Platform::InvalidOperation("The table has no key field: a row is changed or deleted only by its key");
  return items;
}

}  // namespace QuarnLib
