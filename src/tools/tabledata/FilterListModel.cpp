/*
 * Shows the table's filter conditions as a grid and as tiles, and saves what the filter form
 * returns. The base class reads and changes the table's own list; this class adds the four
 * columns, the search and the display text. A saved condition gets its column and text before it
 * is stored, because storing reloads the rows and rebuilds the table's grid.
 */
#include "tools/tabledata/FilterListModel.h"

#include <algorithm>

#include "records/ResultTable.h"
#include "records/TileItem.h"
#include "model/validation/TextCompare.h"
#include "platform/TypeRegistry.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/ShellImages.h"
#include "shell/theme/TextTable.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/ConditionColumns.h"
#include "tools/tabledata/TableDataTexts.h"

namespace QuarnLib {

namespace {

// The four edited members, in column order.
const std::optional<std::string>* Member(const FilterCondition& condition, int index) {
  // The order must match ColumnTitles and ColumnKeys, or widths go to the wrong columns. The index
  // must be 0 to 3. The returned pointer leads into the condition and is valid as long as that
  // lives.
  const std::optional<std::string>* members[] = {&condition.Joiner, &condition.ColumnName, &condition.Operator,
                                                 &condition.Value};
  return members[index];
}

}  // namespace

std::vector<std::string> FilterListModel::ColumnTitles() {
  return {TableDataTexts::JoinerTitle(), TableDataTexts::ColumnTitle(), TableDataTexts::OperatorTitle(),
          TableDataTexts::ValueTitle()};
}

void FilterListModel::OnCode32() {
  // The table is fetched before the list closes, since it is found through the list's screen. The
  // shared pointer keeps it alive for opening the sort list.
  auto table = TableModel();
  CloseList();
  TableDataExtensions::OpenConditionList(*table, TableDataExtensions::SortList);
}

std::vector<std::string> FilterListModel::ColumnKeys() { return {"Joiner", "ColumnName", "Operator", "Value"}; }

std::vector<int32_t> FilterListModel::ColumnWidths() {
  const auto& rows = Rows();
  if (!rows || rows->empty()) return {std::begin(EmptyWidths), std::end(EmptyWidths)};
  std::vector<int32_t> widths(4, 0);
  for (const auto& row : *rows)
    if (auto condition = std::dynamic_pointer_cast<FilterCondition>(row))
      for (int i = 0; i < 4; ++i)
        widths[i] = std::max(widths[i], ConditionColumns::Length(Member(*condition, i)->value_or("")));
  // One spare character per column: a longest name of 10 characters gives width 11, and a column
  // with no text gives 1.
  for (auto& width : widths) ++width;
  return widths;
}

bool FilterListModel::Match(const ObjectPtr& item, const std::string& filter) {
  auto condition = std::dynamic_pointer_cast<FilterCondition>(item);
  if (!condition) return false;
  for (const auto* text : {&condition->Joiner, &condition->ColumnName, &condition->Value, &condition->Operator})
    if (ContainsIgnoringCase(text->value_or(""), filter)) return true;
  return false;
}

std::shared_ptr<TileItem> FilterListModel::GetTileItem(int index) {
  // A row that isn't a filter condition gives a tile without text or item.
  auto condition = std::dynamic_pointer_cast<FilterCondition>(GetItem(index));
  return std::make_shared<TileItem>(condition ? condition->Text : std::nullopt, ShellImages::FilterImage, condition);
}

void FilterListModel::OnAdd() { ListScreen()->ShowDetail(std::make_shared<FilterCondition>(), false); }

bool FilterListModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) {
  auto condition = Platform::CheckedCast<FilterCondition>(item);
  // The column is looked up again on each save, so an edit that picks another caption doesn't keep
  // the old column. It is null when no column has that caption.
  condition->Column = ConditionColumns::Find(*TableModel(), condition->ColumnName);
  const std::string separator = TextTable::TitleSeparator();
  condition->Text = condition->Joiner.value_or("") + separator + condition->ColumnName.value_or("") + separator +
                    condition->Operator.value_or("") + separator + condition->Value.value_or("");
  // Action code 1 appends and 2 replaces the selected condition; with another code the list is
  // just reloaded and applied.
  return StoreCondition(condition, ListScreen()->ActionCode);
}

void FilterListModel::Register(Platform::TypeRegistry& registry) {
  registry.Register<FilterListModel>(TypeName, BaseListModel::TypeName).WithFactory([] {
    return std::make_shared<FilterListModel>();
  });
}

}  // namespace QuarnLib
