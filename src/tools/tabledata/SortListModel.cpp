/*
 * Shows a table's sort conditions as columns or tiles and takes new or edited ones from the form.
 * Titles, keys and widths are parallel lists, so an entry added to one needs its partner at the
 * same place in the others. An added condition goes to the form first and reaches the list through
 * SaveItem, which ties the chosen caption to a column before storing it.
 */
#include "tools/tabledata/SortListModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "records/TileItem.h"
#include "model/validation/TextCompare.h"
#include "platform/TypeRegistry.h"
#include "shell/app/AppUtil.h"
#include "shell/grid/BoolColumnFormatter.h"
#include "shell/grid/TileAdapter.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/ShellImages.h"
#include "shell/theme/TextTable.h"
#include "tools/tabledata/ConditionColumns.h"
#include "tools/tabledata/TableDataTexts.h"

namespace QuarnLib {

namespace {

std::string DirectionTitle(bool ascending) {
  return ascending ? TableDataTexts::AscendingTitle() : TableDataTexts::DescendingTitle();
}

}  // namespace

std::vector<std::string> SortListModel::ColumnTitles() {
  return {TableDataTexts::ColumnTitle(), TableDataTexts::AscendingTitle()};
}

std::vector<std::string> SortListModel::ColumnKeys() { return {"ColumnName", "DirectionFlag"}; }

// The column part follows the longest name plus one, so a longest length of 12 gives 13 and 10.
// Without rows there is nothing to measure and the fixed width stands in.
std::vector<int32_t> SortListModel::ColumnWidths() {
  const auto& rows = Rows();
  if (!rows || rows->empty()) return {EmptyColumnWidth, DirectionWidth};
  int32_t longest = 0;
  for (const auto& row : *rows)
    if (auto condition = std::dynamic_pointer_cast<SortCondition>(row))
      longest = std::max(longest, ConditionColumns::Length(condition->ColumnName.value_or("")));
  return {longest + 1, DirectionWidth};
}

ColumnFormatterMap SortListModel::ColumnFormatters() {
  ColumnFormatterMap formatters = BaseListModel::ColumnFormatters();
  formatters["DirectionFlag"] = BoolColumnFormatter();
  return formatters;
}

bool SortListModel::Match(const ObjectPtr& item, const std::string& filter) {
  auto condition = std::dynamic_pointer_cast<SortCondition>(item);
  if (!condition) return false;
  if (ContainsIgnoringCase(condition->ColumnName.value_or(""), filter)) return true;
  auto screen = ListScreen();
  // The direction is matched against the text the user sees, which depends on the adapter in use.
  // Without a screen the yes or no text is used.
  const bool tiles = screen && std::dynamic_pointer_cast<TileAdapter>(screen->Adapter);
  const std::string direction =
      tiles ? DirectionTitle(condition->DirectionFlag) : AppUtil::ToYesNoText(Platform::Value(condition->DirectionFlag));
  return ContainsIgnoringCase(direction, filter);
}

std::shared_ptr<TileItem> SortListModel::GetTileItem(int index) {
  auto condition = std::dynamic_pointer_cast<SortCondition>(GetItem(index));
  std::string title;
  // An item that is no SortCondition still gets a tile, with an empty title.
  if (condition)
    title = condition->ColumnName.value_or("") + TextTable::TitleSeparator() + DirectionTitle(condition->DirectionFlag);
  return std::make_shared<TileItem>(title, ShellImages::SortImage, condition);
}

void SortListModel::OnAdd() {
  auto condition = std::make_shared<SortCondition>();
  // Set before the form opens, so that its switch starts at ascending.
  condition->DirectionFlag = true;
  ListScreen()->ShowDetail(condition, false);
}

bool SortListModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) {
  auto condition = Platform::CheckedCast<SortCondition>(item);
  // The form fills in only the name, so the column is looked up again on every save; an edit that
  // picks another name would otherwise keep the earlier column.
  condition->Column = ConditionColumns::Find(*TableModel(), condition->ColumnName);
  return StoreCondition(condition, ListScreen()->ActionCode);
}

void SortListModel::Register(Platform::TypeRegistry& registry) {
  registry.Register<SortListModel>(TypeName, BaseListModel::TypeName).WithFactory([] {
    return std::make_shared<SortListModel>();
  });
}

}  // namespace QuarnLib
