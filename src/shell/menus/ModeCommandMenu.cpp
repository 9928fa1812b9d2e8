/*
 * Builds six entries that close the menu and then act on the owner's table rows: four move the
 * page and two open a condition list. They share one lookup, which turns the weakly held model
 * into a TableModeTarget only when an entry runs.
 */
#include "shell/menus/ModeCommandMenu.h"

#include "model/validation/MessageTexts.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/GridScreenController.h"
#include "shell/nodes/TableModeTarget.h"

namespace QuarnLib {

void ModeCommandMenu::AddEntries() {
  // The table-data model, reached through the owner as a grid screen; none
  // when there is none (the entries then fail when they run).
  std::weak_ptr<BaseListModel> model;
  // Taken once, while the menu is built: a model the grid receives later is not the one these
  // entries use.
  if (auto grid = std::dynamic_pointer_cast<GridScreenController>(Owner())) model = grid->Data;
  // An expired model and a model of another type both cast to null, so both end in InvalidCast.
  auto target = [model]() {
    auto table = std::dynamic_pointer_cast<TableModeTarget>(model.lock());
    if (!table) throw Platform::InvalidCast("The table menu belongs to a table's rows");
    return table;
  };
  auto page = [target](int move) { return [target, move](MenuItem&) { target()->MovePage(move); }; };
  auto list = [target](int which) { return [target, which](MenuItem&) { target()->OpenConditionList(which); }; };
  // The move codes do not follow the order of the entries: first is 0, previous 3, next 2 and last
  // 1.
  AddClosingMenuItem(Title(MessageTexts::FirstPageTitle()), ModeCommandIcon1, page(PageMoves[0]));
  AddClosingMenuItem(Title(MessageTexts::PreviousPageTitle()), ModeCommandIcon2, page(PageMoves[1]));
  AddClosingMenuItem(Title(MessageTexts::NextPageTitle()), ModeCommandIcon3, page(PageMoves[2]));
  AddClosingMenuItem(Title(MessageTexts::LastPageTitle()), ModeCommandIcon4, page(PageMoves[3]));
  AddClosingMenuItem(Title(MessageTexts::FiltersTitle()), ModeCommandIcon5, list(ConditionLists[0]));
  AddClosingMenuItem(Title(MessageTexts::SortOrderTitle()), ModeCommandIcon6, list(ConditionLists[1]));
}

}  // namespace QuarnLib
