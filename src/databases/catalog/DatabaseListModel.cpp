/*
 * Connects a database list to the shared query, table data and query studio helpers, and keeps no
 * state of its own. Load hands the model to NodeQuery, whose answer later fills the rows that
 * search, tiles and the row commands work on. Tiles and row images take the grid versions only
 * while the model's screen is a grid; otherwise the base list's versions apply.
 */
#include "databases/catalog/DatabaseListModel.h"

#include <nlohmann/json.hpp>

#include "databases/catalog/NodeQuery.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/NodeDescriptor.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "records/TileItem.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/screens/GridScreenController.h"
#include "tools/TableDataExtensions.h"
#include "tools/studio/QueryStudioActions.h"

namespace QuarnLib {

void DatabaseListModel::Load(const std::shared_ptr<ChildParameter>& parent) { NodeQuery::Run(*this, parent); }

bool DatabaseListModel::Match(const ObjectPtr& item, const std::string& filter) {
  // Numbers and dates are searched by their text too: an id typed into the
  // search finds its row.
  if (!std::dynamic_pointer_cast<ResultRowItem>(item)) return BaseListModel::Match(item, filter);
  return TableDataExtensions::RowMatches(item, filter);
}

namespace {

// The node items and row images are a grid's; a model on another screen keeps the plain ones.
bool OnGrid(const BaseListModel& model) {
  // A model without a screen counts as not on a grid, because the cast of a null pointer gives
  // null.
  return std::dynamic_pointer_cast<GridScreenController>(model.Screen()) != nullptr;
}

}  // namespace

std::shared_ptr<TileItem> DatabaseListModel::GetTileItem(int index) {
  if (!OnGrid(*this)) return BaseListModel::GetTileItem(index);
  // The helper may give no tile for an index; the base model's tile then stands in.
  if (auto tile = TableDataExtensions::GetResultRowItem(*this, index)) return tile;
  return BaseListModel::GetTileItem(index);
}

std::optional<std::string> DatabaseListModel::DefaultRowImageName() {
  if (!OnGrid(*this)) return BaseListModel::DefaultRowImageName();
  return TableDataExtensions::GetRowImageName(*this);
}

// The index is not used: the child to open depends only on the screen's node. The tests run from
// the outside in, so a missing screen, a missing node, or an absent or empty child name ends the
// call with nothing opened.
void DatabaseListModel::OnRowSelected(int) {
  auto screen = Screen();
  if (screen && screen->Node && screen->Node->ChildNodeName && !screen->Node->ChildNodeName->empty())
    screen->OpenChildNode(false);
}

void DatabaseListModel::OnCode20() { TableDataExtensions::ExportRows(*this); }

void DatabaseListModel::OnCode9() { TableDataExtensions::MailPageAsCsv(*this); }

void DatabaseListModel::OnCode5() { QueryStudioActions::OpenStudio(*this); }

void DatabaseListModel::OnCode19() { TableDataExtensions::FocusSearch(*this); }

void DatabaseListModel::OnCode41(const ObjectPtr&) { TableDataExtensions::SwitchLayout(*this); }

void DatabaseListModel::OnCode18() { TableDataExtensions::ShowSelectedRow(*this); }

}  // namespace QuarnLib
