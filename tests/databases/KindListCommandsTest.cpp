// The commands of the Oracle, DB2 and Access lists against a recorded
// bridge side: the object scripts (Oracle's foreign keys through their own
// generator, Access as an invoke of the node's values), the related-object
// lists of Oracle, and the rows of a table changed one safe statement at a
// time on the table-row list only, with names that hold the kinds' quotes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <mutex>
#include <tuple>

#include <nlohmann/json.hpp>

#include "databases/DatabaseCatalogs.h"
#include "databases/catalog/BrowserOperations.h"
#include "databases/catalog/KindBrowserModel.h"
#include "model/Constants.h"
#include "model/RowMap.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "records/AnswerValue.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/FormFieldType.h"
#include "records/QueryResultSet.h"
#include "model/store/AppSettings.h"
#include "model/store/FormField.h"
#include "model/store/LocalStore.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataTable.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/GridScreenController.h"
#include "support/FormsDriverTest.h"

using namespace QuarnLib;
using Platform::Value;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Drives the database lists in a launched app and checks the requests that reach the bridge
// operations. Handlers in the operation registry note each call in one process-wide log and answer
// with canned tables. A test pushes screens with Walk, acts on the last level's model, runs the
// loop until idle and then reads the log, the model's LastAnswer or the rendered scene. Answers
// must be served before the screen that asks for them is pushed. The log is emptied once per test,
// so tests that count requests inside a loop empty it again for each round.
struct Sent {
  std::string Type, Method;
  std::vector<Value> Parameters;  // without the connection token
};

struct Recorded {
  // Guards Requests; the handlers take it through Record, the tests through Requests() or around a
  // clear.
  std::mutex Lock;
  std::vector<Sent> Requests;
};

// The static outlives each test, which is why SetUp empties the list.
Recorded& Log() {
  static Recorded recorded;
  return recorded;
}

// Drops the first argument, the connection token, so a call with token, "T" and "HR" is logged as
// "T", "HR". The empty check keeps begin() + 1 from running past the end. Handlers still see the
// full list: their a[1] is the log's Parameters[0].
void Record(const std::string& type, const std::string& method, const std::vector<Value>& arguments) {
  std::lock_guard lock(Log().Lock);
  Log().Requests.push_back({type, method, {arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end()}});
}

// Turns the cell texts into a table whose row cells follow the order of the column names.
std::shared_ptr<Platform::DataTable> Table(const std::vector<std::string>& columns, const Rows& rows) {
  auto table = std::make_shared<Platform::DataTable>("Table");
  for (const auto& column : columns) table->Columns().Add(column);
  for (const auto& row : rows) table->AddRow({row.begin(), row.end()});
  table->AcceptChanges();
  return table;
}

// One level of a walk: the node, its answer and the row selected on it.
struct Level {
  std::string Node;
  std::vector<std::string> Columns;
  Rows Answer;
  // Index into Answer, set once the level has loaded. A level with another one below it needs a
  // real row, because the child's parameters come from the selection; -1 on the last level leaves
  // nothing selected.
  int Selected = 0;
};

// Each TEST_P body runs once per device name, with a newly launched app each time.
class KindListCommandsTest : public QuarnTest::FormsDeviceTest {
 protected:
  void SetUp() override {
    FormsDeviceTest::SetUp();
    // The registry is shared by the whole process, so the test starts from an empty one and adds
    // only its own handlers.
    Platform::BridgeOperationRegistry::Default().Clear();
    {
      std::lock_guard lock(Log().Lock);
      Log().Requests.clear();
    }
    RequestExecutor::ResetForTest();
    RegisterDatabaseCatalogs();
    LaunchApp(Device());
    // The settings belong to the running application, so this has to follow LaunchApp.
    QuarnLibApplication::Current()->Settings->InProcessBridge = true;
    RequestExecutor::ConnectionToken = "connection";
    auto& operations = Platform::BridgeOperationRegistry::Default();
    for (const char* kind : {"Oracle", "DB2", "Access"}) {
      const std::string type = std::string(kind) + ".Command";
      // One handler serves both the row statements and the row count that precedes an update or
      // delete. It tells them apart by the start of the text in a[1], since both arrive through
      // the same method.
      operations.RegisterObject(type, std::string(BridgeProtocol::RunMethod), -1,
                                [type](const std::vector<Value>& a) -> std::shared_ptr<Platform::Object> {
                                  // The count of the rows a key names: one.
                                  const bool count = a.size() > 1 && a[1].is_string() &&
                                                     a[1].get<std::string>().rfind("SELECT COUNT(*)", 0) == 0;
                                  // "Count" and "Run" are names for the log only; they let a test
                                  // count the statements without the queries.
                                  Record(type, count ? "Count" : "Run", a);
                                  // The answer of one says that the key names exactly one row, and
                                  // the update and delete tests rely on it to reach their
                                  // statement.
                                  if (count) return Table({"COUNT(*)"}, {{"1"}});
                                  return std::make_shared<QueryResultSet>(
                                      "1", std::make_shared<Platform::DataSet>("Results"));
                                });
    }
  }
  // The base class shuts down first, while the catalogs and handlers it may still reach are in
  // place.
  void TearDown() override {
    FormsDeviceTest::TearDown();
    NodeCatalogs::Clear();
    // Handlers made by Serve refer into answers_, which ends with the fixture, so they must not
    // stay registered.
    Platform::BridgeOperationRegistry::Default().Clear();
    RequestExecutor::ResetForTest();
  }

