/*
 * Carries out the list commands of a database kind by asking its rule which node the list shows.
 * Most commands branch on two tests, row list or table list, and do nothing or fall back to the
 * base model on other lists. Scripts and related lists start from the selected row, row edits go
 * through the table data helpers, and a table's DROP text is passed to the query studio in
 * LastAnswer. The rule is held by reference, so it must outlive the model.
 */
#include "databases/catalog/KindBrowserModel.h"

#include <nlohmann/json.hpp>

#include "databases/catalog/BrowserOperations.h"
#include "databases/rowscripts/SqlDialect.h"
#include "records/AnswerValue.h"
#include "records/DatabaseNodeDescriptor.h"
#include "platform/Errors.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/theme/TextTable.h"
#include "tools/TableDataExtensions.h"
#include "tools/studio/QueryStudioActions.h"
#include "tools/tabledata/RowStatementRun.h"
#include "tools/tabledata/ViewSwitch.h"

namespace QuarnLib {

namespace {

using Tables = TableDataExtensions;
using Operations = BrowserOperations;

}  // namespace

bool KindBrowserModel::OnRowList() const { return Operations::ShowsNode(*this, rule_.RowList); }

// An empty TableList means the kind has no table list, so the node is not compared at all.
bool KindBrowserModel::OnTableList() const {
  return !rule_.TableList.empty() && Operations::ShowsNode(*this, rule_.TableList);
}

// Gives the node's query text, except on the one list named by the rule's case when the selected
// row's type column equals the case's type exactly. A type that is not text, or a node without
// query text, leads to the node's own text or to the empty text.
std::string KindBrowserModel::CommandText() {
  auto node = Platform::CheckedCast<DatabaseNodeDescriptor>(Screen()->Node);
  const ScriptCase& special = rule_.Case;
  // Only the case's own list reads the type column.
  if (!special.Node.empty() && Operations::ShowsNode(*this, special.Node)) {
    Platform::Value type = Operations::SelectedText(*this, std::string(special.Column));
    if (type.is_string() && type.get<std::string>() == special.Type) return std::string(special.CommandText);
  }
  return node->QueryText.value_or("");
}

// Collects one value per parameter name, in the order of the names. A name found in the node's
// parameter map is read from the tree level it maps to, any other from the selected row. With
// names {S, P} and a map holding only S, the result is S from its level, then P from the row.
std::vector<Platform::Value> KindBrowserModel::InvokeValues() {
  auto screen = Screen();
  auto node = Platform::CheckedCast<DatabaseNodeDescriptor>(screen->Node);
  std::vector<Platform::Value> values;
  for (const auto& name : node->ParameterNames.value_or(std::vector<std::string>{})) {
    auto mapped = std::find_if(node->ParameterMap.begin(), node->ParameterMap.end(),
                               [&name](const auto& entry) { return entry.first == name; });
    values.push_back(mapped != node->ParameterMap.end() ? GetAncestorValue(mapped->second, name, screen->Parent)
                                                        : Operations::SelectedValue(*this, name));
  }
  return values;
}

// Sends the request for the selected object's script in one of two forms. The invoke form passes
// the parameter values as a single array followed by the command text; the other form passes
// object, owner and command text in that order.
void KindBrowserModel::LoadScript() {
  if (!Tables::CheckSelection(*this)) return;
  const std::string commandText = CommandText();
  std::string column(rule_.ScriptColumn);
  // Some kinds name the answer's column after the command text: column "Code", separator ":" and
  // command text "VIEW" give "Code:VIEW". An empty separator leaves the rule's column as it is.
  if (!rule_.ScriptColumnSeparator.empty()) column += std::string(rule_.ScriptColumnSeparator) + commandText;
  if (rule_.Form == ScriptForm::Invoke) {
    Operations::SendInvokeScript(*this, rule_.ScriptType, {Platform::Value(InvokeValues()), commandText});
    return;
  }
  Operations::SendScript(*this, rule_.ScriptType,
                         {Operations::SelectedObject(*this),
                          Operations::AncestorText(*this, rule_.OwnerNode, rule_.OwnerColumn), commandText},
                         std::move(column));
}

// Joins prefix, quoted owner, separator, quoted table and suffix. Both names must be text,
// otherwise it throws, so a statement with a missing name is never built.
std::string KindBrowserModel::DropText() {
  auto owner = Operations::AncestorText(*this, rule_.OwnerNode, rule_.OwnerColumn);
  auto table = Operations::AncestorText(*this, rule_.TableList, rule_.TableColumn);
  if (!owner.is_string() || !table.is_string()) throw Platform::InvalidOperation("The table's name is not known");
  return std::string(rule_.DropPrefix) + rule_.Dialect->QuoteName(owner.get<std::string>()) +
         std::string(rule_.DropSeparator) + rule_.Dialect->QuoteName(table.get<std::string>()) +
         std::string(rule_.DropSuffix);
}

void KindBrowserModel::OpenTableDesign() {
  if (OnTableList()) ViewSwitch::Open(*this, std::string(rule_.TableDesign));
}

// The empty name is tested first, so a kind without this list returns before the selection is
// checked.
void KindBrowserModel::OpenRelatedList(std::string_view node) {
  if (node.empty() || !Tables::CheckSelection(*this)) return;
  ViewSwitch::Open(*this, std::string(node));
}

void KindBrowserModel::OpenRelatedListA() { OpenRelatedList(rule_.RelatedListA); }

void KindBrowserModel::OpenRelatedListB() { OpenRelatedList(rule_.RelatedListB); }

// Asks about the row on the row list, about the table on the table list, and leaves other lists to
// the base model. The owner is put in front only when it is non-empty text: owner "HR" and table
// "EMP" give "HR.EMP", no owner gives "EMP".
std::string KindBrowserModel::DeleteQuestion(int index) {
  if (OnRowList()) return Tables::RowDeleteQuestion(*this);
  if (!OnTableList()) return BaseListModel::DeleteQuestion(index);
  auto owner = Operations::AncestorText(*this, rule_.OwnerNode, rule_.OwnerColumn);
  auto table = Operations::AncestorText(*this, rule_.TableList, rule_.TableColumn);
  std::string name = table.is_string() ? table.get<std::string>() : std::string();
  if (owner.is_string() && !owner.get<std::string>().empty()) name = owner.get<std::string>() + "." + name;
  return TextTable::FormatText("DropTableMessage", {name});
}

// The result tells the caller whether the item counts as deleted. The table list answers false
// because the table still exists at this point.
bool KindBrowserModel::DeleteItem() {
  if (OnTableList()) {
    // The DROP waits in the query studio for review: nothing is sent until
    // the user runs it.
    LastAnswer = std::make_shared<AnswerValue>(DropText());
    // LastAnswer has to be set before the studio opens, since that is where the script is kept for
    // it. If DropText throws, LastAnswer stays unchanged and the studio does not open.
    QueryStudioActions::OpenStudio(*this);
    return false;
  }
  // The row's DELETE runs first and the rule's flag is read only if that call returns true, so the
  // flag can turn a success into false but cannot prevent the statement.
  if (OnRowList()) return RowStatementRun::DeleteSelectedRow(*this) && rule_.DeleteSentResult;
  return false;
}

void KindBrowserModel::OnAdd() {
  if (OnTableList())
    OpenTableDesign();
  else if (OnRowList())
    Tables::AddRowWithForm(*this);
}

void KindBrowserModel::OnEdit() {
  // The designer edits the selected table: without one it asks for it.
  if (OnTableList() && Tables::CheckSelection(*this))
    OpenTableDesign();
  else if (OnRowList())
    Tables::EditRowWithForm(*this);
}

// The row check applies to the row list alone; other lists answer true here and leave the decision
// to the command itself. CanEdit and CanDelete follow the same pattern with the check for changing
// a row.
bool KindBrowserModel::CanAdd() { return !OnRowList() || Operations::CanAddRow(*this); }

bool KindBrowserModel::CanEdit() { return !OnRowList() || Operations::CanChangeRow(*this); }

bool KindBrowserModel::CanDelete() { return !OnRowList() || Operations::CanChangeRow(*this); }

// The false on the row list does not mean failure: the statement has been handed to the runner.
bool KindBrowserModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) {
  if (!OnRowList()) return true;
  RowStatementRun::SaveRow(*this, item);
  return false;
}

// The right to delete is tested before the question, so a row that may not be changed brings up no
// question.
void KindBrowserModel::OnCode3() {
  if (CanDelete()) Tables::ConfirmDeleteRow(*this);
}

void KindBrowserModel::OnCode22(const ObjectPtr&) { LoadScript(); }

void KindBrowserModel::OnCode40() { OpenRelatedListA(); }

void KindBrowserModel::OnCode42() { OpenRelatedListB(); }

}  // namespace QuarnLib
