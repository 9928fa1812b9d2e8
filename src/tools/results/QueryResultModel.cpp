/*
 * Shows the first table of a query answer that another model has already fetched; this model sends
 * no query itself. Load picks the answer from the opener and sets table and rows, which the tiles,
 * menu, export and charts then use. NewChart opens a chart definition in a detail form, and saving
 * that form comes back to SaveItem, which stores the definition before drawing it over the same
 * table. OnCheckCompleted handles a separate yes-or-no answer that decides whether the child node
 * opens.
 */
#include "tools/results/QueryResultModel.h"

#include "model/Constants.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "records/ChildParameter.h"
#include "records/NodeDescriptor.h"
#include "records/ResultRow.h"
#include "records/TileItem.h"
#include "model/store/ChartDefinition.h"
#include "model/store/LocalStore.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "shell/forms/DetailScreenController.h"
#include "shell/grid/ValueText.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "tools/TableDataExtensions.h"
#include "tools/charts/ChartDataBuilder.h"
#include "tools/results/QueryResultMenu.h"
#include "tools/settings/SettingsTexts.h"

namespace QuarnLib {

void QueryResultModel::Load(const std::shared_ptr<ChildParameter>& parent) {
  // Kept once loaded: the studio running again does not change this grid.
  if (DataObject) return;
  ObjectPtr answer;
  // The opener is held weakly; if it is gone or is no list model, the answer stays null and the
  // grid is empty.
  auto opener = parent ? std::dynamic_pointer_cast<BaseListModel>(parent->Data.lock()) : nullptr;
  if (opener) {
    // The studio keeps its answer as its own data, while other openers leave it in LastAnswer.
    const bool fromStudio = parent->Node && parent->Node->Name == NodeNames::QueryStudioNode;
    answer = fromStudio ? opener->DataObject : opener->LastAnswer;
  }
  auto query = std::dynamic_pointer_cast<BridgeQueryResponse>(answer);
  // An answer of another type becomes null here, and a later Load then tries again. A query answer
  // without tables is kept, with no rows, and is not loaded again.
  DataObject = query;
  std::vector<ObjectPtr> rows;
  if (query && !query->Tables.empty()) {
    // Shared with the answer, so the table chooser knows the one shown.
    ResultTable = std::shared_ptr<QuarnLib::ResultTable>(query, &query->Tables.front());
    rows = ResultRowItem::ItemsOf(ResultTable->Rows);
  }
  SetRows(std::move(rows));
}

// Without a row, a table or columns there is no tile.
std::shared_ptr<TileItem> QueryResultModel::GetTileItem(int index) {
  auto row = GetItem(index);
  if (!row || !ResultTable || ResultTable->Columns.empty()) return nullptr;
  std::string title;
  for (const auto& value : GetColumnValues(index, ResultTable->Columns)) {
    // The separator is written only once the title has text. The cell texts "7", "" and "Oslo"
    // give two separators, one on each side of the empty cell, while "" followed by "Oslo" gives
    // just "Oslo".
    if (!title.empty()) title += TileCellSeparator;
    title += ValueText(value).value_or("");
  }
  auto screen = Screen();
  return std::make_shared<TileItem>(title, screen && screen->Node ? screen->Node->ImageName : std::nullopt, row);
}

void QueryResultModel::OnCode7(const ObjectPtr& sender) { TableDataExtensions::ShowGridMenu(*this, sender); }

void QueryResultModel::OnCode41(const ObjectPtr&) { TableDataExtensions::SwitchLayout(*this); }

void QueryResultModel::OnAdd() { NewChart(); }

void QueryResultModel::NewChart() {
  auto screen = TableDataExtensions::GridScreen(*this);
  if (!screen) return;
  // Kept with the charts of the table the query was opened from (none when
  // no table is chosen above), so that table's chart list offers it later.
  auto chart = std::make_shared<ChartDefinition>();
  // Key and table name must be set before the form opens, because SaveItem stores the definition
  // as it receives it.
  chart->Key = screen->GetDatabaseKind();
  chart->TableName = TableDataExtensions::TableName(*this);
  screen->ShowDetail(chart, true);
}

void QueryResultModel::ShowMenu(const ObjectPtr& sender) {
  if (auto screen = TableDataExtensions::GridScreen(*this)) QueryResultMenu::Create(screen)->ShowPopupMenuAt(sender);
}

void QueryResultModel::OnCode20() { TableDataExtensions::ExportRows(*this); }

// The order matters: the definition is stored first, so if storing throws, the form still counts
// as edited and no chart is drawn.
bool QueryResultModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& form) {
  auto definition = Platform::CheckedCast<ChartDefinition>(item);
  if (!definition) throw Platform::ArgumentError("a chart needs a chart definition");
  // Stored once, then updated: saving again never makes a second one.
  if (definition->Id == 0)
    LocalStore::InsertChart(*definition);
  else
    LocalStore::UpdateChart(*definition);
  // Only a detail form has the edit mark; with another form, or none, the chart is still built.
  if (auto detail = std::dynamic_pointer_cast<DetailScreenController>(form)) detail->HasEdits = false;
  ChartDataBuilder::BuildChart(ResultTable, *definition, TableDataExtensions::GridScreen(*this));
  // The form stays open under the chart, holding nothing unsaved.
  return false;
}

// Yes needs a successful answer whose first data element is a string equal to TrueText. A JSON
// boolean true is not a string, so it counts as a failed check, as do an empty list and a missing
// answer.
void QueryResultModel::OnCheckCompleted(const ExecutionResult& result) {
  const auto& answer = result.InvokeAnswer;
  const bool yes = answer && answer->Success && answer->Data && !answer->Data->empty() &&
                   answer->Data->front().is_string() && answer->Data->front().get<std::string>() == TrueText;
  auto screen = Screen();
  if (yes && screen)
    screen->OpenChildNode(false);
  else
    AlertHelper::ShowMessage(SettingsTexts::ResultCheckFailedText(), false);
}

// The factory creates an empty model; its table and rows come only with Load.
void QueryResultModel::Register(Platform::TypeRegistry& registry) {
  registry.Register<QueryResultModel>(TypeName, BaseListModel::TypeName).WithFactory([] {
    return std::make_shared<QueryResultModel>();
  });
}

}  // namespace QuarnLib
