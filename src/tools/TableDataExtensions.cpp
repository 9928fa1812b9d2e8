#include "tools/TableDataExtensions.h"

#include "model/records/DatabaseNodeDescriptor.h"
#include "model/validation/MessageTexts.h"
#include "platform/Errors.h"
#include "shell/theme/AlertHelper.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/TextTable.h"

namespace QuarnLib {

namespace {

// A node whose rows come from a bridge query reloads them itself once its
// row statement ran.
bool QueriesTheBridge(const GridScreenController& screen) {
  auto node = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(screen.Node);
  return node && node->CommandText2 && !node->CommandText2->empty();
}

}  // namespace

std::shared_ptr<GridScreenController> TableDataExtensions::GridScreen(const BaseListModel& model) {
  auto screen = model.Screen();
  if (!screen) return nullptr;
  auto grid = std::dynamic_pointer_cast<GridScreenController>(screen);
  if (!grid) throw Platform::InvalidCast("The list's screen is no grid screen");
  return grid;
}

bool TableDataExtensions::CheckSelection(const BaseListModel& model) {
  auto screen = model.Screen();
  if (screen && screen->SelectedIndex != -1 && model.Count() > 0) return true;
  AlertHelper::ShowMessage(MessageTexts::NoSelectionText().value_or(""), false);
  return false;
}

void TableDataExtensions::ConfirmDeleteRow(BaseListModel& model) {
  if (!CheckSelection(model)) return;
  std::weak_ptr<BaseListModel> weak = std::static_pointer_cast<BaseListModel>(model.shared_from_this());
  AlertHelper::Confirm(TextTable::DeleteConfirmTitle(), TextTable::DeleteConfirmMessage(),
                       TextTable::DeleteConfirmText(), TextTable::DeleteCancelText(), [weak] {
                         if (auto target = weak.lock()) DeleteAndReselect(*target);
                       });
}

void TableDataExtensions::DeleteAndReselect(BaseListModel& model) {
  try {
    const int before = model.Count();
    if (!model.DeleteItem()) return;
    auto screen = GridScreen(model);
    if (!screen) return;
    // A stored list whose row count did not change reads its rows again; the
    // row is then gone.
    const bool reloadStore = model.Count() == before && !QueriesTheBridge(*screen);
    const int after = reloadStore ? before - 1 : model.Count();
    int selected = -1;
    if (model.IsFiltered) {
      selected = -1;
    } else if (model.Count() == before && !reloadStore) {
      // The row leaves when the bridge's answer is loaded again.
      const int n = model.Count();
      selected = n == 1 ? -1 : n - 2;
    } else {
      selected = after - 1;
    }
    screen->SelectedIndex = selected;
    screen->CreateGrid();
    if (reloadStore) screen->ReloadData();
  } catch (const std::exception& error) {
    AlertHelper::ShowMessage(error.what(), true);
  }
}

void TableDataExtensions::ResetGrid(BaseListModel& model) {
  if (auto screen = GridScreen(model)) screen->RefreshGrid(true, true);
}

}  // namespace QuarnLib
