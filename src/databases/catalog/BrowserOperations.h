// What the kinds' database browser models share beyond the rows: the node
// test, the selected row's values, the object script (a query command whose
// answer's first cell of a named column becomes the model's LastAnswer,
// then the screen reloads and shows it), and the guarded row commands of a
// table-row list (selection and key-field checks before any statement).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/Value.h"

namespace QuarnLib {

class BaseListModel;
struct ExecutionResult;

class BrowserOperations {
 public:
  // The model's screen shows the node of that name.
  static bool ShowsNode(const BaseListModel& model, std::string_view nodeName);
  // The selected row's value of the column as it came; null when the row
  // has no such cell.
  static Platform::Value SelectedValue(BaseListModel& model, const std::string& column);
  // The selected row's value of the column as text (numbers and flags in
  // their JSON form); null when the row has no such cell.
  static Platform::Value SelectedText(BaseListModel& model, const std::string& column);
  // The column's value on the level that shows the node, as text; null when
  // there is none or it is not a text.
  static Platform::Value AncestorText(BaseListModel& model, std::string_view nodeName, std::string_view column);
  // The selected row's value of the node's first parameter name, as text.
  static Platform::Value SelectedObject(BaseListModel& model);

  // Sends the script query (every row in one page) with the screen as
  // observer; the completion keeps the answer's value of `column`.
  static void SendScript(BaseListModel& model, std::string_view typeName, std::vector<Platform::Value> parameters,
                         std::string column);
  // Sends the script as an invoke; a successful answer's first data
  // element becomes LastAnswer and the screen reloads.
  static void SendInvokeScript(BaseListModel& model, std::string_view typeName, std::vector<Platform::Value> parameters);
  // The value becomes LastAnswer (Query opens it in the studio), the screen
  // reloads and the script is shown (ShowScript).
  static void Keep(BaseListModel& model, const Platform::Value& value);
  // The script the user asked for (its preview), in a message, while the
  // list is still the screen in front. An answer that comes after the user
  // moved on shows nothing over the screen they are on: the text waits for
  // Query.
  static void ShowScript(BaseListModel& model, const Platform::Value& value);
  // What a message shows of a script: all of it when it is short, else its
  // first lines (at most a few hundred bytes, never cut inside a character)
  // and a line that says Query opens the whole text. A message taller than
  // the screen could not be closed.
  static std::string ScriptPreview(const std::string& script);
  static constexpr int ScriptPreviewLines = 10;
  static constexpr std::size_t ScriptPreviewBytes = 400;
  // A successful answer's first table, first row, value of `column` is kept
  // and shown as Keep does; anything else changes nothing.
  static bool KeepScript(BaseListModel& model, const ExecutionResult& result, const std::string& column);

  // The row requests of a table-row list: add needs the key-field check;
  // edit and delete the selection, then the key-field check.
  static bool CanAddRow(BaseListModel& model);
  static bool CanChangeRow(BaseListModel& model);
};

}  // namespace QuarnLib
