/*
 * Reads the selection behind a browser list and runs its object scripts. Both send methods return
 * at once; the answer arrives later in a callback, which checks it and passes the value to Keep.
 * Keep stores it in the model, reloads the screen and shows a shortened preview. A failed or empty
 * answer stops before Keep, so the earlier LastAnswer stays.
 */
#include "databases/catalog/BrowserOperations.h"

#include <nlohmann/json.hpp>

#include "databases/catalog/NodeQuery.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "records/AnswerValue.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "platform/Errors.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"
#include "tools/TableDataExtensions.h"

namespace QuarnLib {

using Tables = TableDataExtensions;

// A missing screen, node or name answers false, so even an empty nodeName does not match a node
// without a name.
bool BrowserOperations::ShowsNode(const BaseListModel& model, std::string_view nodeName) {
  auto screen = model.Screen();
  return screen && screen->Node && screen->Node->Name && *screen->Node->Name == nodeName;
}

Platform::Value BrowserOperations::SelectedValue(BaseListModel& model, const std::string& column) {
  auto screen = model.Screen();
  // The index is checked against the current count because it may be negative or past the end;
  // with 5 rows, only 0 to 4 pass.
  if (!screen || screen->SelectedIndex < 0 || screen->SelectedIndex >= model.Count() || !model.ResultTable)
    return {};
  auto row = Platform::CheckedCast<ResultRowItem>(model.GetItem(screen->SelectedIndex));
  const Platform::Value* value = row ? model.ResultTable->GetValue(*row, column) : nullptr;
  return value ? *value : Platform::Value();
}

Platform::Value BrowserOperations::SelectedText(BaseListModel& model, const std::string& column) {
  return NodeQuery::AsText(SelectedValue(model, column));
}

Platform::Value BrowserOperations::AncestorText(BaseListModel& model, std::string_view nodeName,
                                                std::string_view column) {
  auto screen = model.Screen();
  Platform::Value value =
      model.GetAncestorValue(std::string(nodeName), std::string(column), screen ? screen->Parent : nullptr);
  // Unlike SelectedText, this does not convert: an ancestor value of 7 as a number gives null, not
  // "7".
  return value.is_string() ? value : Platform::Value();
}

Platform::Value BrowserOperations::SelectedObject(BaseListModel& model) {
  auto screen = model.Screen();
  auto node = screen ? std::dynamic_pointer_cast<DatabaseNodeDescriptor>(screen->Node) : nullptr;
  // front() below needs a non-empty list, so a node without parameter names ends here with null.
  if (!node || !node->ParameterNames || node->ParameterNames->empty()) return {};
  return SelectedText(model, node->ParameterNames->front());
}

void BrowserOperations::SendScript(BaseListModel& model, std::string_view typeName,
                                   std::vector<Platform::Value> parameters, std::string column) {
  Platform::Value options = {{"PageSize", -1}};
  auto command = BridgeCommand::CreateTokenQueryCommand(
      std::string(typeName), std::string(BridgeProtocol::NodeScriptMethod), std::move(parameters), options, false);
  // The request in flight keeps the model and the column it reads.
  auto self = std::static_pointer_cast<BaseListModel>(model.shared_from_this());
  // The column name is moved into the callback because the parameter is gone by the time the
  // answer arrives. KeepScript's result is dropped: a failed answer simply leaves the list as it
  // was.
  command->SetCallbacks(model.Screen(), [self, column = std::move(column)](const ExecutionResult& result) {
    KeepScript(*self, result, column);
  });
  RequestExecutor::Execute(command);
}

void BrowserOperations::SendInvokeScript(BaseListModel& model, std::string_view typeName,
                                         std::vector<Platform::Value> parameters) {
  auto command = BridgeCommand::CreateTokenInvokeCommand(
      std::string(typeName), std::string(BridgeProtocol::NodeScriptMethod), std::move(parameters), false);
  // Holding the model keeps it alive until the answer comes. This needs a model owned by a
  // shared_ptr, as the one RegisterBrowserModel's factory makes is.
  auto self = std::static_pointer_cast<BaseListModel>(model.shared_from_this());
  command->SetCallbacks(model.Screen(), [self](const ExecutionResult& result) {
    const auto& answer = result.InvokeAnswer;
    if (!answer || !answer->Success || !answer->Data || answer->Data->empty()) return;
    Keep(*self, answer->Data->front());
  });
  RequestExecutor::Execute(command);
}

void BrowserOperations::Keep(BaseListModel& model, const Platform::Value& value) {
  // Stored before the reload and the message, so the value is there for Query even when ShowScript
  // decides to show nothing.
  model.LastAnswer = std::make_shared<AnswerValue>(value);
  if (auto screen = model.Screen()) screen->Reload();
  ShowScript(model, value);
}

void BrowserOperations::ShowScript(BaseListModel& model, const Platform::Value& value) {
  auto screen = model.Screen();
  if (value.is_null() || !screen || !screen->IsInFront()) return;
  // A value that is not a string is shown as its JSON text, so the number 42 appears as "42".
  AlertHelper::ShowMessage(ScriptPreview(value.is_string() ? value.get<std::string>() : value.dump()), false);
}

// Finds the cut position first by lines, then by bytes, then moves it back to a character
// boundary. With 12 lines of 10 bytes each, newline included, the loop stops at byte 100 and the
// head is 99 bytes once its last newline is dropped.
std::string BrowserOperations::ScriptPreview(const std::string& script) {
  std::size_t end = 0;
  for (int line = 0; line < ScriptPreviewLines && end < script.size(); ++line) {
    const std::size_t newline = script.find('\n', end);
    // `end` lands just past the newline, so the next search starts on the following line; a last
    // line without a newline ends at the script's size.
    end = newline == std::string::npos ? script.size() : newline + 1;
  }
  // Long lines can pass the byte limit within the line limit: a single line of 500 bytes is cut at
  // 400.
  if (end > ScriptPreviewBytes) end = ScriptPreviewBytes;
  // Returning here when nothing is cut also keeps script[end] below inside the string.
  if (end >= script.size()) return script;
  // Never inside a character: back off the continuation bytes.
  while (end > 0 && (static_cast<unsigned char>(script[end]) & 0xC0) == 0x80) --end;
  std::string head = script.substr(0, end);
  while (!head.empty() && head.back() == '\n') head.pop_back();
  return TextTable::FormatText("ScriptCutFormat", {head});
}

bool BrowserOperations::KeepScript(BaseListModel& model, const ExecutionResult& result, const std::string& column) {
  const auto& answer = result.QueryAnswer;
  if (!answer || !answer->Success || answer->Tables.empty()) return false;
  const auto& table = answer->Tables.front();
  if (table.Rows.empty()) return false;
  const Platform::Value* value = table.GetValue(table.Rows.front(), column);
  // Only a missing column stops here. A cell that holds null is still kept and reloads the screen,
  // but ShowScript shows no message for it.
  if (!value) return false;
  Keep(model, *value);
  return true;
}

bool BrowserOperations::CanAddRow(BaseListModel& model) { return Tables::CheckTableForm(model); }

bool BrowserOperations::CanChangeRow(BaseListModel& model) {
  // The selection check comes first and short-circuits, so the table form check does not run when
  // it fails.
  return Tables::CheckSelection(model) && Tables::CheckTableForm(model);
}

}  // namespace QuarnLib
