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

bool TableDataForms::AllFilled(const std::vector<const std::optional<std::string>*>& texts) {
  for (const auto* text : texts)
    if (!*text || (*text)->empty()) {
      AlertHelper::ShowMessage(TableDataTexts::ConditionRequiredText(), true);
      return false;
    }
  return true;
}

}  // namespace QuarnLib
