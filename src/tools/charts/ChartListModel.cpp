/*
 * Lists the chart definitions stored for one table and opens the chosen one as a chart. Load asks
 * the store for the screen's database kind and the table name, and the row methods then work by
 * index on what it set. OnAdd puts the same two values on a new definition, which ties it to this
 * list. The data of an opened chart comes from the parent screen's list, not from the store.
 */
#include "tools/charts/ChartListModel.h"

#include <algorithm>

#include "records/ChildParameter.h"
#include "records/TileItem.h"
#include "model/store/ChartDefinition.h"
#include "model/store/LocalStore.h"
#include "model/validation/TextCompare.h"
#include "platform/Errors.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/TextTable.h"
#include "toolkit/Utf8Text.h"
#include "tools/TableDataExtensions.h"
#include "tools/charts/ChartDataBuilder.h"
#include "tools/charts/ChartTexts.h"

namespace QuarnLib {

namespace {

constexpr int32_t EmptyListWidth = 25;

}  // namespace

ChartListModel::ChartListModel()
    : StoredRecordListModel({&LocalStore::InsertChart, &LocalStore::UpdateChart, &LocalStore::DeleteChart}) {}

std::optional<std::string> ChartListModel::TableName() { return TableDataExtensions::TableName(*this); }

std::shared_ptr<BaseListModel> ChartListModel::ParentModel() const {
  // The result is null without a screen, without a parent, when the parent's data is gone, or when
  // that data is not a list model, so callers have to check it.
  auto screen = Screen();
  if (!screen || !screen->Parent) return nullptr;
  return std::dynamic_pointer_cast<BaseListModel>(screen->Parent->Data.lock());
}

std::vector<std::string> ChartListModel::ColumnTitles() {
  return {ChartTexts::Get("NameLabel"), ChartTexts::Get("TypeLabel")};
}

std::vector<std::string> ChartListModel::ColumnKeys() { return {"Name", "ChartType"}; }

std::vector<int32_t> ChartListModel::ColumnWidths() {
  // With no rows there is no text to measure, so both columns get the fixed width. Otherwise each
  // is one wider than its longest value: 12 gives 13.
  if (Count() == 0) return {EmptyListWidth, EmptyListWidth};
  return {Longest(&ChartDefinition::Name) + 1, Longest(&ChartDefinition::ChartType) + 1};
}

void ChartListModel::Load(const std::shared_ptr<ChildParameter>&) {
  auto screen = Screen();
  std::vector<ObjectPtr> rows;
  // Without a screen there is no database kind to ask for; the rows stay empty and SetRows still
  // replaces the old ones.
  if (screen)
    for (auto& chart : LocalStore::GetCharts(screen->GetDatabaseKind(), TableName())) rows.push_back(chart);
  SetRows(std::move(rows));
}

bool ChartListModel::Match(const ObjectPtr& item, const std::string& filter) {
  return TextContains(item, &ChartDefinition::Name, filter);
}

void ChartListModel::OnAdd() {
  auto screen = TableDataExtensions::GridScreen(*this);
  if (!screen) return;
  auto chart = std::make_shared<ChartDefinition>();
  chart->Key = screen->GetDatabaseKind();
  chart->TableName = TableName();
  screen->ShowDetail(chart, false);
}

void ChartListModel::OnCode20() { TableDataExtensions::ExportRows(*this); }

std::shared_ptr<TileItem> ChartListModel::GetTileItem(int index) {
  return TileOf(index, &ChartDefinition::Name, ChartRowNode);
}

void ChartListModel::OpenItem(int index) {
  auto chart = RecordAt(index);
  if (!chart) return;
  auto parent = ParentModel();
  // The parent's table is read at the moment of opening, so the chart follows the rows held then;
  // without a parent a null table is passed on.
  ChartDataBuilder::BuildChart(parent ? parent->ResultTable : nullptr, *chart, Screen());
}

std::string ChartListModel::DeleteNoun() const { return TextTable::DeleteChartNoun(); }

}  // namespace QuarnLib
