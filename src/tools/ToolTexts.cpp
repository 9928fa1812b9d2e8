/*
 * Looks up texts by key in the current language and fills in their placeholders. Localize does the
 * lookup, Format adds the values, and the methods that take a count or a name pick the key that
 * fits. The methods without arguments are generated from the macro list, which also yields Keys,
 * so one new entry there gives both a method and a key.
 */
#include "tools/ToolTexts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include <quarn/BuildSettings.h>

#include "platform/CompositeFormat.h"
#include "platform/KeyedTexts.h"

namespace QuarnLib {

namespace {
// Built on first use and kept from then on; the language is not fixed here but read at each
// Localize call.
const Platform::KeyedTexts& Tables() {
  static const Platform::KeyedTexts tables(std::string(QuarnBuild::ResourceDir) + "/texts", "ToolTexts");
  return tables;
}
}  // namespace

std::string ToolTexts::Localize(const std::string& key) {
  return Tables().Find(key, Platform::KeyedTexts::CurrentLanguage()).value_or(key);
}

std::string ToolTexts::RowsCovered(std::size_t rows, int32_t page, int32_t pages) {
  const auto count = static_cast<int64_t>(rows);
  using Values = std::vector<Platform::Value>;
  // A page below 1 is shown as 1: 25 rows on page 0 of 3 give the values 25, 1 and 3.
  if (pages > 1)
    return Format(count == 1 ? "OneRowOfPageText" : "RowsOfPageText",
                  Values{Platform::Value(count), Platform::Value(std::max(page, 1)), Platform::Value(pages)});
  return Format(count == 1 ? "OneRowText" : "AllRowsText", Values{Platform::Value(count)});
}

std::string ToolTexts::StatementAnswer(const std::string& answer) {
  // A number of up to 18 digits fits an int64, whose maximum has 19, so stoll cannot overflow
  // below. A sign or a space makes the answer plain text: "-1" comes back unchanged.
  const bool count = !answer.empty() && answer.size() <= 18 &&
                     std::all_of(answer.begin(), answer.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!count) return answer;
  return answer == "1" ? OneRowChangedText() : Format("RowsChangedText", {Platform::Value(static_cast<int64_t>(std::stoll(answer)))});
}

std::string ToolTexts::FileSaved(const std::string& name, const std::string& folder) {
  return Format("FileSavedText", {Platform::Value(name), Platform::Value(folder)});
}

std::string ToolTexts::OwnFileRefused(const std::string& name) {
  return Format("OwnFileText", {Platform::Value(name)});
}

std::string ToolTexts::Format(const std::string& key, const std::vector<Platform::Value>& arguments) {
  return Platform::FormatComposite(Localize(key), arguments);
}

const std::vector<std::string>& ToolTexts::Keys() {
#define QUARN_TOOL_TEXT_KEY(name) #name,
  static const std::vector<std::string> keys = {QUARN_TOOL_TEXTS(QUARN_TOOL_TEXT_KEY)};
#undef QUARN_TOOL_TEXT_KEY
  return keys;
}

#define QUARN_DEFINE_TOOL_TEXT(name) \
  std::string ToolTexts::name() { return Localize(#name); }
QUARN_TOOL_TEXTS(QUARN_DEFINE_TOOL_TEXT)
#undef QUARN_DEFINE_TOOL_TEXT

}  // namespace QuarnLib