  // Serves `answer` for the node's query when opened below `parent`.
  void Serve(const std::string& node, const std::shared_ptr<ChildParameter>& parent,
                    const std::vector<std::string>& columns, const Rows& answer) {
    // The type and method to register are read from the node's own descriptor, so the tests need
    // not repeat the catalog's command texts.
    auto descriptor = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(NodeFactory::GetNode(node, parent));
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without a
    // handler for the node.
    ASSERT_TRUE(descriptor && descriptor->CommandText2) << node;
    const std::string type = descriptor->CommandText1.value_or(""), method = *descriptor->CommandText2;
    // A query served again answers the latest rows given for it.
    const bool known = answers_.contains(type + "." + method);
    // Indexing creates the entry, so whether it was known has to be read beforehand. References
    // into a std::map stay valid when other entries are added, which lets the handler below keep
    // this one.
    auto& served = answers_[type + "." + method];
    served = Table(columns, answer);
    // The handler registered the first time returns whatever the entry now holds. Serving
    // OracleUserList with "HR" after another user therefore changes its answer without a second
    // registration.
    if (known) return;
    // Captures the map entry by reference and the names by value, because the names are locals
    // that end with this call.
    Platform::BridgeOperationRegistry::Default().RegisterObject(
        type, method, -1, [type, method, &served](const std::vector<Value>& a) {
          Record(type, method, a);
          return served;
        });
  }
  // From the kind's connection list down the levels, each pushed below the
  // row selected on the one before; the last level's model.
  std::shared_ptr<KindBrowserModel> Walk(const std::string& connections, const std::vector<Level>& levels) {
    // Starts from whatever screen is on top, so a second Walk in a test stacks its screens on
    // those of the first.
    auto root = TopScreen();
    root->Push(BaseScreenController::Create(connections, root->GetChildParameter()));
    RunUntilIdle();
    for (const auto& level : levels) {
      auto above = TopScreen();
      // Comes before the push, because the new screen asks for its rows as the loop runs. Both
      // calls take the parameter from the row selected above, so they describe the same parent.
      Serve(level.Node, above->GetChildParameter(), level.Columns, level.Answer);
      above->Push(BaseScreenController::Create(level.Node, above->GetChildParameter()));
      RunUntilIdle();
      // Selected only after the loop is idle, when the rows have arrived; a load that finishes
      // later could clear the selection.
      TopScreen()->SelectedIndex = level.Selected;
    }
    grid_ = std::dynamic_pointer_cast<GridScreenController>(TopScreen());
    // An EXPECT, since a fatal assertion cannot be used in a function that returns a value.
    // Callers check the returned model for null instead.
    EXPECT_TRUE(grid_) << Render();
    return grid_ ? std::dynamic_pointer_cast<KindBrowserModel>(grid_->Data) : nullptr;
  }
  // Copies the matching requests out under the lock, in order of arrival and whatever their type,
  // so the caller can read them without holding it.
  std::vector<Sent> Requests(const std::string& method) {
    std::lock_guard lock(Log().Lock);
    std::vector<Sent> found;
    for (const auto& request : Log().Requests)
      if (request.Method == method) found.push_back(request);
    return found;
  }
  // Answers the script request with a single cell. The column name differs by kind, "DDL" for
  // Oracle and "TEXT" for DB2, so the model has to find the text under its own kind's column.
  void ServeScript(const std::string& type, const std::string& column, const std::string& text) {
    Platform::BridgeOperationRegistry::Default().RegisterObject(
        type, std::string(BridgeProtocol::NodeScriptMethod), -1, [type, column, text](const std::vector<Value>& a) {
          Record(type, std::string(BridgeProtocol::NodeScriptMethod), a);
          return Table({column}, {{text}});
        });
  }
  // Describes a table to the local store with Id as its key and Name as an ordinary field. The key
  // is what later puts '7' into the text of an update or delete. The table argument is the stored,
  // unquoted name, such as a'b.Or'der.
  static void StoreKeyedFields(int32_t kind, const std::string& table) {
    for (auto [position, name, key] : {std::tuple{1, "Id", true}, std::tuple{2, "Name", false}}) {
      FormField field;
      field.Position = position;
      field.Name = name;
      field.FieldType = FormFieldType::Text;
      field.IsKey = key;
      LocalStore::InsertFormField(kind, table, field);
    }
  }
  // Builds the edited values as SaveItem takes them, by field name; the names match those of
  // StoreKeyedFields.
  static std::shared_ptr<RowMap> Row(const std::string& id, const std::string& name) {
    auto row = std::make_shared<RowMap>();
    row->Values.Add("Id", id);
    row->Values.Add("Name", name);
    return row;
  }

