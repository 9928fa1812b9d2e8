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
#include "toolkit/Utf8Text.h"
#include "tools/TableDataExtensions.h"
#include "tools/charts/ChartDataBuilder.h"
#include "tools/charts/ChartTexts.h"

namespace QuarnLib {

namespace {

constexpr int32_t EmptyListWidth = 25;

int CodePoints(const std::optional<std::string>& text) {
  return text ? static_cast<int>(Toolkit::Utf8Text::CodePoints(*text)) : 0;
}

}  // namespace

std::optional<std::string> ChartListModel::TableName() { return TableDataExtensions::TableName(*this); }

std::shared_ptr<BaseListModel> ChartListModel::ParentModel() const {
  auto screen = Screen();
  if (!screen || !screen->Parent) return nullptr;
  return std::dynamic_pointer_cast<BaseListModel>(screen->Parent->Data.lock());
}

std::vector<std::string> ChartListModel::ColumnTitles() {
  return {ChartTexts::Get("NameLabel"), ChartTexts::Get("TypeLabel")};
}

std::vector<std::string> ChartListModel::ColumnKeys() { return {"Name", "ChartType"}; }

std::vector<int32_t> ChartListModel::ColumnWidths() {
  if (Count() == 0) return {EmptyListWidth, EmptyListWidth};
  int name = 0, type = 0;
  for (int i = 0; i < Count(); ++i)
    if (auto chart = std::dynamic_pointer_cast<ChartDefinition>(GetItem(i))) {
      name = std::max(name, CodePoints(chart->Name));
      type = std::max(type, CodePoints(chart->ChartType));
    }
  return {name + 1, type + 1};
}

void ChartListModel::Load(const std::shared_ptr<ChildParameter>&) {
  auto screen = Screen();
  std::vector<ObjectPtr> rows;
  if (screen)
    for (auto& chart : LocalStore::GetCharts(screen->GetDatabaseKind(), TableName())) rows.push_back(chart);
  SetRows(std::move(rows));
}

bool ChartListModel::Match(const ObjectPtr& item, const std::string& filter) {
  auto chart = std::dynamic_pointer_cast<ChartDefinition>(item);
  return chart && ContainsIgnoringCase(chart->Name.value_or(""), filter);
}

void ChartListModel::OnAdd() {
  auto screen = TableDataExtensions::GridScreen(*this);
  if (!screen) return;
  auto chart = std::make_shared<ChartDefinition>();
  chart->Key = screen->GetDatabaseKind();
  chart->TableName = TableName();
  screen->ShowDetail(chart, false);
}

bool ChartListModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) {
  auto chart = Platform::CheckedCast<ChartDefinition>(item);
  auto screen = Screen();
  const int32_t code = screen ? screen->ActionCode : 0;
  if (code == ActionCode::Add) LocalStore::InsertChart(*chart);
  if (code == ActionCode::Edit) LocalStore::UpdateChart(*chart);
  return true;
}

bool ChartListModel::DeleteItem() {
  auto screen = Screen();
  if (!screen) return true;
  if (auto chart = std::dynamic_pointer_cast<ChartDefinition>(GetItem(screen->SelectedIndex)))
    LocalStore::DeleteChart(*chart);
  return true;
}

void ChartListModel::OnCode3() {
  if (CanDelete()) TableDataExtensions::ConfirmDeleteRow(*this);
}

void ChartListModel::OnCode4() {
  if (auto screen = TableDataExtensions::GridScreen(*this)) screen->ReloadData();
}

void ChartListModel::OnCode19() { TableDataExtensions::ResetGrid(*this); }

void ChartListModel::OnCode20() { TableDataExtensions::ExportRows(*this); }

std::shared_ptr<TileItem> ChartListModel::GetTileItem(int index) {
  auto chart = std::dynamic_pointer_cast<ChartDefinition>(GetItem(index));
  if (!chart) return nullptr;
  return std::make_shared<TileItem>(chart->Name, ChartRowNode, chart);
}

void ChartListModel::OpenItem(int index) {
  auto chart = std::dynamic_pointer_cast<ChartDefinition>(GetItem(index));
  if (!chart) return;
  auto parent = ParentModel();
  ChartDataBuilder::BuildChart(parent ? parent->ResultTable : nullptr, *chart, Screen());
}

}  // namespace QuarnLib
