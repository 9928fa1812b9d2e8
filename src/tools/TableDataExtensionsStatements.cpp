// TableDataExtensions: the row statements of the record form and of the
// delete, through the kind's statement maker and the grid screen's runner.
#include "tools/TableDataExtensions.h"

#include "model/RowMap.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "tools/tabledata/RowStatementMaker.h"
#include "tools/tabledata/TableNameRules.h"
#include "tools/tabledata/TableParts.h"

namespace QuarnLib {

namespace {

// Changes table rows by SQL text: the kind's rule names a statement maker, the maker builds the
// text from the table's parts, the form fields and the row values, and the grid screen runs it.
// The maker is created anew for each statement, and a kind without a rule is refused before any
// text exists. Delete lets its errors reach the caller, while save shows them itself.
std::shared_ptr<RowStatementMaker> StatementMaker(const GridScreenController& screen) {
  const TableNameRule* rule = TableNameRules::Find(screen.GetDatabaseKind());
  if (!rule) throw Platform::NotSupported("This kind's rows cannot be changed here");
  return Platform::CheckedCast<RowStatementMaker>(Platform::TypeRegistry::App().Create(std::string(rule->StatementsType)));
}

}  // namespace

bool TableDataExtensions::DeleteRowWithStatement(BaseListModel& model) {
  auto screen = RequireGridScreen(model);
  auto table = TableParts::Of(model);
  if (!table) throw Platform::InvalidOperation("The table's name is not known");
  // The row to delete is read from the selection at this moment, so the selection must not move
  // between the user's confirmation and this call.
  screen->RunStatement(StatementMaker(*screen)->DeleteText(*table, GetFormColumns(model), *SelectedRowValues(model)));
  return true;
}

bool TableDataExtensions::SaveRowWithStatement(BaseListModel& model, const std::shared_ptr<Platform::Object>& item) {
  try {
    auto screen = RequireGridScreen(model);
    auto row = Platform::CheckedCast<RowMap>(item);
    auto table = TableParts::Of(model);
    if (!row || !table) throw Platform::InvalidOperation("The row's table is not known");
    auto maker = StatementMaker(*screen);
    const auto fields = GetFormColumns(model);
    // The screen's action code, not the row, tells an insert from an update; any other code runs
    // nothing. The update gets two rows: the form's new values, and the selected row as the grid
    // still shows it, so that a changed key can be told from the old one.
    if (screen->ActionCode == ActionCode::Add)
      screen->RunStatement(maker->InsertText(*table, fields, *row));
    else if (screen->ActionCode == ActionCode::Edit)
      screen->RunStatement(maker->UpdateText(*table, fields, *row, *SelectedRowValues(model)));
  } catch (const std::exception& error) {
    // A refused value or a screen that went: the form stays open with its input.
    AlertHelper::ShowException(error);
  }
  return false;
}

}  // namespace QuarnLib