  // The last level's grid of the latest Walk; tests use it to change the selection or the action
  // code.
  std::shared_ptr<GridScreenController> grid_;
  // Keyed by type and method joined with a dot. The entries are what the registered handlers
  // return, so none may be erased while its handler is registered.
  std::map<std::string, std::shared_ptr<Platform::DataTable>> answers_;
};

const std::vector<std::string> Users = {"USERNAME"};
const std::vector<std::string> OracleTables = {"TABLE_NAME"};

// The expected parameters are the object, its owner and the command, in that order. Quote marks
// inside the names travel unchanged here: Or"der is sent as it is, since these are values and not
// SQL text.
TEST_P(KindListCommandsTest, ScriptsSendObjectOwnerAndCommandAndKeepTheAnswer) {
  ServeScript("Oracle.Schema", "DDL", "CREATE TABLE x");
  ServeScript("DB2.Schema", "TEXT", "CREATE TABLE x");
  struct Case {
    std::string Connections;
    std::vector<Level> Walk;
    std::vector<Value> Expected;
  };
  // These levels keep the default selection of row 0, so each can have a further level below it.
  const Level user{"OracleUserList", Users, {{"a\"b"}}};
  const Level table{"OracleTableList", OracleTables, {{"Or\"der"}}};
  const Level schema{"DB2SchemaList", {"SCHEMANAME"}, {{"a\"b"}}};
  const Case cases[] = {
      {NodeNames::OracleConnectionsNode, {user, table}, {"Or\"der", "a\"b", "TableScript"}},
      // A foreign key's script comes from its own generator; other types
      // keep the node's command text.
      {NodeNames::OracleConnectionsNode,
       {user, table, {"OracleTableConstraintList", {"CONSTRAINT_NAME", "CONSTRAINT_TYPE"}, {{"FK1", "R"}}}},
       {"FK1", "a\"b", "REF_CONSTRAINT"}},
      {NodeNames::OracleConnectionsNode,
       {user, table, {"OracleTableConstraintList", {"CONSTRAINT_NAME", "CONSTRAINT_TYPE"}, {{"PK1", "P"}}}},
       {"PK1", "a\"b", "ConstraintScript"}},
      // DB2 names the object and its schema, and reads the answer's own column.
      {NodeNames::DB2ConnectionsNode, {schema, {"DB2TableList", {"TABNAME"}, {{"Or\"der"}}}},
       {"Or\"der", "a\"b", "TableScript"}},
      {NodeNames::DB2ConnectionsNode, {schema, {"DB2ViewList", {"VIEWNAME"}, {{"V1"}}}}, {"V1", "a\"b", "ViewScript"}},
  };
  for (const auto& c : cases) {
    {
      // Without this, the check for exactly one request would also count those of the earlier
      // cases.
      std::lock_guard lock(Log().Lock);
      Log().Requests.clear();
    }
    auto model = Walk(c.Connections, c.Walk);
    ASSERT_TRUE(model);
    model->LoadScript();
    RunUntilIdle();
    auto sent = Requests(std::string(BridgeProtocol::NodeScriptMethod));
    ASSERT_EQ(sent.size(), 1u) << c.Walk.back().Node;
    EXPECT_EQ(sent[0].Parameters, c.Expected) << c.Walk.back().Node;
    auto answer = std::dynamic_pointer_cast<AnswerValue>(model->LastAnswer);
    ASSERT_TRUE(answer) << c.Walk.back().Node;
    EXPECT_EQ(answer->Value, "CREATE TABLE x");
    // The list is still in front: the script the user asked for is shown.
    auto shown = Scene();
    ASSERT_TRUE(shown.Alert) << c.Walk.back().Node << "\n" << Render();
    EXPECT_EQ(shown.Alert->Message, "CREATE TABLE x");
    // Closes the message, so that the next case starts with a list in front again.
    ASSERT_TRUE(Alert("0").Ok);
  }
}

