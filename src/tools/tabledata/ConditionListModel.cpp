/*
 * Lets a list screen work on conditions that belong to the table it was opened from. The table
 * model is looked up through the screen's parent on each use, and changes go straight into its
 * list. After a change the rows are loaded again and ApplyConditions marks the table, so its next
 * page request uses the new conditions.
 */
#include "tools/tabledata/ConditionListModel.h"

#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/UIHelper.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/TableDataTexts.h"

namespace QuarnLib {

std::shared_ptr<GridScreenController> ConditionListBase::ListScreen() const {
  return TableDataExtensions::RequireGridScreen(*this);
}

std::shared_ptr<BaseListModel> ConditionListBase::TableModel() const {
  auto table = TableDataExtensions::GetParentModel(ListScreen()->Parent);
  if (!table) throw Platform::InvalidOperation("The table of these conditions is gone");
  return table;
}

void ConditionListBase::Load(const std::shared_ptr<ChildParameter>&) { SetRows(ConditionRows(*TableModel())); }

void ConditionListBase::OnCode3() { TableDataExtensions::ConfirmDeleteRow(*this); }

void ConditionListBase::OnCode12() { CloseList(); }

void ConditionListBase::OnCode13() { CloseList(); }

void ConditionListBase::OnCode32() { CloseList(); }

void ConditionListBase::OnCode29() {
  auto table = TableModel();
  if (ConditionRows(*table).empty()) {
    AlertHelper::ShowMessage(TableDataTexts::NoConditionsText(), false);
    return;
  }
  // The table's list is emptied first because Load copies its rows from there.
  ClearConditions(*table);
  Load(nullptr);
  ApplyConditions();
  ListScreen()->ReloadGrid();
}

// Finds the condition by object identity, not by row number. With conditions A, B, C and a search
// showing C alone, row 0 gives C and the result is 2.
int ConditionListBase::SelectedConditionIndex() {
  auto screen = ListScreen();
  if (screen->SelectedIndex < 0 || screen->SelectedIndex >= Count()) return -1;
  const ObjectPtr selected = GetItem(screen->SelectedIndex);
  const auto rows = ConditionRows(*TableModel());
  auto found = std::find(rows.begin(), rows.end(), selected);
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

void ConditionListBase::ApplyConditions() {
  auto table = TableModel();
  table->ConditionsChanged = true;
  if (auto screen = TableDataExtensions::GridScreen(*table)) {
    // The old index may point at a row that the changed conditions remove, so it is dropped before
    // the grid is rebuilt.
    screen->SelectedIndex = -1;
    screen->CreateGrid();
  }
}

void ConditionListBase::CloseList() {
  auto tableScreen = TableDataExtensions::GridScreen(*TableModel());
  // The table asks for its first page as it shows again, or as its popup closes.
  if (UIHelper::IsPad() && tableScreen)
    tableScreen->NavigateBack("");
  else
    ListScreen()->NavigateBack("");
}

}  // namespace QuarnLib
