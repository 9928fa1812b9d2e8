/*
 * Drives the lists of the SQL Server tree: it fills them, runs commands on the selected row and
 * routes adding, editing and deleting. One class serves many nodes, so most methods first ask for
 * the current node's name and branch on it. Statement texts are built from names in the selected
 * rows, escaped, and sent through the command helper. Answers come back asynchronously through
 * weak references, are stored in LastAnswer, and only then is a result screen or script opened.
 * Menu nodes take a separate path that shows their child nodes as choices.
 */
#include "databases/sqlserver/SqlServerDatabaseBrowserModel.h"

#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

#include "databases/catalog/BrowserOperations.h"
#include "databases/catalog/SqlServerNodeDescriptor.h"
#include "databases/sqlserver/SqlServerCatalogTexts.h"
#include "databases/sqlserver/SqlServerCommandHelper.h"
#include "databases/sqlserver/SqlServerNodeNames.h"
#include "databases/catalog/NodeQuery.h"
#include "databases/rowscripts/SqlDialect.h"
#include "model/Constants.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "model/protocol/SqlServerProtocol.h"
#include "records/AnswerValue.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "records/TileItem.h"
#include "model/validation/MessageTexts.h"
#include "model/validation/TextCompare.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "shell/nodes/ActionCode.h"
#include "shell/lists/ChoiceListModel.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"
#include "tools/TableDataExtensions.h"
#include "tools/studio/QueryStudioActions.h"
#include "tools/tabledata/RowStatementRun.h"

