/*
 * Turns result columns into ticked, movable rows and reports those still ticked when the form is
 * done. The constructor fills Items, and ApplySelection reads flags and order back from the same
 * list.
 */
#include "shell/screens/ColumnSelectOrderScreenController.h"

#include "shell/theme/TextTable.h"

namespace QuarnLib {

ColumnSelectOrderScreenController::ColumnSelectOrderScreenController(const std::shared_ptr<BaseScreenController>& owner,
                                                                     const std::vector<ResultColumn>& columns,
                                                                     SelectionCallback callback)
    : DetailScreenController(owner), Callback(std::move(callback)) {
  TitleText = TextTable::ColumnChoiceTitle();
  ReorderMode = true;
  for (const auto& column : columns) {
    // The column's name is the key reported later; the caption, or the name where there is none,
    // is the row's text.
    auto item = std::make_shared<DetailItem>(DetailItemKind::Selectable, column.Name.value_or(""),
                                             column.Caption.value_or(column.Name.value_or("")));
    item->Selected = true;
    Items.push_back(item);
  }
}

bool ColumnSelectOrderScreenController::Save() {
  ApplySelection();
  return true;
}

void ColumnSelectOrderScreenController::ApplySelection() {
  // The form leaves first, so a screen that the callback pushes is not the one taken off.
  NavigateBack("");
  if (!Callback) return;
  std::vector<std::string> names;
  for (const auto& item : Items)
    if (item->Selected) names.push_back(item->Key);
  Callback(names);
}

}  // namespace QuarnLib