// A long script is shown as its head and a line that sends the user to
// Query, so the message always fits the screen and closes.
TEST(ScriptPreviewTest, ShortScriptsShowWholeLongOnesTheirHeadWithoutASplitCharacter) {
  // Opens with a line break and the UTF-8 bytes of an ellipsis, so the mark stands on a line of
  // its own.
  const std::string tail = "\n\xE2\x80\xA6\nQuery opens the whole text in the studio.";
  std::string twelveLines;
  for (int i = 0; i < 12; ++i) twelveLines += "line " + std::to_string(i) + "\n";
  std::string tenLines;
  // The tenth line has no line break, because the tail brings its own. The same text is therefore
  // both a script short enough to show whole and the head expected of the twelve-line one.
  for (int i = 0; i < 10; ++i) tenLines += "line " + std::to_string(i) + (i < 9 ? "\n" : "");
  // 399 ASCII bytes, then a two-byte letter across the 400-byte cut.
  const std::string wide = std::string(399, 'a') + "\xC3\xA9" + std::string(100, 'b');
  // The cases pin both limits. Ten lines pass whole and twelve are cut after the tenth. The last
  // script has 399 + 2 + 100 = 501 bytes and a cut at 400 would keep half of the two-byte letter,
  // so the head ends at 399.
  const struct {
    std::string Script, Shown;
  } cases[] = {
      {"CREATE TABLE x (id int)", "CREATE TABLE x (id int)"},
      {tenLines, tenLines},
      {twelveLines, tenLines + tail},
      {wide, std::string(399, 'a') + tail},
  };
  for (const auto& c : cases) EXPECT_EQ(BrowserOperations::ScriptPreview(c.Script), c.Shown) << c.Script;
}

// An answer that arrives once the user has moved on covers nothing: the
// script is kept for Query, and the screen in front stays as it was.
TEST_P(KindListCommandsTest, AScriptThatArrivesAfterTheUserMovedOnIsKeptWithoutAMessage) {
  ServeScript("Oracle.Schema", "DDL", "CREATE TABLE x");
  auto model = Walk(NodeNames::OracleConnectionsNode,
                    {{"OracleUserList", Users, {{"HR"}}}, {"OracleTableList", OracleTables, {{"T"}}}});
  ASSERT_TRUE(model);
  // Another controller now covers the list, so the answer below arrives while the list is no
  // longer in front.
  grid_->Push(std::make_shared<Platform::ViewController>());
  RunUntilIdle();
  model->LoadScript();
  RunUntilIdle();
  auto answer = std::dynamic_pointer_cast<AnswerValue>(model->LastAnswer);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Value, "CREATE TABLE x");
  // The answer was kept above, so a missing alert means that only the message was held back.
  EXPECT_FALSE(Scene().Alert) << Render();
}

// Covers two ways to get no script: without a selected row no request leaves, and with one the
// bridge side throws. Either way the earlier answer has to survive.
TEST_P(KindListCommandsTest, WithoutSelectionOrOnAFailedAnswerTheScriptChangesNothing) {
  auto model = Walk(NodeNames::OracleConnectionsNode, {{"OracleUserList", Users, {{"HR"}}},
                                                       {"OracleTableList", OracleTables, {{"T"}}, -1}});
  ASSERT_TRUE(model);
  auto kept = std::make_shared<AnswerValue>("kept");
  // A marker object: the last check compares pointers, so even a new answer with equal text would
  // fail.
  model->LastAnswer = kept;
  model->LoadScript();
  RunUntilIdle();
  EXPECT_TRUE(Requests(std::string(BridgeProtocol::NodeScriptMethod)).empty());
  Platform::BridgeOperationRegistry::Default().RegisterObject(
      "Oracle.Schema", std::string(BridgeProtocol::NodeScriptMethod), -1,
      [](const std::vector<Value>&) -> std::shared_ptr<Platform::Object> {
        // Stands for a failure on the bridge side. This handler does not log its call, so only the
        // kept answer is checked afterwards.
        throw Platform::InvalidOperation("ORA-31603: object not found");
      });
  // With a row selected, LoadScript gets past the check that stopped it the first time and reaches
  // the throwing handler.
  grid_->SelectedIndex = 0;
  model->LoadScript();
  RunUntilIdle();
  EXPECT_EQ(model->LastAnswer, kept);
}

