/*
 * Sends load, refresh and row order down one of two paths, chosen by whether the screen's node
 * pages: TableDataExtensions for a paging node, the base list's full load for any other.
 */
#include "databases/catalog/PagedDatabaseListModel.h"

#include "records/NodeDescriptor.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/screens/BaseScreenController.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/KeyOrder.h"

namespace QuarnLib {

bool PagedDatabaseListModel::Pages() const {
  // Without a screen or a node the answer is false, so loading falls back to every row.
  auto screen = Screen();
  return screen && screen->Node && NodeFactory::Pages(*screen->Node);
}

void PagedDatabaseListModel::Load(const std::shared_ptr<ChildParameter>& parent) {
  if (Pages())
    TableDataExtensions::MovePage(*this, TableDataExtensions::FirstPage);
  else
    DatabaseListModel::Load(parent);
}

void PagedDatabaseListModel::OnCode4() {
  auto screen = Screen();
  if (!screen) return;
  if (!Pages()) return Load(screen->Parent);
  ReloadPageShown();
}

// An empty order means no key sort is asked for.
std::vector<SortCondition> PagedDatabaseListModel::PageOrder(const QuarnLib::ResultTable& shown) {
  if (!Pages()) return {};
  return KeyOrder::Of(*this, shown);
}

void PagedDatabaseListModel::OnCode7(const ObjectPtr& sender) { TableDataExtensions::ShowOwnerMenu(*this, sender); }

}  // namespace QuarnLib
