#include "tools/TableDataExtensions.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/ExecutionSteps.h"
#include "model/protocol/RequestExecutor.h"
#include "records/ChildParameter.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/ResultTable.h"
#include "records/TablePage.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/TextCompare.h"
#include "platform/Errors.h"
#include "platform/Record.h"
#include "platform/SearchBar.h"
#include "platform/TypeRegistry.h"
#include "shell/grid/GridAdapter.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"
#include "tools/tabledata/QueryOptions.h"
#include "tools/tabledata/TableDataTexts.h"
#include "tools/tabledata/TablePaging.h"

namespace QuarnLib {

namespace {

// A node whose rows come from a bridge query reloads them itself once its
// row statement ran.
bool QueriesTheBridge(const GridScreenController& screen) {
  auto node = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(screen.Node);
  return node && node->CommandText2 && !node->CommandText2->empty();
}

std::shared_ptr<DatabaseNodeDescriptor> DatabaseNode(const GridScreenController& screen) {
  auto node = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(screen.Node);
  if (!node) throw Platform::InvalidCast("The grid's node is no database node");
  return node;
}

// The count is never below 0 and the number lies in 1..count (1 for an
// empty result), so the pager and the page moves count without overflow.
void ClampPageNumbers(ResultTable& page) {
  page.PageCount = std::max(page.PageCount, 0);
  page.PageNumber = std::clamp(page.PageNumber, 1, std::max(page.PageCount, 1));
}

int AdapterPageSize(const GridScreenController& screen) { return screen.Adapter ? screen.Adapter->PageSize() : -1; }

// The conditions travel by value: the page request is a snapshot of the lists.
template <class Condition>
std::vector<Condition> Copies(const std::vector<std::shared_ptr<Condition>>& list) {
  std::vector<Condition> copies;
  for (const auto& condition : list)
    if (condition) copies.push_back(*condition);
  return copies;
}

// The order a table pages in while the user set no sort order.
std::vector<SortCondition> OwnOrder(BaseListModel& model, const ResultTable& shown) {
  auto* paging = dynamic_cast<TablePaging*>(&model);
  return paging ? paging->PageOrder(shown) : std::vector<SortCondition>{};
}

}  // namespace

std::shared_ptr<GridScreenController> TableDataExtensions::GridScreen(const BaseListModel& model) {
  auto screen = model.Screen();
  if (!screen) return nullptr;
  auto grid = std::dynamic_pointer_cast<GridScreenController>(screen);
  if (!grid) throw Platform::InvalidCast("The list's screen is no grid screen");
  return grid;
}

std::shared_ptr<GridScreenController> TableDataExtensions::RequireGridScreen(const BaseListModel& model) {
  auto grid = GridScreen(model);
  if (!grid) throw Platform::ObjectDisposed("The list's screen is gone");
  return grid;
}

int TableDataExtensions::GetPageCount(const BaseListModel& model) {
  return model.ResultTable ? model.ResultTable->PageCount : 0;
}

std::string TableDataExtensions::GetPageTitle(const BaseListModel& model, int index) {
  return TableDataTexts::PageTitle(index + 1, GetPageCount(model));
}

void TableDataExtensions::OnPageSelected(BaseListModel& model, int index) {
  RequireGridScreen(model)->SelectedIndex = -1;
  LoadPage(model, index + 1);
}

bool TableDataExtensions::MovePage(BaseListModel& model, int move) {
  auto screen = RequireGridScreen(model);
  const int current = model.ResultTable ? model.ResultTable->PageNumber : -1;
  const int count = model.ResultTable ? model.ResultTable->PageCount : 0;
  int target = current;
  switch (move) {
    case FirstPage: target = 1; break;
    case LastPage: target = count; break;
    // Compared, not added: the current page may be the largest int.
    case NextPage: if (current < count) target = current + 1; break;
    case PreviousPage: if (current > 1) target = current - 1; break;
    default: break;
  }
  if (target == current && !model.ReloadRequested && !screen->LoadFlag) return false;
  LoadPage(model, target);
  model.ReloadRequested = false;
  return true;
}

namespace {

// Cells of a page from which holding it beside the next would cost more
// than the next page's own reading (about 16 MB and up).
constexpr std::size_t LargePageCells = 1000000;

// A large page shown goes before the next is asked for, so that a page move
// or Refresh never holds two of them: what the next request needs of it (the
// table's name, columns and page numbers, the answer's Id) is kept. A small
// page stays on screen until the next one comes (and stays when it fails).
void ReleaseShownPage(BaseListModel& model, GridScreenController& screen) {
  const ResultTable* shown = model.ResultTable.get();
  if (!shown || shown->Rows.size() * std::max<std::size_t>(1, shown->Columns.size()) < LargePageCells) return;
  auto kept = std::make_shared<ResultTable>();
  kept->Name = shown->Name;
  kept->PageNumber = shown->PageNumber;
  kept->PageCount = shown->PageCount;
  kept->Columns = shown->Columns;
  model.ResultTable = std::move(kept);
  if (auto answer = model.TypedDataObject()) {
    auto kept = std::make_shared<BridgeQueryResponse>();
    kept->Success = answer->Success;
    kept->Message = answer->Message;
    kept->Id = answer->Id;
    model.DataObject = std::move(kept);
  }
  if (!model.Rows() || model.Rows()->empty()) return;
  model.SetRows(std::vector<ObjectPtr>{});
  screen.ReloadGrid();
}

}  // namespace

void TableDataExtensions::LoadPage(BaseListModel& model, int pageNumber, PageAsk ask) {
  auto screen = RequireGridScreen(model);
  const int pageSize = AdapterPageSize(*screen);
  Platform::Value options = Platform::Value::object();
  if (model.ResultTable) {
    TablePage page;
    page.Name = model.ResultTable->Name;
    page.PageNumber = pageNumber;
    page.PageSize = pageSize;
    page.Filters = Copies(model.FilterConditions);
    page.Sorts = Copies(model.SortConditions);
    if (page.Sorts.empty()) page.Sorts = OwnOrder(model, *model.ResultTable);
    options[QueryOptions::PageRequests] = Platform::Value::array({Platform::ToJson(page)});
  }
  options[QueryOptions::PageSize] = pageSize;
  auto answer = model.TypedDataObject();
  const bool sameResult = ask == PageAsk::InKeyOrder || (!screen->LoadFlag && !model.ReloadRequested);
  if (answer && answer->Id && sameResult) options[QueryOptions::AnswerId] = *answer->Id;
  screen->SelectedIndex = -1;
  answer.reset();
  ReleaseShownPage(model, *screen);
  RunNodeQuery(model, options, ask);
}


void TableDataExtensions::RunNodeQuery(BaseListModel& model, const Platform::Value& options, PageAsk ask) {
  auto screen = RequireGridScreen(model);
  auto node = DatabaseNode(*screen);
  if (!node->CommandText2 || node->CommandText2->empty()) return;
  auto command = BridgeCommand::CreateTokenQueryCommand(node->CommandText1.value_or(""), *node->CommandText2,
                                                        GetNodeParameters(model), options, false);
  // The answer may come after the screen went: the model is held weakly.
  std::weak_ptr<BaseListModel> weak = std::static_pointer_cast<BaseListModel>(model.shared_from_this());
  command->SetCallbacks(std::static_pointer_cast<CommandObserver>(screen), [weak, ask](const ExecutionResult& result) {
    if (auto target = weak.lock()) OnPageLoaded(*target, result, ask);
  });
  RequestExecutor::Execute(command);
}

std::vector<Platform::Value> TableDataExtensions::GetNodeParameters(BaseListModel& model) {
  auto node = DatabaseNode(*RequireGridScreen(model));
  if (!node->CommandText3 || node->CommandText3->empty()) return GetParametersFromMap(model, node->ParameterMap);
  auto& registry = Platform::TypeRegistry::App();
  if (!registry.HasMethod(model, *node->CommandText3)) return {};
  Platform::Value result = registry.Invoke(model, *node->CommandText3, {});
  if (!result.is_array()) return {};
  return std::vector<Platform::Value>(result.begin(), result.end());
}

std::vector<Platform::Value> TableDataExtensions::GetParametersFromMap(BaseListModel& model,
                                                                       const NodeParameterMap& map) {
  auto screen = RequireGridScreen(model);
  std::vector<Platform::Value> values;
  for (const auto& [parameter, nodeName] : map) {
    if (parameter == BridgeProtocol::PassThroughMarker)
      values.emplace_back(parameter);
    else
      values.push_back(model.GetAncestorValue(nodeName, parameter, screen->Parent));
  }
  return values;
}

void TableDataExtensions::OnPageLoaded(BaseListModel& model, const ExecutionResult& result, PageAsk ask) {
  const auto& answer = result.QueryAnswer;
  if (!answer || !answer->Success) return;
  // A late answer for a screen that is gone has nothing to show on.
  auto screen = GridScreen(model);
  if (!screen) return;
  // A page answer without a table is malformed, not an empty page. The page
  // is used where it stands in the answer: it is never copied.
  auto& page = ExecutionSteps::RequireTable(*answer);
  model.DataObject = answer;
  const std::shared_ptr<ResultTable> shown(answer, &page);
  const int asked = page.PageNumber;
  const bool pastTheEnd = page.PageCount >= 1 && page.PageNumber > page.PageCount && page.Rows.empty();
  ClampPageNumbers(page);
  // The page asked for is past the end (the last page's only row was
  // deleted): the last page instead, asked for once. A bridge that answers
  // past the end again is not asked a third time.
  if (pastTheEnd && ask == PageAsk::First) {
    if (!model.ResultTable) model.ResultTable = shown;
    return LoadPage(model, page.PageCount, PageAsk::Again);
  }
  // The first answer came in the bridge's order: a table with an order of
  // its own shows the same page again in that order, cut from the answer
  // the bridge keeps, so the first page and every later one agree.
  const bool inBridgeOrder = ask == PageAsk::First && !model.ResultTable && model.SortConditions.empty();
  if (inBridgeOrder && !OwnOrder(model, page).empty()) {
    model.ResultTable = shown;
    return LoadPage(model, page.PageNumber, PageAsk::InKeyOrder);
  }
  model.ResultTable = shown;
  model.SetRows(ResultRowItem::ItemsOf(model.ResultTable->Rows));
  screen->DataLoaded();
  if (pastTheEnd) AlertHelper::ShowMessage(TableDataTexts::PagePastEndText(asked, model.ResultTable->PageCount), true);
}

void TableDataExtensions::InitConditionLists(BaseListModel& model) {
  model.FilterConditions.clear();
  model.SortConditions.clear();
}

void TableDataExtensions::ApplyFilter(BaseListModel& model, const std::string& text) {
  model.SetFilter(text);
  auto screen = RequireGridScreen(model);
  screen->SelectedIndex = -1;
  screen->ReloadGrid();
}

void TableDataExtensions::ClearFilterAndRefresh(BaseListModel& model) {
  model.IsFiltered = false;
  model.Filter.reset();
  auto screen = RequireGridScreen(model);
  screen->SelectedIndex = -1;
  screen->ReloadGrid();
}

bool TableDataExtensions::RowMatches(const std::shared_ptr<Platform::Object>& item, const std::string& text) {
  auto row = std::dynamic_pointer_cast<ResultRowItem>(item);
  if (!row) throw Platform::InvalidCast("The grid search reads result rows");
  for (const auto& cell : row->Cells) {
    if (cell.IsNull()) continue;
    std::string value = cell.Kind() == CellKind::Text || cell.Kind() == CellKind::Json ? std::string(cell.Text())
                                                                                        : cell.Value().dump();
    if (ContainsIgnoringCase(value, text)) return true;
  }
  return false;
}

bool TableDataExtensions::CheckSelection(const BaseListModel& model) {
  auto screen = model.Screen();
  // A reload that shrank the rows can leave the index past the last one.
  if (screen && screen->SelectedIndex >= 0 && screen->SelectedIndex < model.Count()) return true;
  AlertHelper::ShowMessage(MessageTexts::NoSelectionText().value_or(""), false);
  return false;
}

void TableDataExtensions::ConfirmDeleteRow(BaseListModel& model) {
  if (!CheckSelection(model)) return;
  std::weak_ptr<BaseListModel> weak = std::static_pointer_cast<BaseListModel>(model.shared_from_this());
  AlertHelper::Confirm(TextTable::DeleteConfirmTitle(), model.DeleteQuestion(model.Screen()->SelectedIndex),
                       TextTable::DeleteConfirmText(), TextTable::DeleteCancelText(), [weak] {
                         if (auto target = weak.lock()) DeleteAndReselect(*target);
                       });
}

void TableDataExtensions::DeleteAndReselect(BaseListModel& model) {
  try {
    const int before = model.Count();
    if (!model.DeleteItem()) return;
    auto screen = GridScreen(model);
    if (!screen) return;
    // A stored list whose row count did not change reads its rows again; the
    // row is then gone.
    const bool reloadStore = model.Count() == before && !QueriesTheBridge(*screen);
    const int after = reloadStore ? before - 1 : model.Count();
    int selected = -1;
    if (model.IsFiltered) {
      selected = -1;
    } else if (model.Count() == before && !reloadStore) {
      // The row leaves when the bridge's answer is loaded again.
      const int n = model.Count();
      selected = n <= 1 ? -1 : n - 2;
    } else {
      selected = std::max(after - 1, -1);
    }
    screen->SelectedIndex = selected;
    screen->CreateGrid();
    if (reloadStore)
      screen->ReloadData();
    else if (model.Count() != before)
      // The model dropped the row itself (a designer's column): the grid
      // still draws it until it is reloaded, and a tap on it would reach
      // another row.
      screen->ReloadGrid();
  } catch (const std::exception& error) {
    AlertHelper::ShowMessage(error.what(), true);
  }
}

void TableDataExtensions::SwitchLayout(BaseListModel& model) {
  auto screen = GridScreen(model);
  if (!screen) return;
  // A list with one layout keeps it, and the user is told so.
  const auto& node = screen->Node;
  if (node && (!node->AlternateAdapterType || node->AlternateAdapterType->empty() ||
               node->AlternateAdapterType == node->AdapterType)) {
    AlertHelper::ShowMessage(TableDataTexts::OneLayoutText(), false);
    return;
  }
  screen->RefreshGrid(true, false);
}

void TableDataExtensions::FocusSearch(BaseListModel& model) {
  auto screen = GridScreen(model);
  if (auto bar = screen ? screen->SearchBar() : nullptr) bar->BecomeFirstResponder();
}

void TableDataExtensions::ShowSelectedRow(BaseListModel& model) {
  if (!CheckSelection(model)) return;
  RequireGridScreen(model)->OpenRowDetail();
}

std::shared_ptr<BaseListModel> TableDataExtensions::GetParentModel(const std::shared_ptr<ChildParameter>& parent) {
  return parent ? std::dynamic_pointer_cast<BaseListModel>(parent->Data.lock()) : nullptr;
}

int32_t TableDataExtensions::OpenerActionCode(const BaseListModel& model) {
  auto screen = model.Screen();
  auto opener = screen ? GetParentModel(screen->Parent) : nullptr;
  auto openerScreen = opener ? opener->Screen() : nullptr;
  return openerScreen ? openerScreen->ActionCode : 0;
}

}  // namespace QuarnLib