TEST_P(KindListCommandsTest, RelatedListsOpenForTheSelectedViewOrProcedureAndTheChildNameStays) {
  struct Case {
    Level Object;
    int Code;
    std::string Opened;
  };
  const Case cases[] = {
      {{"OracleViewList", {"VIEW_NAME"}, {{"V\"1"}}}, 40, "OracleRelatedListA"},
      {{"OracleProcedureList", {"OBJECT_NAME"}, {{"P1"}}}, 42, "OracleRelatedListB"},
  };
  for (const auto& c : cases) {
    auto model = Walk(NodeNames::OracleConnectionsNode, {{"OracleUserList", Users, {{"HR"}}}, c.Object});
    ASSERT_TRUE(model);
    // Keeps the list's own grid at hand, as the related list is about to take its place on top.
    auto list = grid_;
    // Read before the command runs, to show that opening a related list leaves the node's usual
    // child in place for later.
    const auto child = list->Node->ChildNodeName;
    Serve(c.Opened, list->GetChildParameter(), {"REFERENCED_NAME"}, {{"X"}});
    c.Code == 40 ? model->OnCode40() : model->OnCode42();
    RunUntilIdle();
    ASSERT_TRUE(TopScreen()->Node) << Render();
    EXPECT_EQ(TopScreen()->Node->Name, c.Opened);
    EXPECT_EQ(list->Node->ChildNodeName, child);
    auto descriptor = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(TopScreen()->Node);
    auto sent = Requests(*descriptor->CommandText2);
    // The log is not emptied between cases, so the checks use the latest request and not a count.
    ASSERT_FALSE(sent.empty()) << c.Opened;
    // Looks for the selected object's name anywhere among the parameters, so their order is left
    // open. For the view the name is V"1, with its quote mark unchanged.
    EXPECT_NE(std::find(sent.back().Parameters.begin(), sent.back().Parameters.end(),
                        c.Object.Answer[0][0]),
              sent.back().Parameters.end())
        << Value(sent.back().Parameters).dump();
  }
}

// The table-row list of a table with a hostile name, its rows keyed by Id.
struct RowKind {
  int32_t Kind;
  std::string Connections;
  std::vector<Level> Levels;
  // The key under which the table's fields are stored: owner, dot and table without quoting, or
  // the table alone for Access.
  std::string StoredName;
  std::string CommandType;
  // The name as it must stand in the SQL text. DB2 doubles an inner quote, so a"b becomes "a""b";
  // Access puts the name in brackets and leaves the quote alone.
  std::string QuotedTable;
};

// Tests pick entries by index: 0 is Oracle, 1 DB2 and 2 Access. The row list has to stay the last
// level of each entry, since one test removes it to get the lists above.
const RowKind RowKinds[] = {
    // Oracle names cannot hold a quote mark at all.
    {DatabaseKind::Oracle, NodeNames::OracleConnectionsNode,
     {{"OracleUserList", Users, {{"a'b"}}}, {"OracleTableList", OracleTables, {{"Or'der"}}},
      {"OracleTableRowList", {"Id", "Name"}, {{"7", "Ann"}}}},
     "a'b.Or'der", "Oracle.Command", "\"a'b\".\"Or'der\""},
    {DatabaseKind::DB2, NodeNames::DB2ConnectionsNode,
     {{"DB2SchemaList", {"SCHEMANAME"}, {{"a\"b"}}}, {"DB2TableList", {"TABNAME"}, {{"Or\"der"}}},
      {"DB2TableRowList", {"Id", "Name"}, {{"7", "Ann"}}}},
     "a\"b.Or\"der", "DB2.Command", "\"a\"\"b\".\"Or\"\"der\""},
    {DatabaseKind::Access, NodeNames::AccessConnectionsNode,
     {{"AccessTableList", {"Design"}, {{"Or\"der"}}}, {"AccessTableRowList", {"Id", "Name"}, {{"7", "Ann"}}}},
     "Or\"der", "Access.Command", "[Or\"der]"},
};

