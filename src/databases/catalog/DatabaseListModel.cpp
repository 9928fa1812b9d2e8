#include "databases/catalog/DatabaseListModel.h"

#include <nlohmann/json.hpp>

#include "databases/catalog/NodeQuery.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/NodeDescriptor.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "records/TileItem.h"
#include "shell/screens/BaseScreenController.h"
#include "tools/TableDataExtensions.h"

namespace QuarnLib {

void DatabaseListModel::Load(const std::shared_ptr<ChildParameter>& parent) { NodeQuery::Run(*this, parent); }

bool DatabaseListModel::Match(const ObjectPtr& item, const std::string& filter) {
  // Numbers and dates are searched by their text too: an id typed into the
  // search finds its row.
  if (!std::dynamic_pointer_cast<ResultRow>(item)) return BaseListModel::Match(item, filter);
  return TableDataExtensions::RowMatches(item, filter);
}

std::shared_ptr<TileItem> DatabaseListModel::GetTileItem(int index) {
  auto item = GetItem(index);
  auto row = std::dynamic_pointer_cast<ResultRow>(item);
  if (!row) return BaseListModel::GetTileItem(index);
  std::optional<std::string> title;
  auto screen = Screen();
  auto node = screen ? std::dynamic_pointer_cast<DatabaseNodeDescriptor>(screen->Node) : nullptr;
  if (node && node->ParameterNames && !node->ParameterNames->empty() && ResultTable)
    if (const Platform::Value* value = ResultTable->GetValue(*row, node->ParameterNames->front()))
      title = value->is_null() ? std::string() : value->is_string() ? value->get<std::string>() : value->dump();
  return std::make_shared<TileItem>(title, DefaultRowImageName(), item);
}

void DatabaseListModel::OnRowSelected(int) {
  auto screen = Screen();
  if (screen && screen->Node && screen->Node->ChildNodeName && !screen->Node->ChildNodeName->empty())
    screen->OpenChildNode(false);
}

void DatabaseListModel::OnCode20() { TableDataExtensions::ExportRows(*this); }

void DatabaseListModel::OnCode9() { TableDataExtensions::MailPageAsCsv(*this); }

}  // namespace QuarnLib
