#include "tools/tabledata/FieldValues.h"

#include <nlohmann/json.hpp>

#include "model/Constants.h"
#include "records/FormFieldType.h"
#include "platform/Errors.h"
#include "platform/data/DateText.h"
#include "toolkit/NumberText.h"

namespace QuarnLib {

namespace {

bool Is(const std::optional<std::string>& type, const char* name) { return type && *type == name; }

std::string TextOf(const Platform::Value& cell) {
  return cell.is_string() ? cell.get<std::string>() : cell.dump();
}

bool IsNumberText(const std::string& text) {
  return NumberText::IsDecimalText(text) || NumberText::IsNonFiniteWord(text);
}

Platform::Value Number(const Platform::Value& cell) {
  if (cell.is_string() && cell.get<std::string>().empty()) return 0;
  if (cell.is_number()) return cell;
  // Kept as the text it came as: an exact decimal never goes through a
  // double, and NaN stays NaN.
  if (cell.is_string() && IsNumberText(cell.get<std::string>())) return cell;
  throw Platform::FormatError("\"" + TextOf(cell) + "\" is not a number");
}

// A date-time keeps the fraction of its second: a key holding .5 matches
// only its own row. A date without a calendar day (infinity, a zero date)
// stays its text.
Platform::Value DateOf(const Platform::Value& cell, bool withTime) {
  const std::string text = TextOf(cell);
  if (text.empty()) return nullptr;
  if (Platform::FindSpecialDate(text)) return text;
  const Platform::DateTime value = Platform::ParseDateText(text);
  return withTime ? Platform::DateShownForm(value) : Platform::DateDayForm(value);
}

Platform::Value Flag(const Platform::Value& cell) {
  if (cell.is_boolean()) return cell;
  if (cell.is_number_integer()) return cell.get<int64_t>() != 0;
  const std::string text = TextOf(cell);
  if (text == TrueText || text == "true" || text == "1") return true;
  if (text == FalseText || text == "false" || text == "0" || text.empty()) return false;
  throw Platform::FormatError("\"" + text + "\" is not a flag");
}

}  // namespace

Platform::Value FieldValues::Stored(const std::optional<std::string>& type, const Platform::Value& cell) {
  // A database NULL stays NULL, whatever the field's type: written back
  // unchanged it is NULL again, and as a key it matches by IS NULL.
  if (cell.is_null()) return nullptr;
  if (Is(type, FormFieldType::Text)) return TextOf(cell);
  if (Is(type, FormFieldType::LongText)) return cell;
  if (Is(type, FormFieldType::Number)) return Number(cell);
  if (Is(type, FormFieldType::Date)) return DateOf(cell, false);
  if (Is(type, FormFieldType::Time)) return DateOf(cell, true);
  if (Is(type, FormFieldType::Boolean)) return Flag(cell);
  if (Is(type, FormFieldType::Bits)) return TextOf(cell);
  return cell;
}

bool FieldValues::FitsEditor(const std::optional<std::string>& type, const Platform::Value& stored) {
  if (!stored.is_string()) return true;
  const std::string& text = stored.get_ref<const std::string&>();
  if (Is(type, FormFieldType::Number)) return NumberText::IsDecimalText(text);
  if (Is(type, FormFieldType::Date) || Is(type, FormFieldType::Time)) return !Platform::FindSpecialDate(text);
  if (Is(type, FormFieldType::Bits)) return NumberText::IsBitsText(text);
  return true;
}

}  // namespace QuarnLib