// Runs an insert, an update, a save under another action code and a delete, then expects three
// statements in that order. SaveItem returns false here, where the row is turned into a request;
// off the row list it returns true and sends nothing.
TEST_P(KindListCommandsTest, RowsAreAddedEditedAndDeletedWithTheKindsQuotedTableName) {
  for (const auto& kind : RowKinds) {
    {
      std::lock_guard lock(Log().Lock);
      Log().Requests.clear();
    }
    // Stored before the walk, so the fields and their key are there when the row list opens.
    StoreKeyedFields(kind.Kind, kind.StoredName);
    auto model = Walk(kind.Connections, kind.Levels);
    ASSERT_TRUE(model);
    grid_->ActionCode = ActionCode::Add;
    EXPECT_FALSE(model->SaveItem(Row("8", "O'Brien"), nullptr));
    RunUntilIdle();
    // The reload after the insert cleared the selection: the edit is of
    // the row selected again.
    grid_->SelectedIndex = 0;
    grid_->ActionCode = ActionCode::Edit;
    EXPECT_FALSE(model->SaveItem(Row("7", "Bo"), nullptr));
    RunUntilIdle();
    // Neither the add nor the edit code. The total of three statements below shows that this save
    // sends none.
    grid_->ActionCode = 9;
    EXPECT_FALSE(model->SaveItem(Row("7", "Cy"), nullptr));
    RunUntilIdle();
    // Selects the row again, because a reload after a change clears the selection and the delete
    // needs it.
    grid_->SelectedIndex = 0;
    model->DeleteItem();
    RunUntilIdle();
    auto sent = Requests("Run");
    ASSERT_EQ(sent.size(), 3u) << kind.Connections << Render();
    const std::string verbs[] = {"INSERT INTO " + kind.QuotedTable, "UPDATE " + kind.QuotedTable,
                                 "DELETE FROM " + kind.QuotedTable};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(sent[i].Type, kind.CommandType);
      const std::string text = sent[i].Parameters.at(0).get<std::string>();
      EXPECT_EQ(text.rfind(verbs[i], 0), 0u) << text;
      // The second parameter separates changes from queries: TrueText goes with a statement,
      // FalseText with the counts checked below.
      EXPECT_EQ(sent[i].Parameters.at(1), TrueText);
      if (i > 0) {
        // Update and delete must name the row by its key as a quoted literal. The insert is left
        // out, as its Id is 8.
        EXPECT_NE(text.find("'7'"), std::string::npos) << text;
      }
    }
    EXPECT_NE(sent[0].Parameters.at(0).get<std::string>().find("'O''Brien'"), std::string::npos);
    // Before the update and the delete: the count of the rows their key names, as a query.
    auto counts = Requests("Count");
    // One count each for the update and the delete; the insert has no existing row to look for.
    ASSERT_EQ(counts.size(), 2u) << kind.Connections;
    for (const auto& count : counts) {
      // For DB2 the text has to begin with SELECT COUNT(*) FROM "a""b"."Or""der" WHERE, so the
      // count names the same quoted table as the statement it precedes.
      EXPECT_EQ(count.Parameters.at(0).get<std::string>().rfind("SELECT COUNT(*) FROM " + kind.QuotedTable + " WHERE ", 0),
                0u);
      EXPECT_EQ(count.Parameters.at(1), FalseText);
    }
  }
}

TEST_P(KindListCommandsTest, OffTheRowListRowCommandsSendNothing) {
  const RowKind* kinds[] = {&RowKinds[1], &RowKinds[2]};
  for (const RowKind* kind : kinds) {
    // The fields and the key are stored, so a refusal below cannot be put down to a missing
    // description of the table.
    StoreKeyedFields(kind->Kind, kind->StoredName);
    std::vector<Level> levels = kind->Levels;
    levels.pop_back();
    // Stops at every list above the rows: for DB2 the schema list and then the table list, for
    // Access the table list alone.
    for (size_t depth = 1; depth <= levels.size(); ++depth) {
      auto model = Walk(kind->Connections, {levels.begin(), levels.begin() + static_cast<long>(depth)});
      ASSERT_TRUE(model);
      auto screen = TopScreen();
      for (int code : {ActionCode::Add, ActionCode::Edit}) {
        grid_->ActionCode = code;
        // True means that the row was not taken up; compare the false on the row list.
        EXPECT_TRUE(model->SaveItem(Row("1", "x"), nullptr));
      }
      EXPECT_FALSE(model->DeleteItem());
      model->OnAdd();
      model->OnEdit();
      RunUntilIdle();
      // Neither OnAdd nor OnEdit may open a form here, so the same screen has to be on top.
      EXPECT_EQ(TopScreen(), screen) << levels[depth - 1].Node;
    }
    EXPECT_TRUE(Requests("Run").empty()) << kind->Connections;
  }
}

