/*
 * Holds the picker row and the required-text check that condition forms share.
 */
#include "tools/tabledata/TableDataForms.h"

#include <nlohmann/json.hpp>

#include "shell/theme/AlertHelper.h"
#include "tools/tabledata/TableDataTexts.h"

namespace QuarnLib {

DetailItemPtr TableDataForms::PickerRow(const std::string& key, const std::string& title,
                                        const std::vector<std::string>& options) {
  auto row = std::make_shared<DetailItem>(DetailItemKind::ListChoice, key, title);
  for (const auto& option : options) row->Options.emplace_back(option);
  return row;
}

bool TableDataForms::AllFilled(const std::vector<Required>& texts) {
  std::string empty;
  // Unset and empty texts both count as missing, but blanks alone pass. Missing captions are
  // joined into one message, so Column and Value give "Column, Value".
  for (const auto& [text, caption] : texts)
    if (!*text || (*text)->empty()) empty += (empty.empty() ? "" : ", ") + caption;
  if (empty.empty()) return true;
  AlertHelper::ShowMessage(TableDataTexts::ConditionRequired(empty), true);
  return false;
}

}  // namespace QuarnLib
