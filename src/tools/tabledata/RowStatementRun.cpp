#include "tools/tabledata/RowStatementRun.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "model/RowMap.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/store/FormField.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "records/ResultTable.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"
#include "toolkit/NumberText.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/RowStatementMaker.h"
#include "tools/tabledata/TableDataTexts.h"
#include "tools/tabledata/TableNameRules.h"
#include "tools/tabledata/TableParts.h"

namespace QuarnLib {

namespace {

using Tables = TableDataExtensions;

std::vector<std::string> RequireTable(BaseListModel& model) {
  auto table = TableParts::Of(model);
  if (!table) throw Platform::InvalidOperation("The row's table is not known");
  return *table;
}

// The key fields' names, as the messages list them.
std::string KeyNames(const RowStatementMaker::Fields& fields) {
  std::vector<std::string> names;
  for (const auto& field : fields)
    if (field && field->IsKey) names.push_back(field->Name.value_or(""));
  return fmt::format("{}", fmt::join(names, ", "));
}

// The one number a count query answers: the first cell of its first table,
// a whole number or its text; none for anything else.
std::optional<int64_t> CountOf(const ExecutionResult& result) {
  if (!result.QueryAnswer || result.QueryAnswer->Tables.empty()) return std::nullopt;
  const ResultTable& table = result.QueryAnswer->Tables.front();
  if (table.Rows.empty() || table.Columns.empty() || !table.Columns.front().Name) return std::nullopt;
  const Platform::Value* cell = table.GetValue(table.Rows.front(), *table.Columns.front().Name);
  if (!cell) return std::nullopt;
  if (cell->is_number_integer()) return cell->get<int64_t>();
  if (cell->is_string()) return NumberText::ReadWhole(cell->get<std::string>());
  return std::nullopt;
}

// Sends `statement` only once the key row is known to name exactly one
// row: key fields the user marked on a table without a primary key may
// name several equal rows, and the statement would change them all. The
// changed-row check after the statement stays the last guard (a row may
// still change between the two).
void RunOnOneRow(GridScreenController& screen, const std::string& count, const std::string& statement,
                 const std::string& keys) {
  std::weak_ptr<GridScreenController> weak = screen.SelfAs<GridScreenController>();
  screen.RunRowQuery(count, [weak, statement, keys](const ExecutionResult& result) {
    auto self = weak.lock();
    if (!self || !result.QueryAnswer || !result.QueryAnswer->Success) return;
    const auto rows = CountOf(result);
    if (rows == 1) {
      try {
        self->RunStatement(statement);
      } catch (const std::exception& error) {
        AlertHelper::ShowException(error);
      }
    } else if (rows == 0) {
      AlertHelper::ShowMessage(TextTable::NoRowChangedText(), true);
    } else if (rows) {
      AlertHelper::ShowMessage(TableDataTexts::KeyNotOneRowText(keys, *rows), true);
    } else {
      AlertHelper::ShowMessage(TableDataTexts::RowCountUnreadText(keys), true);
    }
  });
}

}  // namespace

std::shared_ptr<RowStatementMaker> RowStatementRun::Maker(BaseListModel& model) {
  const TableNameRule* rule = TableNameRules::Find(Tables::RequireGridScreen(model)->GetDatabaseKind());
  if (!rule) throw Platform::NotSupported("This kind's rows cannot be changed here");
  return Platform::CheckedCast<RowStatementMaker>(
      Platform::TypeRegistry::App().Create(std::string(rule->StatementsType)));
}

void RowStatementRun::SaveRow(BaseListModel& model, const std::shared_ptr<Platform::Object>& item) {
  try {
    auto screen = Tables::RequireGridScreen(model);
    auto row = Platform::CheckedCast<RowMap>(item);
    if (!row) throw Platform::InvalidOperation("The form holds no row");
    if (screen->ActionCode == ActionCode::Add) {
      screen->RunStatement(Maker(model)->InsertText(RequireTable(model), Tables::GetFormColumns(model), *row));
    } else if (screen->ActionCode == ActionCode::Edit) {
      // The key comes from the selected row: without one the UPDATE would
      // be keyed by nothing the user chose.
      if (!Tables::CheckSelection(model)) return;
      const auto maker = Maker(model);
      const auto table = RequireTable(model);
      const auto fields = Tables::GetFormColumns(model);
      const auto asRead = Tables::SelectedRowValues(model);
      const auto text = maker->UpdateText(table, fields, *row, *asRead);
      // Nothing changed: nothing is sent, and the form closes as after a save.
      if (!text) return screen->CloseRowForm();
      RunOnOneRow(*screen, maker->CountText(table, fields, *asRead), *text, KeyNames(fields));
    }
  } catch (const std::exception& error) {
    // A refused value or a screen that went: the form stays open with its input.
    AlertHelper::ShowException(error);
  }
}

bool RowStatementRun::DeleteSelectedRow(BaseListModel& model) {
  if (!Tables::CheckSelection(model) || !Tables::CheckTableForm(model)) return false;
  auto screen = Tables::RequireGridScreen(model);
  const auto maker = Maker(model);
  const auto table = RequireTable(model);
  const auto fields = Tables::GetFormColumns(model);
  const auto keyRow = Tables::SelectedRowValues(model);
  RunOnOneRow(*screen, maker->CountText(table, fields, *keyRow), maker->DeleteText(table, fields, *keyRow),
              KeyNames(fields));
  return true;
}

}  // namespace QuarnLib