// On the table list a delete only writes the DROP statement into LastAnswer for the user to run.
// DeleteItem returns false, as nothing has been removed.
TEST_P(KindListCommandsTest, OracleTableListDeletePreparesAQuotedDropAndSendsNothing) {
  auto model = Walk(NodeNames::OracleConnectionsNode, {{"OracleUserList", Users, {{"a'b"}}},
                                                       {"OracleTableList", OracleTables, {{"Or'der"}}}});
  ASSERT_TRUE(model);
  {
    std::lock_guard lock(Log().Lock);
    Log().Requests.clear();
  }
  EXPECT_FALSE(model->DeleteItem());
  RunUntilIdle();
  auto answer = std::dynamic_pointer_cast<AnswerValue>(model->LastAnswer);
  ASSERT_TRUE(answer);
  // Each part is quoted on its own with the dot between them; the single quotes need no doubling
  // inside double quotes.
  EXPECT_EQ(answer->Value, R"(DROP TABLE "a'b"."Or'der")");
  EXPECT_TRUE(Requests("Run").empty());
}

TEST_P(KindListCommandsTest, ARowListWithoutKeyFieldStopsTheRowRequestsAfterTheMessage) {
  for (const RowKind* kind : {&RowKinds[0], &RowKinds[1]}) {
    FormField field;
    field.Position = 1;
    field.Name = "Name";
    field.FieldType = FormFieldType::Text;
    // Only Name is stored and it is not marked as key, so nothing can identify a row of this
    // table.
    LocalStore::InsertFormField(kind->Kind, kind->StoredName, field);
    auto model = Walk(kind->Connections, kind->Levels);
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->CanAdd()) << kind->Connections;
    RunUntilIdle();
    EXPECT_TRUE(Scene().Alert.has_value()) << kind->Connections;
    RunUntilIdle();
    // The message is all that happens: the row list is still on top and no form has opened.
    EXPECT_EQ(TopScreen(), grid_) << kind->Connections;
  }
}

TEST_P(KindListCommandsTest, AccessScriptIsAnInvokeOfTheNodesValuesAndCommandText) {
  // Registered as a plain value and not as an object, because the Access script arrives as text
  // and not in a table.
  Platform::BridgeOperationRegistry::Default().Register(
      "Access.Catalog", std::string(BridgeProtocol::NodeScriptMethod), -1, [](const std::vector<Value>& a) {
        Record("Access.Catalog", std::string(BridgeProtocol::NodeScriptMethod), a);
        return Value("RELATION r");
      });
  auto model = Walk(NodeNames::AccessConnectionsNode, {{"AccessLeafListA", {"RelationName"}, {{"R'1"}}}});
  ASSERT_TRUE(model);
  model->LoadScript();
  RunUntilIdle();
  auto sent = Requests(std::string(BridgeProtocol::NodeScriptMethod));
  ASSERT_EQ(sent.size(), 1u);
  // The node's values travel together as one array, followed by the command text, where Oracle and
  // DB2 send each value as its own parameter.
  EXPECT_EQ(sent[0].Parameters, (std::vector<Value>{Value::array({"R'1"}), "RelationScript"}));
  auto answer = std::dynamic_pointer_cast<AnswerValue>(model->LastAnswer);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Value, "RELATION r");
}

