/*
 * Offers one entry per table of the query answer behind the owner's grid and switches the model to
 * the table chosen. An entry carries no table number: its position in the item list is the table's
 * index, so both lists must keep the same order. Check looks up the screen, model and answer anew
 * when the menu is built and again at each choice, and throws when one of them is missing.
 */
#include "shell/menus/ResultSetMenu.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "model/protocol/BridgeQueryResponse.h"
#include "model/validation/MessageTexts.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "platform/CompositeFormat.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"

namespace QuarnLib {

namespace {

// Strong pointers, so the screen, model and answer all stay alive while a caller works with them.
struct TableOwner {
  std::shared_ptr<GridScreenController> Screen;
  std::shared_ptr<BaseListModel> Model;
  std::shared_ptr<BridgeQueryResponse> Answer;
};

// The owner grid screen, its model and the query answer it shows.
TableOwner Check(const PopupMenu& menu) {
  auto screen = std::dynamic_pointer_cast<GridScreenController>(menu.Owner());
  if (!screen) throw Platform::InvalidOperation("The result menu belongs to a grid screen");
  if (!screen->Data) throw Platform::InvalidOperation("The result menu's grid has no rows");
  auto answer = screen->Data->TypedDataObject();
  if (!answer) throw Platform::NotFound("The list shows no query answer");
  return {screen, screen->Data, answer};
}

}  // namespace

void ResultSetMenu::AddEntries() {
  auto owner = Check(*this);
  auto weak = WeakSelf();
  const std::string format = Title(MessageTexts::ResultSetTitleFormat());
  // The title format receives the index counted from zero, so the first table passes 0.
  for (std::size_t i = 0; i < owner.Answer->Tables.size(); ++i)
    AddClosingMenuItem(Platform::FormatComposite(format, {static_cast<int>(i)}), "", [weak](MenuItem& entry) {
      if (auto menu = weak.lock()) menu->SelectResultTable(entry);
    });
}

void ResultSetMenu::SelectResultTable(const MenuItem& entry) {
  auto owner = Check(*this);
  const auto& items = *Items();
  // Matched by address, because the action receives the very item stored in the list; equal titles
  // would not confuse it.
  auto found = std::find_if(items.begin(), items.end(), [&](const MenuItemPtr& item) { return item.get() == &entry; });
  if (found == items.end()) return;
  const auto i = static_cast<std::size_t>(found - items.begin());
  // The answer may have changed since the menu was built: with two tables left, the third entry
  // (index 2) stops here.
  if (i >= owner.Answer->Tables.size()) return;
  // A reference, not a copy: both the comparison and the shared pointer below rely on the table's
  // address inside the answer.
  auto& table = owner.Answer->Tables[i];
  // The table already shown: nothing changes and nothing is drawn again;
  // the user is told it is the one on screen.
  if (owner.Model->ResultTable && owner.Model->ResultTable.get() == &table) {
    AlertHelper::ShowMessage(TextTable::FormatText("ShownAlreadyText", {entry.Title}), false);
    return;
  }
  // The model shares the table with the answer it keeps.
  owner.Model->ResultTable = std::shared_ptr<ResultTable>(owner.Answer, &table);
  // The rows must come from the table just set, and both must be in place before the grid is
  // refreshed.
  owner.Model->SetRows(ResultRowItem::ItemsOf(table.Rows));
  owner.Screen->RefreshGrid(false, false);
}

}  // namespace QuarnLib
