#include "tools/tabledata/RowStatementRun.h"

#include "model/RowMap.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/RowStatementMaker.h"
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
      screen->RunStatement(Maker(model)->UpdateText(RequireTable(model), Tables::GetFormColumns(model), *row,
                                                    *Tables::SelectedRowValues(model)));
    }
  } catch (const std::exception& error) {
    // A refused value or a screen that went: the form stays open with its input.
    AlertHelper::ShowException(error);
  }
}

bool RowStatementRun::DeleteSelectedRow(BaseListModel& model) {
  if (!Tables::CheckSelection(model) || !Tables::CheckTableForm(model)) return false;
  auto screen = Tables::RequireGridScreen(model);
  screen->RunStatement(
      Maker(model)->DeleteText(RequireTable(model), Tables::GetFormColumns(model), *Tables::SelectedRowValues(model)));
  return true;
}

}  // namespace QuarnLib
