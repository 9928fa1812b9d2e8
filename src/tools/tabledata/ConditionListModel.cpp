#include "tools/tabledata/ConditionListModel.h"

#include "shell/nodes/TableModeTarget.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/UIHelper.h"
#include "tools/TableDataExtensions.h"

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
  if (auto screen = TableDataExtensions::GridScreen(*table)) {
    screen->SelectedIndex = -1;
    screen->CreateGrid();
  }
}

void ConditionListBase::CloseList() {
  ApplyConditions();
  auto table = TableModel();
  auto tableScreen = TableDataExtensions::GridScreen(*table);
  // The conditions travel with the next page request: the first page, cut
  // from the bridge's cached result.
  if (auto pages = std::dynamic_pointer_cast<TableModeTarget>(table)) pages->LoadPage(1);
  if (UIHelper::IsPad() && tableScreen)
    tableScreen->NavigateBack("");
  else
    ListScreen()->NavigateBack("");
}

}  // namespace QuarnLib
