// Checks a form field before it is saved, and gives the field's value
// template per SQL dialect: a prefix, the field's name as a placeholder of
// ValueTemplate, and a suffix, chosen by the field type.
//
// The row statements do not use these templates: filling placeholders into
// SQL text would let a value end its literal. The row builders
// (databases/rowscripts/RowScriptBuilder.h) write each value as a checked
// literal of its dialect (SqlDialect) instead; the templates only describe
// the value form each dialect takes for a field type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuarnLib {

class FormField;

class FormFieldValidator {
 public:
  // Compared against the fields of (key, table name); loading them creates
  // the form row when the table has none yet.
  static std::vector<std::string> Validate(const FormField& field, int32_t key,
                                           const std::optional<std::string>& tableName, bool isEdit);

  // No text when the field type is none of the six type names. Date
  // placeholders carry the date pattern the filler writes the value in.
  static std::optional<std::string> FormatFieldValue(const FormField& field);
  static std::optional<std::string> FormatFieldValue2(const FormField& field);
  static std::optional<std::string> FormatFieldValue3(const FormField& field);
  static std::optional<std::string> FormatSqlServerFieldValue(const FormField& field);
  static std::optional<std::string> FormatAccessFieldValue(const FormField& field);
  static std::optional<std::string> FormatMySqlFieldValue(const FormField& field);
};

}  // namespace QuarnLib
