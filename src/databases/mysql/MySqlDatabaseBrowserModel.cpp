#include "databases/mysql/MySqlDatabaseBrowserModel.h"

#include <nlohmann/json.hpp>

#include "databases/catalog/BrowserOperations.h"
#include "databases/catalog/MySqlNodeDescriptor.h"
#include "databases/mysql/MySqlNodeNames.h"
#include "databases/rowscripts/SqlDialect.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/MySqlProtocol.h"
#include "model/records/AnswerValue.h"
#include "platform/Errors.h"
#include "shell/screens/BaseScreenController.h"
#include "tools/TableDataExtensions.h"
#include "tools/studio/QueryStudioActions.h"
#include "tools/tabledata/RowStatementRun.h"
#include "tools/tabledata/ViewSwitch.h"

namespace QuarnLib {

namespace {

namespace N = MySqlNodes;
namespace My = MySqlProtocol;
using Tables = TableDataExtensions;
using Operations = BrowserOperations;

}  // namespace

bool MySqlDatabaseBrowserModel::OnTableList() const { return Operations::ShowsNode(*this, N::MySqlTableList); }

bool MySqlDatabaseBrowserModel::OnRowList() const { return Operations::ShowsNode(*this, N::MySqlTableRowList); }

std::string MySqlDatabaseBrowserModel::ScriptColumn(const std::string& commandText) {
  return std::string(My::ScriptPrefix) + std::string(My::ScriptSeparator) + commandText;
}

void MySqlDatabaseBrowserModel::LoadScript() {
  if (!Tables::CheckSelection(*this)) return;
  auto screen = Screen();
  auto node = Platform::CheckedCast<MySqlNodeDescriptor>(screen->Node);
  const std::string commandText = node->QueryText.value_or("");
  Operations::SendScript(*this, My::Types::Server,
                         {Operations::SelectedObject(*this),
                          Operations::AncestorText(*this, N::MySqlDatabaseList, My::Columns::Database), commandText},
                         ScriptColumn(commandText));
}

std::string MySqlDatabaseBrowserModel::DropText() {
  auto database = Operations::AncestorText(*this, N::MySqlDatabaseList, My::Columns::Database);
  auto table = Operations::AncestorText(*this, N::MySqlTableList, DictionaryProtocol::Columns::TableName);
  if (!database.is_string() || !table.is_string()) throw Platform::InvalidOperation("The table's name is not known");
  return DropPrefix + SqlDialect::MySql.QuoteName(database.get<std::string>()) + DropSeparator +
         SqlDialect::MySql.QuoteName(table.get<std::string>()) + DropSuffix;
}

void MySqlDatabaseBrowserModel::OpenTableDesign() {
  if (OnTableList()) ViewSwitch::Open(*this, N::MySqlTableDesign);
}

bool MySqlDatabaseBrowserModel::DeleteItem() {
  if (OnTableList()) {
    LastAnswer = std::make_shared<AnswerValue>(DropText());
    if (auto screen = Screen()) screen->Reload();
  } else if (OnRowList()) {
    RowStatementRun::DeleteSelectedRow(*this);
  }
  return false;
}

void MySqlDatabaseBrowserModel::OnAdd() {
  if (OnTableList())
    OpenTableDesign();
  else if (OnRowList())
    Tables::AddRowWithForm(*this);
}

void MySqlDatabaseBrowserModel::OnEdit() {
  if (OnTableList())
    OpenTableDesign();
  else if (OnRowList())
    Tables::EditRowWithForm(*this);
}

bool MySqlDatabaseBrowserModel::CanAdd() { return !OnRowList() || Operations::CanAddRow(*this); }

bool MySqlDatabaseBrowserModel::CanEdit() { return !OnRowList() || Operations::CanChangeRow(*this); }

bool MySqlDatabaseBrowserModel::CanDelete() { return !OnRowList() || Operations::CanChangeRow(*this); }

bool MySqlDatabaseBrowserModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) {
  if (!OnRowList()) return true;
  RowStatementRun::SaveRow(*this, item);
  return false;
}

void MySqlDatabaseBrowserModel::OnCode3() {
  if (CanDelete()) Tables::ConfirmDeleteRow(*this);
}

void MySqlDatabaseBrowserModel::OnCode5() { QueryStudioActions::OpenStudio(*this); }

void MySqlDatabaseBrowserModel::OnCode22(const ObjectPtr&) { LoadScript(); }

}  // namespace QuarnLib
