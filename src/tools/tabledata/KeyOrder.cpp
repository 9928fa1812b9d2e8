/*
 * Turns a table's key fields into sort conditions for its page requests. The fields come from the
 * local store by database kind and table name, and a missing screen or name gives an empty order.
 */
#include "tools/tabledata/KeyOrder.h"

#include <algorithm>

#include "model/store/FormField.h"
#include "model/store/LocalStore.h"
#include "records/ResultTable.h"
#include "shell/screens/GridScreenController.h"
#include "tools/TableDataExtensions.h"

namespace QuarnLib {

std::vector<SortCondition> KeyOrder::Of(BaseListModel& model, const ResultTable& shown) {
  auto screen = TableDataExtensions::GridScreen(model);
  if (!screen) return {};
  const auto table = TableDataExtensions::TableName(model);
  if (!table) return {};
  auto fields = LocalStore::FindFormFields(screen->GetDatabaseKind(), table);
  // Equal positions keep the order the store gave them, so the same table yields the same order
  // each time.
  std::stable_sort(fields.begin(), fields.end(),
                   [](const auto& a, const auto& b) { return a->Position < b->Position; });
  std::vector<SortCondition> order;
  for (const auto& field : fields) {
    if (!field->IsKey || !field->Name) continue;
    const bool shownColumn = std::any_of(shown.Columns.begin(), shown.Columns.end(),
                                         [&](const ResultColumn& column) { return column.Name == field->Name; });
    // Conditions already gathered are dropped too: with keys A and B and only A shown, the result
    // is empty, not A alone.
    if (!shownColumn) return {};
    SortCondition condition;
    condition.ColumnName = field->Name;
    order.push_back(std::move(condition));
  }
  return order;
}

}  // namespace QuarnLib
