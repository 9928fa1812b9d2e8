#include "model/validation/FormFieldValidator.h"

#include "model/store/FormField.h"
#include "records/FormFieldType.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/ValidationRules.h"
#include "model/validation/ValueTemplate.h"

namespace QuarnLib {

using namespace ValidationRules;

namespace {

// The prefixes and suffixes around a field's escaped name. A prefix opens
// the placeholder, a suffix gives its date pattern (if any) and closes it;
// quotes around the placeholder make the filled value a quoted literal.
constexpr const char* P1 = "'{";                      // quoted value
constexpr const char* P2 = "'{";                      // quoted date value
constexpr const char* P3 = "{";                       // plain value (numbers, booleans)
constexpr const char* S1 = "}'";
constexpr const char* S2 = ":yyyy-MM-dd}'";           // a date
constexpr const char* S3 = "}";
constexpr const char* S4 = ":yyyy-MM-dd HH:mm:ss}'";  // a date and time
constexpr const char* S5 = ":MM/dd/yyyy HH:mm:ss}'";  // an Access date and time

struct Form {
  const char* Prefix;
  const char* Suffix;
};

// One dialect: the form of each field type.
struct Dialect {
  Form TextPair;     // Text, LongText
  Form Date;
  Form Time;         // date and time
  Form NumberPair;   // Number, Boolean
};

const Dialect DoubleQuoteVariant{{P1, S1}, {P2, S2}, {P2, S2}, {P3, S3}};
const Dialect Standard{{P1, S1}, {P2, S2}, {P2, S4}, {P1, S1}};
const Dialect AccessDialect{{P1, S1}, {P2, S2}, {P2, S5}, {P1, S1}};

std::optional<std::string> Format(const Dialect& dialect, const FormField& field) {
  const std::string type = field.FieldType.value_or("");
  const Form* form = nullptr;
  if (type == FormFieldType::Text || type == FormFieldType::LongText) form = &dialect.TextPair;
  else if (type == FormFieldType::Number || type == FormFieldType::Boolean) form = &dialect.NumberPair;
  else if (type == FormFieldType::Date) form = &dialect.Date;
  else if (type == FormFieldType::Time) form = &dialect.Time;
  if (!form) return std::nullopt;
  return form->Prefix + ValueTemplate::EscapeName(field.Name.value_or("")) + form->Suffix;
}

}  // namespace

std::vector<std::string> FormFieldValidator::Validate(const FormField& field, int32_t key,
                                                      const std::optional<std::string>& tableName, bool isEdit) {
  const auto stored = LocalStore::GetFormFields(key, tableName);
  Messages messages;
  CheckKey(messages, field.Name, field.Id, isEdit, stored, [](const FormField& f) { return f.Name; },
           MessageTexts::FieldNameRequiredText(), MessageTexts::NameExistsText());
  if (IsEmptyText(field.FieldType)) Add(messages, MessageTexts::TypeRequiredText());
  return messages;
}

std::optional<std::string> FormFieldValidator::FormatFieldValue(const FormField& field) {
  return Format(DoubleQuoteVariant, field);
}
std::optional<std::string> FormFieldValidator::FormatFieldValue2(const FormField& field) { return Format(Standard, field); }
std::optional<std::string> FormFieldValidator::FormatFieldValue3(const FormField& field) { return Format(Standard, field); }
std::optional<std::string> FormFieldValidator::FormatSqlServerFieldValue(const FormField& field) {
  return Format(Standard, field);
}
std::optional<std::string> FormFieldValidator::FormatAccessFieldValue(const FormField& field) {
  return Format(AccessDialect, field);
}
std::optional<std::string> FormFieldValidator::FormatMySqlFieldValue(const FormField& field) {
  return Format(Standard, field);
}

}  // namespace QuarnLib
