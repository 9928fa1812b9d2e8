// TableDataExtensions: a table's row changes as statements, built by the
// kind's row statement maker and run by the grid screen.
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

std::shared_ptr<RowStatementMaker> StatementMaker(const GridScreenController& screen) {
  const TableNameRule* rule = TableNameRules::Find(screen.GetDatabaseKind());
  if (!rule) throw Platform::NotSupported("This kind's rows cannot be changed here");
  return Platform::CheckedCast<RowStatementMaker>(
      Platform::TypeRegistry::App().Create(std::string(rule->StatementsType)));
}

std::vector<std::string> KnownTable(BaseListModel& model) {
  auto table = TableParts::Of(model);
  if (!table) throw Platform::InvalidOperation("The table's name is not known");
  return *table;
}

}  // namespace

void TableDataExtensions::SaveRowWithStatement(BaseListModel& model, const std::shared_ptr<Platform::Object>& item) {
  try {
    auto screen = RequireGridScreen(model);
    auto row = Platform::CheckedCast<RowMap>(item);
    if (!row) throw Platform::InvalidOperation("The form holds no row");
    const auto table = KnownTable(model);
    auto maker = StatementMaker(*screen);
    const auto fields = GetFormColumns(model);
    if (screen->ActionCode == ActionCode::Add)
      screen->RunStatement(maker->InsertText(table, fields, *row));
    else if (screen->ActionCode == ActionCode::Edit)
      screen->RunStatement(maker->UpdateText(table, fields, *row, *SelectedRowValues(model)));
  } catch (const std::exception& error) {
    // A refused value or a screen that went: the form stays open with its input.
    AlertHelper::ShowException(error);
  }
}

void TableDataExtensions::DeleteRowWithStatement(BaseListModel& model) {
  auto screen = RequireGridScreen(model);
  const auto table = KnownTable(model);
  screen->RunStatement(StatementMaker(*screen)->DeleteText(table, GetFormColumns(model), *SelectedRowValues(model)));
}

}  // namespace QuarnLib