namespace QuarnLib {

namespace {

namespace N = SqlServerNodes;
namespace Col = SqlServerProtocol::Columns;

// The object queries: the fixed text of the database list (the database
// travels as its own parameter), and the SELECT of a table.
constexpr std::string_view DatabaseQueryText = "EXEC sp_helpdb";
constexpr std::string_view TableQueryPrefix = "SELECT * FROM ";
// The options of the database the query runs in (the database travels as its
// own parameter, so no name is written into the text).
constexpr std::string_view DatabaseOptionsText =
    "SELECT name, collation_name, compatibility_level, recovery_model_desc, state_desc, user_access_desc, "
    "is_read_only, is_auto_close_on, is_auto_shrink_on, snapshot_isolation_state_desc "
    "FROM sys.databases WHERE name = DB_NAME()";
// The object statement's literals around the schema and the name: every
// prefix ends with N', so one rule escapes every name.
constexpr std::string_view Opening = "[";
// Ends the schema's bracket and opens the name's; without a schema it is left out, which leaves a
// one-part name.
constexpr std::string_view Separator = "].[";
// Closes both the name's bracket and the N' literal that the prefix opened.
constexpr std::string_view Closing = "]'";

// Where the object statement takes another object than the selected row's:
// the list without schemas, and the lists below a table and below a view,
// which name that table or view.
struct ObjectOwner {
  // The list being shown; its statement names the row selected in OwnerNode, read from
  // OwnerColumn.
  const char* Node;
  const char* OwnerNode;
  std::string_view OwnerColumn;
};
// SelectedObjectName reads no schema column on this list. Its statements go through PrincipalText,
// which takes no schema.
constexpr const char* SchemalessList = N::SqlServerUserListNode;
// The lists of principals: their statements name the principal plainly.
constexpr const char* PrincipalLists[] = {N::SqlServerUserListNode, N::SqlServerRoleList1Node,
                                          N::SqlServerRoleList2Node};

bool IsPrincipalList(const std::string& node) {
  return std::any_of(std::begin(PrincipalLists), std::end(PrincipalLists),
                     [&node](const char* list) { return node == list; });
}
// For an index list the statement argument is the table or view, since sp_helpindex expects the
// owning object and not an index name.
constexpr ObjectOwner OwnedLists[] = {
    {.Node = N::SqlServerTableTriggerListNode, .OwnerNode = N::TableListNode, .OwnerColumn = Col::TableName},
    {.Node = N::SqlServerTableIndexListNode, .OwnerNode = N::TableListNode, .OwnerColumn = Col::TableName},
    {.Node = N::SqlServerViewTriggerListNode, .OwnerNode = N::SqlServerViewListNode, .OwnerColumn = Col::View},
    {.Node = N::SqlServerViewIndexListNode, .OwnerNode = N::SqlServerViewListNode, .OwnerColumn = Col::View},
};

// The search resumes behind the inserted text. When ] becomes ]], resuming at the same place would
// find the new bracket again and never end. In "a]b" the match is at 1, the text becomes "a]]b"
// and the next search starts at 3.
std::string Replaced(std::string text, char from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, 1, to);
  return text;
}

// Strings come out without JSON quotes, null as empty text, and other values as their JSON form,
// so 5 gives "5".
std::string Text(const Platform::Value& value) {
  if (value.is_null()) return {};
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// Keeps three outcomes apart: nullopt for a missing or failed answer, a null value for a success
// without data, and otherwise the first item. Callers stop on nullopt but carry on with null.
std::optional<Platform::Value> FirstDataItem(const ExecutionResult& result) {
  const auto& answer = result.InvokeAnswer;
  if (!answer || !answer->Success) return std::nullopt;
  if (!answer->Data || answer->Data->empty()) return Platform::Value();
  return answer->Data->front();
}

// A null value becomes a null pointer, so storing it clears the earlier answer.
ObjectPtr ObjectOf(const Platform::Value& value) {
  return value.is_null() ? nullptr : std::make_shared<AnswerValue>(value);
}

}  // namespace

// Doubling the closing bracket keeps it part of the name: a]b becomes [a]]b].
std::string SqlServerDatabaseBrowserModel::Bracketed(const std::string& name) {
  // Built by append: g++ 12 misreads "literal" + a temporary string as an
  // overlapping copy (-Wrestrict) once inlined.
  std::string bracketed("[");
  return bracketed.append(Replaced(name, ']', "]]")).append("]");
}

// The name sits in brackets inside a string literal, so both ] and ' are doubled. With the prefix
// EXEC sp_help N', schema dbo and name O'Neil]x the result is EXEC sp_help N'[dbo].[O''Neil]]x]'.
// The prefix must already have opened the literal, because only its end is added here.
std::string SqlServerDatabaseBrowserModel::ObjectText(const std::string& prefix, const std::string& schema,
                                                      const std::string& name) {
  auto escape = [](const std::string& part) { return Replaced(Replaced(part, ']', "]]"), '\'', "''"); };
  std::string text = prefix + std::string(Opening);
  if (!schema.empty()) text += escape(schema) + std::string(Separator);
  return text + escape(name) + std::string(Closing);
}

// No brackets here, so only the quote needs doubling: with the sp_helpuser prefix, app_user gives
// EXEC sp_helpuser N'app_user'.
std::string SqlServerDatabaseBrowserModel::PrincipalText(const std::string& prefix, const std::string& name) {
  return prefix + Replaced(name, '\'', "''") + "'";
}

// Gives empty text when the screen, its node or the name is missing. Empty text matches no node
// name, so callers fall through to their default branch.
std::string SqlServerDatabaseBrowserModel::NodeName() const {
  auto screen = Screen();
  return screen && screen->Node ? screen->Node->Name.value_or("") : std::string();
}

// Unlike NodeName, this throws when the screen is gone, because its callers cannot go on without
// the descriptor.
std::shared_ptr<SqlServerNodeDescriptor> SqlServerDatabaseBrowserModel::SqlServerNode() const {
  auto screen = Screen();
  if (!screen) throw Platform::InvalidOperation("the list's screen is gone");
  return Platform::CheckedCast<SqlServerNodeDescriptor>(screen->Node);
}

// Callbacks hold this instead of a shared pointer, so a pending request does not keep a closed
// list alive. The model must already be owned by a shared_ptr, or shared_from_this throws.
std::weak_ptr<SqlServerDatabaseBrowserModel> SqlServerDatabaseBrowserModel::Weak() {
  return std::static_pointer_cast<SqlServerDatabaseBrowserModel>(shared_from_this());
}

// Reads a column of the row selected on the given node, looking from the screen's parent. A
// missing, null or non-text value gives nullopt, which callers treat as not selected.
std::optional<std::string> SqlServerDatabaseBrowserModel::TextOn(const std::string& node, std::string_view column) {
  auto screen = Screen();
  Platform::Value value = GetAncestorValue(node, std::string(column), screen ? screen->Parent : nullptr);
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

std::optional<std::string> SqlServerDatabaseBrowserModel::Database() { return TextOn(N::DatabaseListNode, Col::Database); }

// Load, Match, GetTileItem and OnRowSelected all branch on this, so that rows built as choices are
// also matched, drawn and opened as choices.
bool SqlServerDatabaseBrowserModel::ShowsTabs() const {
  auto screen = Screen();
  return screen && screen->Node && screen->Node->IsMenu;
}

void SqlServerDatabaseBrowserModel::Load(const std::shared_ptr<ChildParameter>& parent) {
  if (!ShowsTabs()) return PagedDatabaseListModel::Load(parent);
  auto node = Screen()->Node;
  // A menu node without children leaves the rows as they are.
  if (node->ChildNames && !node->ChildNames->empty()) SetRows(ChoiceListModel::ChoicesForNodes(*node->ChildNames, parent));
}

bool SqlServerDatabaseBrowserModel::Match(const ObjectPtr& item, const std::string& filter) {
  if (ShowsTabs()) return ChoiceListModel::ChoiceMatches(item, filter);
  return PagedDatabaseListModel::Match(item, filter);
}

std::shared_ptr<TileItem> SqlServerDatabaseBrowserModel::GetTileItem(int index) {
  if (ShowsTabs()) return ChoiceListModel::ChoiceTile(GetItem(index), std::nullopt);
  return PagedDatabaseListModel::GetTileItem(index);
}

void SqlServerDatabaseBrowserModel::OnRowSelected(int index) {
  if (!ShowsTabs()) return PagedDatabaseListModel::OnRowSelected(index);
  if (auto screen = Screen()) screen->OpenChildNode(false);
}

// Sends the node's own command for the selected row. The values follow the order of
// CommandParameterMap, and a query text, where the node has one, goes in front and shifts them all
// by one place.
void SqlServerDatabaseBrowserModel::RunNodeCommand() {
  if (!TableDataExtensions::CheckSelection(*this)) return;
  auto node = SqlServerNode();
  auto screen = Screen();
  std::vector<Platform::Value> parameters = NodeQuery::MapValues(*this, node->CommandParameterMap, screen->Parent);
  if (node->QueryText && !node->QueryText->empty()) parameters.insert(parameters.begin(), *node->QueryText);
  auto command = BridgeCommand::CreateTokenInvokeCommand(node->CommandText1.value_or(""),
                                                         std::string(BridgeProtocol::NodeScriptMethod),
                                                         std::move(parameters), false);
  command->SetCallbacks(screen, KeepFirstItem(Weak()));
  RequestExecutor::Execute(command);
}

// The weak reference is locked when the answer arrives; if the list is gone or the call failed,
// nothing happens. A success without data still goes through and clears LastAnswer.
BridgeCommand::Completion SqlServerDatabaseBrowserModel::KeepFirstItem(
    const std::weak_ptr<SqlServerDatabaseBrowserModel>& weak) {
  return [weak](const ExecutionResult& result) {
    auto item = FirstDataItem(result);
    auto self = weak.lock();
    if (!item || !self) return;
    // Stored before the reload and the script display, so both run with the new answer in place.
    self->LastAnswer = ObjectOf(*item);
    if (auto owner = self->Screen()) owner->Reload();
    BrowserOperations::ShowScript(*self, *item);
  };
}

void SqlServerDatabaseBrowserModel::ShowObjectAnswer(const std::weak_ptr<SqlServerDatabaseBrowserModel>& weak,
                                                     const std::shared_ptr<BridgeQueryResponse>& answer) {
  auto self = weak.lock();
  if (!self || !answer || !answer->Success) return;
  // The answer has to be in LastAnswer before the result node opens.
  self->LastAnswer = answer;
  self->OpenOtherChild(NodeNames::ObjectResultNode);
}

// Opens a child other than the node's usual one by swapping ChildNodeName for the length of the
// call. The node outlives the call, so the old name is put back on success and on an exception
// alike; otherwise the next ordinary open would lead to this child. OpenChildNode must therefore
// read the name before it returns.
void SqlServerDatabaseBrowserModel::OpenOtherChild(const std::string& child) {
  auto screen = Screen();
  if (!screen || !screen->Node) return;
  auto saved = screen->Node->ChildNodeName;
  screen->Node->ChildNodeName = child;
  try {
    screen->OpenChildNode(true);
  } catch (...) {
    screen->Node->ChildNodeName = saved;
    throw;
  }
  screen->Node->ChildNodeName = saved;
}

// Returns schema and name in that order, with empty text for whatever is not found. On the index
// list below dbo.Orders, the selected index name is read first and then replaced by Orders through
// OwnedLists, and the table's schema fills in when the row has none, giving dbo and Orders.
std::pair<std::string, std::string> SqlServerDatabaseBrowserModel::SelectedObjectName() {
  auto node = SqlServerNode();
  const std::string name = NodeName();
  std::optional<std::string> schema = name == SchemalessList ? std::nullopt : TextOn(name, Col::Schema);
  std::optional<std::string> object;
  // The node's first parameter name is the column that holds the object's own name, so that column
  // must stay first in the command table.
  if (node->ParameterNames && !node->ParameterNames->empty()) object = TextOn(name, node->ParameterNames->front());
  if (!schema || schema->empty()) schema = TextOn(N::TableListNode, Col::Schema);
  for (const ObjectOwner& owned : OwnedLists)
    if (name == owned.Node) object = TextOn(owned.OwnerNode, owned.OwnerColumn);
  return {schema.value_or(""), object.value_or("")};
}

// Sends the text against the selected database and opens the result node when the answer succeeds.
// The callback locks the model again, since the list may have closed meanwhile.
void SqlServerDatabaseBrowserModel::QueryIntoResult(const std::string& text) {
  auto weak = Weak();
  SqlServerCommandHelper::RunObjectQuery(
      Database(), text, [weak](const ExecutionResult& result) { ShowObjectAnswer(weak, result.QueryAnswer); },
      GridScreen());
}

// The database list uses a fixed text, and other nodes build theirs from the selected names. A
// table Orders in dbo gives SELECT * FROM [dbo].[Orders], where brackets are escaped but quotes
// are not, because the name is no string literal there.
void SqlServerDatabaseBrowserModel::QuerySelectedObject() {
  if (!TableDataExtensions::CheckSelection(*this)) return;
  const std::string node = NodeName();
  std::string text(DatabaseQueryText);
  if (node != N::DatabaseListNode) {
    auto [schema, object] = SelectedObjectName();
    // Tables and views answer with their rows; any other object with its
    // description.
    if (node == N::TableListNode || node == N::SqlServerViewListNode)
      text = std::string(TableQueryPrefix) + Bracketed(schema) + "." + Bracketed(object);
    else if (IsPrincipalList(node))
      text = PrincipalText(std::string(SqlServerCatalogTexts::Prefixes::Object), object);
    else
      text = ObjectText(std::string(SqlServerCatalogTexts::Prefixes::Object), schema, object);
  }
  QueryIntoResult(text);
}

// DB_NAME() resolves to the database the command runs in, so the selection matters only through
// the database parameter.
void SqlServerDatabaseBrowserModel::QueryDatabaseOptions() {
  if (!TableDataExtensions::CheckSelection(*this)) return;
  QueryIntoResult(std::string(DatabaseOptionsText));
}

// Uses the node's own prefix where QuerySelectedObject uses the general one. On an index list of
// dbo.Orders this gives EXEC sp_helpindex N'[dbo].[Orders]'.
void SqlServerDatabaseBrowserModel::QueryObjectText() {
  if (!TableDataExtensions::CheckSelection(*this)) return;
  auto [schema, object] = SelectedObjectName();
  const std::string prefix = SqlServerNode()->ObjectTextPrefix.value_or("");
  QueryIntoResult(IsPrincipalList(NodeName()) ? PrincipalText(prefix, object) : ObjectText(prefix, schema, object));
}

std::shared_ptr<GridScreenController> SqlServerDatabaseBrowserModel::GridScreen() {
  return TableDataExtensions::GridScreen(*this);
}

void SqlServerDatabaseBrowserModel::ConfirmDatabaseCommand(int32_t code) {
  if (!TableDataExtensions::CheckSelection(*this)) return;
  // Any code other than Start means stop.
  const std::string commandText(code == ActionCode::Start ? SqlServerProtocol::JobCommands::Start
                                                        : SqlServerProtocol::JobCommands::Stop);
  // Read before the dialog opens, so the command goes to the job that was selected when the user
  // asked, even if the selection moves meanwhile.
  auto job = TextOn(NodeName(), Col::Job);
  auto weak = Weak();
  AlertHelper::Confirm(MessageTexts::JobCommandTitle().value_or(""),
                       commandText + MessageTexts::JobCommandMessageText().value_or(""),
                       MessageTexts::JobCommandConfirmText().value_or(""),
                       MessageTexts::JobCommandCancelText().value_or(""), [weak, job, commandText] {
                         // The user may answer after the list has closed; then no command is sent.
                         auto self = weak.lock();
                         if (!self) return;
                         auto command = BridgeCommand::CreateTokenInvokeCommand(
                             std::string(SqlServerProtocol::Types::Agent),
                             std::string(SqlServerProtocol::Methods::JobCommand),
                             {job ? Platform::Value(*job) : Platform::Value(), commandText}, false);
                         // Captures nothing from the model, so the server's reply can be shown
                         // even after the list is gone. A failed call shows no message here.
                         command->SetCallbacks(self->Screen(), [](const ExecutionResult& result) {
                           if (auto item = FirstDataItem(result)) AlertHelper::ShowMessage(Text(*item), false);
                         });
                         RequestExecutor::Execute(command);
                       });
}

// Rows and tables have their own questions, and other nodes keep the base text. The table is named
// unquoted, as dbo.Orders, because this text is only read by the user.
std::string SqlServerDatabaseBrowserModel::DeleteQuestion(int index) {
  const std::string node = NodeName();
  if (node == N::TableRowsNode) return TableDataExtensions::RowDeleteQuestion(*this);
  if (node != N::TableListNode) return BaseListModel::DeleteQuestion(index);
  return TextTable::FormatText("DropTableMessage", {TextOn(N::TableListNode, Col::Schema).value_or("") + "." +
                                                    TextOn(N::TableListNode, Col::TableName).value_or("")});
}

// Returns false on every path, because nothing has been deleted yet when it returns: a row delete
// is still under way, and a table drop is only text.
bool SqlServerDatabaseBrowserModel::DeleteItem() {
  const std::string node = NodeName();
  if (node == N::TableRowsNode) {
    // The rows are read again once the server took the statement.
    RowStatementRun::DeleteSelectedRow(*this);
    return false;
  }
  if (node != N::TableListNode) return false;
  // As on every kind, the DROP waits in the query studio for review:
  // nothing is sent until the user runs it.
  const SqlDialect& dialect = SqlDialect::SqlServer;
  // LastAnswer carries the statement to the studio, so it is set before OpenStudio. Schema and
  // name are quoted separately; quoting them as one text would turn the dot into part of a single
  // name.
  LastAnswer = std::make_shared<AnswerValue>(
      "DROP TABLE " + dialect.QuoteName(TextOn(N::TableListNode, Col::Schema).value_or("")) + "." +
      dialect.QuoteName(TextOn(N::TableListNode, Col::TableName).value_or("")) + ";");
  QueryStudioActions::OpenStudio(*this);
  return false;
}

// Does nothing outside the table list, since the designer is opened as a child of that list's
// node.
void SqlServerDatabaseBrowserModel::OpenTableDesign() {
  if (NodeName() == N::TableListNode) OpenOtherChild(N::TableDesignNode);
}

// Only table rows are written here. False tells that the save is not finished yet, while other
// nodes have nothing to send and report true.
bool SqlServerDatabaseBrowserModel::SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>&) {
  if (NodeName() != N::TableRowsNode) return true;
  // The statement runner closes the form once the server took the row.
  RowStatementRun::SaveRow(*this, item);
  return false;
}

// A new table needs no selected row, so the designer opens without the selection check that OnEdit
// makes.
void SqlServerDatabaseBrowserModel::OnAdd() {
  const std::string node = NodeName();
  if (node == N::TableRowsNode)
    TableDataExtensions::AddRowWithForm(*this);
  else if (node == N::TableListNode)
    OpenTableDesign();
}

void SqlServerDatabaseBrowserModel::OnEdit() {
  const std::string node = NodeName();
  if (node == N::TableRowsNode)
    TableDataExtensions::EditRowWithForm(*this);
  else if (node == N::TableListNode && TableDataExtensions::CheckSelection(*this))
    OpenTableDesign();
}

// Adding needs a usable table form but no selected row, which is why this does not call
// RowFormUsable as CanEdit and CanDelete do.
bool SqlServerDatabaseBrowserModel::CanAdd() {
  if (NodeName() == N::TableRowsNode && !TableDataExtensions::CheckTableForm(*this)) return false;
  return PagedDatabaseListModel::CanAdd();
}

bool SqlServerDatabaseBrowserModel::CanEdit() {
  if (NodeName() == N::TableRowsNode && !RowFormUsable()) return false;
  return PagedDatabaseListModel::CanEdit();
}

bool SqlServerDatabaseBrowserModel::CanDelete() {
  if (NodeName() == N::TableRowsNode && !RowFormUsable()) return false;
  return PagedDatabaseListModel::CanDelete();
}

// The selection is tested first, and without one the table form is not checked at all.
bool SqlServerDatabaseBrowserModel::RowFormUsable() {
  return TableDataExtensions::CheckSelection(*this) && TableDataExtensions::CheckTableForm(*this);
}

void SqlServerDatabaseBrowserModel::OnCode3() {
  // CanDelete is asked again here, so the confirmation does not depend on the caller having
  // checked it.
  if (CanDelete()) TableDataExtensions::ConfirmDeleteRow(*this);
}
// These handlers only forward, and each target checks the selection itself, so they need no guard
// of their own.
void SqlServerDatabaseBrowserModel::OnCode22(const ObjectPtr&) { RunNodeCommand(); }
void SqlServerDatabaseBrowserModel::OnCode23(const ObjectPtr&) { QuerySelectedObject(); }
void SqlServerDatabaseBrowserModel::OnCode24(const ObjectPtr&) { QueryObjectText(); }
// Leads to the same query as OnCode23, so a change to QuerySelectedObject affects both entry
// points.
void SqlServerDatabaseBrowserModel::ModelCommand1() { QuerySelectedObject(); }
void SqlServerDatabaseBrowserModel::ModelCommand2() { QueryDatabaseOptions(); }

}  // namespace QuarnLib