// Search takes the keyboard to the search bar over the rows, Columns shows
// the same rows in the node's other layout (rows or tiles) and back, and
// Info (DB2's table and view lists) opens the selected row's values in a
// read-only form.
TEST_P(KindListCommandsTest, SearchColumnsAndInfoActOnTheDatabaseLists) {
  // Nothing is selected, which suits the case that ends on this list. The cases that go deeper
  // rebuild the level from its parts and so get the default selection of row 0.
  const Level schema{"DB2SchemaList", {"SCHEMANAME"}, {{"SHOP"}, {"HR"}}, -1};
  struct Case {
    std::string Connections;
    std::vector<Level> Walk;
    std::vector<int32_t> Codes;
  };
  const Case cases[] = {
      {NodeNames::DB2ConnectionsNode, {schema}, {ActionCode::Search, ActionCode::Columns}},
      {NodeNames::DB2ConnectionsNode,
       {{schema.Node, schema.Columns, schema.Answer},
        {"DB2TableList", {"TABNAME", "CARD"}, {{"ORDERS", "2"}, {"CUSTOMERS", "3"}}, -1}},
       {ActionCode::Search, ActionCode::Info}},
      {NodeNames::DB2ConnectionsNode,
       {{schema.Node, schema.Columns, schema.Answer}, {"DB2ViewList", {"VIEWNAME", "READONLY"}, {{"BIG", "Y"}}, -1}},
       {ActionCode::Info}},
      {NodeNames::OracleConnectionsNode,
       {{"OracleUserList", Users, {{"HR"}}}, {"OracleViewList", {"VIEW_NAME"}, {{"V1"}, {"V2"}}, -1}},
       {ActionCode::Search, ActionCode::Columns}},
      {NodeNames::AccessConnectionsNode, {{"AccessTableList", {"Design"}, {{"Orders"}, {"Staff"}}, -1}},
       {ActionCode::Search}},
  };
  // The rows shown: grid rows, else tiles.
  auto shown = [this] {
    // A list shows either grid rows or tiles, so one of the two counts is 0 and their sum is the
    // number of rows shown.
    auto scene = Scene();
    return std::pair{scene.Main.GridRows.size(), scene.Main.Items.size()};
  };
  for (const auto& c : cases) {
    const auto& list = c.Walk.back();
    ASSERT_TRUE(Walk(c.Connections, c.Walk)) << list.Node;
    const auto rows = list.Answer.size();
    std::set<int32_t> toolbar;
    // A toolbar id is one letter followed by the action code, so "t41" gives 41.
    for (const auto& item : Scene().Main.Toolbar) toolbar.insert(std::stoi(item.Id.substr(1)));
    // Codes lists the buttons that must be present. The blocks below go by the toolbar itself, so
    // a button that a case does not list is still tried.
    for (int32_t code : c.Codes) ASSERT_TRUE(toolbar.contains(code)) << list.Node << " shows no " << code;
    if (toolbar.contains(ActionCode::Columns)) {
      const auto before = shown();
      ASSERT_EQ(before.first + before.second, rows) << list.Node << "\n" << Render();
      ASSERT_TRUE(Tap("t41").Ok) << list.Node;
      // The counts change places: two grid rows and no tiles, (2, 0), become (0, 2). The second
      // tap has to bring the first layout back.
      EXPECT_EQ(shown(), std::pair(before.second, before.first)) << list.Node << "\n" << Render();
      ASSERT_TRUE(Tap("t41").Ok) << list.Node;
      EXPECT_EQ(shown(), before) << list.Node << "\n" << Render();
    }
    if (toolbar.contains(ActionCode::Search)) {
      ASSERT_TRUE(Tap("t19").Ok) << list.Node;
      EXPECT_TRUE(Scene().Main.SearchFocused) << list.Node << "\n" << Render();
      EXPECT_FALSE(Scene().Keyboard.empty()) << list.Node;
      // Types the first cell of the last row, such as "HR" next to "SHOP". That text must match no
      // other row of the case, or the count of one below fails.
      ASSERT_TRUE(Type(list.Answer.back()[0]).Ok) << list.Node;
      EXPECT_EQ(shown().first + shown().second, 1u) << list.Node << "\n" << Render();
      // Ends the search, so that the Info step works on the full list again.
      ASSERT_TRUE(CancelSearch().Ok) << list.Node;
      EXPECT_EQ(shown().first + shown().second, rows) << list.Node;
    }
    if (toolbar.contains(ActionCode::Info)) {
      // Nothing selected: the message says so and nothing opens.
      auto screen = TopScreen();
      ASSERT_TRUE(Tap("t18").Ok) << list.Node;
      ASSERT_TRUE(Scene().Alert) << list.Node << "\n" << Render();
      ASSERT_TRUE(Alert("0").Ok);
      EXPECT_EQ(FrontController(), screen) << Render();
      // The walk left nothing selected for the first tap; row 0 is chosen now, so the form must
      // show Answer[0].
      grid_->SelectedIndex = 0;
      ASSERT_TRUE(Tap("t18").Ok) << list.Node;
      ASSERT_NE(FrontController(), screen) << list.Node << "\n" << Render();
      // Every column of the answer needs a form row under its own name with the value of the
      // selected row.
      for (std::size_t column = 0; column < list.Columns.size(); ++column)
        EXPECT_EQ(FormRow(list.Columns[column]).Value, list.Answer[0][column]) << list.Node << "\n" << Render();
      // The form's close.
      ASSERT_TRUE(Tap("t12").Ok) << Render();
      EXPECT_EQ(FrontController(), screen) << Render();
    }
  }
}

// The names reach SetUp through Device(). ScriptPreviewTest is a plain TEST without an app, so it
// runs once and not per device.
INSTANTIATE_TEST_SUITE_P(Devices, KindListCommandsTest, ::testing::Values("phone", "pad"));

}  // namespace
