/*
 * Drives the lists of the PostgreSQL tree: it runs a node's own command and shows the script that
 * comes back, and it adds, edits and deletes table rows. The command's parameters come from the
 * selected row and the levels above it, and the answer is kept in LastAnswer before it is shown.
 * Row changes are handed to the shared table data helpers after checks on the selection and the
 * form.
 */
#include "databases/postgresql/PostgreSqlDatabaseBrowserModel.h"

#include <nlohmann/json.hpp>

#include "databases/catalog/BrowserOperations.h"
#include "databases/catalog/NodeQuery.h"
#include "databases/catalog/PostgreSqlNodeDescriptor.h"
#include "databases/postgresql/PostgreSqlNodeNames.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/PostgreSqlProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "records/AnswerValue.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "platform/Errors.h"
#include "shell/screens/BaseScreenController.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/RowStatementRun.h"

namespace QuarnLib {

namespace {

namespace N = PostgreSqlNodes;
namespace Col = PostgreSqlProtocol::Columns;

}  // namespace

std::shared_ptr<PostgreSqlNodeDescriptor> PostgreSqlDatabaseBrowserModel::Node() const {
  auto screen = Screen();
  if (!screen) throw Platform::InvalidOperation("the list's screen is gone");
  return Platform::CheckedCast<PostgreSqlNodeDescriptor>(screen->Node);
}

// The search starts at the screen's parent. When the screen is gone it starts from null instead of
// throwing, unlike Node().
Platform::Value PostgreSqlDatabaseBrowserModel::AncestorText(const std::string& node, std::string_view column) {
  auto screen = Screen();
  return NodeQuery::AsText(GetAncestorValue(node, std::string(column), screen ? screen->Parent : nullptr));
}

// Needs a selected row, which RunNodeCommand checks first. Node() throws if the screen is gone,
// before the screen is used here.
std::vector<Platform::Value> PostgreSqlDatabaseBrowserModel::NodeCommandParameters() {
  auto node = Node();
  auto screen = Screen();
  auto row = Platform::CheckedCast<ResultRowItem>(GetItem(screen->SelectedIndex));
  Platform::Value values = Platform::Value::array();
  for (const auto& name : node->ParameterNames.value_or(std::vector<std::string>{})) {
    // The map names the level a value comes from; it wins over a column of
    // the same name in the selected row.
    auto mapped = std::find_if(node->ParameterMap.begin(), node->ParameterMap.end(),
                               [&](const auto& entry) { return entry.first == name; });
    if (mapped != node->ParameterMap.end()) {
      values.push_back(AncestorText(mapped->second, name));
      continue;
    }
    // A column the table lacks still adds a null, so the later values keep their positions.
    const Platform::Value* value = ResultTable ? ResultTable->GetValue(*row, name) : nullptr;
    values.push_back(value ? *value : Platform::Value());
  }
  // The order is fixed: database, array of values, schema, query text. A node without a query text
  // sends an empty one.
  return {AncestorText(N::PostgreSqlDatabaseListNode, Col::Database), values,
          AncestorText(N::PostgreSqlSchemaListNode, Col::Schema), node->QueryText.value_or("")};
}

// Only the first row of the first table is read. A failed or empty answer, or one without the
// script column, returns false and leaves LastAnswer as it was.
bool PostgreSqlDatabaseBrowserModel::KeepAnswer(const ExecutionResult& result) {
  const auto& answer = result.QueryAnswer;
  if (!answer || !answer->Success || answer->Tables.empty()) return false;
  const auto& table = answer->Tables.front();
  if (table.Rows.empty()) return false;
  const Platform::Value* script = table.GetValue(table.Rows.front(), std::string(Col::Script));
  if (!script) return false;
  LastAnswer = std::make_shared<AnswerValue>(*script);
  return true;
}

void PostgreSqlDatabaseBrowserModel::RunNodeCommand() {
  if (!TableDataExtensions::CheckSelection(*this)) return;
  Platform::Value options = {{"PageSize", -1}};
  auto command = BridgeCommand::CreateTokenQueryCommand(std::string(PostgreSqlProtocol::Types::Browser),
                                                        std::string(BridgeProtocol::NodeScriptMethod),
                                                        NodeCommandParameters(), options, false);
  // The pending command holds the list weakly, so it does not keep a closed list alive; an answer
  // that comes after the list is gone is dropped.
  std::weak_ptr<PostgreSqlDatabaseBrowserModel> weak =
      std::static_pointer_cast<PostgreSqlDatabaseBrowserModel>(shared_from_this());
  command->SetCallbacks(Screen(), [weak](const ExecutionResult& result) {
    auto self = weak.lock();
    if (!self || !self->KeepAnswer(result)) return;
    // Reached only when KeepAnswer stored a script, so a failed command neither reloads the screen
    // nor shows anything.
    if (auto screen = self->Screen()) screen->Reload();
    // The unchecked cast relies on KeepAnswer having put an AnswerValue into LastAnswer.
    BrowserOperations::ShowScript(*self, static_cast<AnswerValue&>(*self->LastAnswer).Value);
  });
  RequestExecutor::Execute(command);
}

bool PostgreSqlDatabaseBrowserModel::CanAdd() { return TableDataExtensions::CheckTableForm(*this); }

// The selection is tested first; without one the form check does not run.
bool PostgreSqlDatabaseBrowserModel::CanEdit() {
  return TableDataExtensions::CheckSelection(*this) && TableDataExtensions::CheckTableForm(*this);
}

// Deleting has the same conditions as editing, the form check included.
bool PostgreSqlDatabaseBrowserModel::CanDelete() { return CanEdit(); }

void PostgreSqlDatabaseBrowserModel::OnAdd() { TableDataExtensions::AddRowWithForm(*this); }

void PostgreSqlDatabaseBrowserModel::OnEdit() { TableDataExtensions::EditRowWithForm(*this); }

void PostgreSqlDatabaseBrowserModel::OnCode3() {
  if (CanDelete()) TableDataExtensions::ConfirmDeleteRow(*this);
}

// The argument is ignored: the question is built from the list itself.
std::string PostgreSqlDatabaseBrowserModel::DeleteQuestion(int) {
  return TableDataExtensions::RowDeleteQuestion(*this);
}

bool PostgreSqlDatabaseBrowserModel::DeleteItem() { return RowStatementRun::DeleteSelectedRow(*this); }

// The result is false whatever SaveRow does, so it tells nothing about the outcome of the
// statement.
bool PostgreSqlDatabaseBrowserModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) {
  RowStatementRun::SaveRow(*this, item);
  return false;
}

// The item passed in is ignored; the command works on the selected row.
void PostgreSqlDatabaseBrowserModel::OnCode22(const ObjectPtr&) { RunNodeCommand(); }


}  // namespace QuarnLib
