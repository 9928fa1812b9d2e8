/*
 * Reads a table's name parts from the rows selected above its list, one for each level of the
 * kind's rule and in that order, and gives either all of them or none.
 */
#include "tools/tabledata/TableParts.h"

#include <nlohmann/json.hpp>

#include "shell/lists/BaseListModel.h"
#include "shell/screens/GridScreenController.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/TableNameRules.h"

namespace QuarnLib {

std::optional<std::vector<std::string>> TableParts::Of(BaseListModel& model) {
  auto screen = TableDataExtensions::RequireGridScreen(model);
  const TableNameRule* rule = TableNameRules::Find(screen->GetDatabaseKind());
  if (!rule) return std::nullopt;
  std::vector<std::string> parts;
  for (const auto& level : rule->Levels) {
    // The look-up is given the screen's parent, as the parts belong to levels above the list.
    Platform::Value value = model.GetAncestorValue(std::string(level.Node), std::string(level.Column), screen->Parent);
    // A name part that is no text would address another table: none.
    if (!value.is_string() || value.get<std::string>().empty()) return std::nullopt;
    parts.push_back(value.get<std::string>());
  }
  return parts;
}

}  // namespace QuarnLib
