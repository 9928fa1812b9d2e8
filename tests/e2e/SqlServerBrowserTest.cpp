// The SQL Server tree through the driver, on a phone and on a pad, against
// the scripted SQL Server behind a loopback test bridge: connect, walk every
// node the script answers, the node command, object queries and scripts
// (hostile names escaped), the job commands after the question, the drop
// after the question, a table's data rows added, edited and deleted as
// statements, and the table designer from its first fetch to the one
// create or alter command that carries the whole column table.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bridge/lib/AccountLogin.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/sqlserver/ScriptedSqlServer.h"
#include "databases/DatabaseCatalogs.h"
#include "databases/sqlserver/SqlServerColumnDetailScreenController.h"
#include "databases/sqlserver/SqlServerCommandHelper.h"
#include "databases/sqlserver/SqlServerDatabaseBrowserModel.h"
#include "databases/sqlserver/SqlServerNodeNames.h"
#include "databases/sqlserver/SqlServerTableAddEditScreenController.h"
#include "databases/sqlserver/SqlServerTableColumnsModel.h"
#include "model/Constants.h"
#include "model/RowMap.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "model/protocol/SqlServerProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "records/AnswerValue.h"
#include "records/TileItem.h"
#include "shell/nodes/NodeNames.h"
#include "records/ColumnDefinition.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/ResultRow.h"
#include "model/store/AppSettings.h"
#include "platform/TypeRegistry.h"
#include "shell/nodes/TableModeTarget.h"
#include "shell/app/QuarnLibApplication.h"
#include "records/SortCondition.h"
#include "records/FilterCondition.h"
#include "records/ResultTable.h"
#include "model/store/BridgeProfile.h"
#include "model/store/ConnectionProfile.h"
#include "model/store/FormField.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/PickerView.h"
#include "platform/TextField.h"
#include "platform/View.h"
#include "shell/app/AppUtil.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/theme/TextTable.h"
#include "shell/screens/GridScreenController.h"
#include "support/FormsDriverTest.h"
#include "tools/studio/QueryScreenController.h"
#include "tools/studio/QueryStudioScreenController.h"
#include "toolkit/TextHelpers.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/TableDataModel.h"
#include "tools/tabledata/TableDataTexts.h"
#include "tools/tabledata/TableRowDetailScreenController.h"

using namespace QuarnLib;

namespace {

namespace N = SqlServerNodes;
namespace P = SqlServerProtocol;
using Request = QuarnTest::ScriptedSqlServer::Request;
using Platform::Value;

constexpr const char* BridgeUser = "ada";
constexpr const char* BridgePassword = "bridge pass";

std::string TextOf(const Value& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

std::vector<std::string> Texts(const std::vector<Value>& values) {
  std::vector<std::string> texts;
  for (const auto& value : values) texts.push_back(TextOf(value));
  return texts;
}

class SqlServerBrowserTest : public QuarnTest::FormsDeviceTest {
 protected:
  void SetUp() override {
    BridgeDispatcher::RegisterOperations(operations_);
    QuarnTest::AccountLogin::Register(operations_, BridgeUser, BridgePassword);
    server_.Register(operations_);
    bridge_ = std::make_unique<QuarnTest::TestBridge>(operations_);
    FormsDriverTest::SetUp();
    RequestExecutor::ResetForTest();
    RegisterDatabaseCatalogs();
    LaunchApp(Device());
    Connect();
  }
  void TearDown() override {
    FormsDriverTest::TearDown();
    NodeCatalogs::Clear();
    RequestExecutor::ResetForTest();
    bridge_.reset();
  }

  // Logs into the bridge, then connects a saved SQL Server connection: the
  // connection home is on top.
  void Connect() {
    BridgeProfile profile = bridge_->Profile();
    profile.UserName = BridgeUser;
    profile.Password = Toolkit::TextHelpers::ToBase64Text(BridgePassword);
    LocalStore::InsertBridgeProfile(profile);
    ConnectionProfile connection;
    connection.Kind = KindTable::SqlServer.Kind;
    connection.Name = "Scripted";
    connection.Host = "127.0.0.1";
    connection.UserName = QuarnTest::ScriptedSqlServer::User;
    connection.Password = Toolkit::TextHelpers::ToBase64Text(QuarnTest::ScriptedSqlServer::Password);
    LocalStore::InsertConnection(connection);
    ASSERT_TRUE(Tap("t4").Ok) << Render();
    ASSERT_TRUE(Tap("d0").Ok) << Render();
    ASSERT_FALSE(Scene().Alert) << Render();
    ASSERT_TRUE(Tap("d1").Ok) << Render();
    ASSERT_TRUE(Tap("d0").Ok) << Render();
    ASSERT_FALSE(Scene().Alert) << Render();
    ASSERT_EQ(Top()->Node->Name, N::SqlServerConnectionHomeNode) << Render();
    const auto connects = server_.RequestsOf(BridgeProtocol::SqlServerConnectionType, BridgeProtocol::ConnectMethod);
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(Texts(connects[0].Parameters),
              (std::vector<std::string>{"127.0.0.1", "sa", QuarnTest::ScriptedSqlServer::Password, std::string(FalseText)}));
    server_.ClearRequests();
  }

  std::shared_ptr<GridScreenController> Top() { return std::dynamic_pointer_cast<GridScreenController>(TopScreen()); }
  template <class Model>
  std::shared_ptr<Model> TopModel() {
    auto model = std::dynamic_pointer_cast<Model>(Top()->Data);
    EXPECT_TRUE(model) << Render();
    return model;
  }
  // The title of the top screen's row: its tile's in the tiles, else the
  // text of the node's first identifying column.
  std::optional<std::string> RowTitle(int index) {
    auto& model = *Top()->Data;
    if (auto tile = model.GetTileItem(index)) return tile->Title;
    auto row = std::dynamic_pointer_cast<ResultRowItem>(model.GetItem(index));
    auto node = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(Top()->Node);
    if (!row || !model.ResultTable || !node || !node->ParameterNames || node->ParameterNames->empty())
      return std::nullopt;
    const Value* value = model.ResultTable->GetValue(*row, node->ParameterNames->front());
    if (!value) return std::nullopt;
    return TextOf(*value);
  }
  // Opens the row of the top screen whose first column's text (or menu
  // title) is `title`.
  void Open(const std::string& title) {
    auto screen = Top();
    ASSERT_TRUE(screen && screen->Data) << Render();
    for (int i = 0; i < screen->Data->Count(); ++i)
      if (RowTitle(i) == title) {
        // The row's open icon.
        screen->SelectRow(i);
        RunUntilIdle();
        ASSERT_FALSE(Scene().Alert) << Render();
        return;
      }
    FAIL() << "no row " << title << " in\n" << Render();
  }
  void Select(const std::string& title) {
    auto screen = Top();
    for (int i = 0; i < screen->Data->Count(); ++i)
      if (RowTitle(i) == title) {
        // A tap on the row selects it.
        screen->SelectedIndex = i;
        return;
      }
    FAIL() << "no row " << title << " in\n" << Render();
  }
  // Selects the row whose column holds the text.
  void SelectWhere(const std::string& column, const std::string& text) {
    auto screen = Top();
    auto& model = *screen->Data;
    for (int i = 0; model.ResultTable && i < model.Count(); ++i) {
      auto row = std::dynamic_pointer_cast<ResultRowItem>(model.GetItem(i));
      const Value* value = row ? model.ResultTable->GetValue(*row, column) : nullptr;
      if (value && TextOf(*value) == text) {
        screen->SelectedIndex = i;
        return;
      }
    }
    FAIL() << "no row with " << column << " " << text << " in\n" << Render();
  }
  // Back to the connection home.
  void BackHome() {
    while (Top() && Top()->Node->Name != N::SqlServerConnectionHomeNode) GoBack();
  }
  // As the toolbar's button of that code does.
  void Command(int32_t code) {
    auto button = std::make_shared<Platform::View>();
    button->SetTag(code);
    Top()->Data->RunCommandHandler(code, button);
    RunUntilIdle();
  }
  // The tables of the shop database (full navigation: through the tabs).
  void OpenTables() {
    Open("Databases");
    Open("shop");
    if (!AppUtil::CompactNavigation()) Open("Tables");
    ASSERT_EQ(Top()->Node->Name, N::TableListNode) << Render();
  }
  // An object query or text whose answer opens the result node: the result
  // shows, and going back returns to the list it was asked from.
  void CommandShowingResult(int32_t code) {
    auto list = Top();
    Command(code);
    if (Scene().Alert) {
      ASSERT_TRUE(Alert("OK").Ok);
    }
    if (Top() == list) return;
    EXPECT_EQ(*Top()->Node->Name, NodeNames::ObjectResultNode);
    GoBack();
    ASSERT_EQ(Top(), list);
  }
  // The list's back command; a changed form's question is answered Discard.
  void GoBack() {
    auto screen = Top();
    Command(12);
    if (Scene().Alert) {
      ASSERT_TRUE(Alert("Discard").Ok) << Render();
    }
    ASSERT_NE(Top(), screen) << Render();
  }
  std::vector<Request> Sent(std::string_view type, std::string_view method) { return server_.RequestsOf(type, method); }

  Platform::BridgeOperationRegistry operations_;
  QuarnTest::ScriptedSqlServer server_;
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
};

TEST_P(SqlServerBrowserTest, EveryScriptedNodeAnswersWithTheCataloguesQuery) {
  // Breadth first from the connection home: every list row opens its child,
  // every tab host its tabs; each node's query names its type, method and
  // the values of the rows selected above.
  std::set<std::string> queried;
  std::function<void(int)> walk = [&](int depth) {
    auto screen = Top();
    auto node = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(screen->Node);
    if (node && node->CommandText2) {
      auto sent = server_.Requests();
      ASSERT_FALSE(sent.empty()) << *node->Name;
      EXPECT_EQ(sent.back().Type, node->CommandText1) << *node->Name;
      EXPECT_EQ(sent.back().Method, node->CommandText2) << *node->Name;
      if (!node->CommandText3) {
        EXPECT_EQ(sent.back().Parameters.size(), node->ParameterMap.size()) << *node->Name;
        // The server's log entries are reached here only from the agent's (the
        // server's log list scripts no rows); their map still names the
        // server's log list, which is not above them, so the bridge is asked
        // for the current log.
        const bool belowAgentLog = *node->Name == N::SqlServerLogEntryListNode;
        for (size_t i = 0; i < node->ParameterMap.size() && i < sent.back().Parameters.size(); ++i)
          EXPECT_EQ(sent.back().Parameters[i].is_null(), belowAgentLog)
              << *node->Name << " " << node->ParameterMap[i].first;
      }
      queried.insert(*node->CommandText1 + "." + *node->CommandText2);
    }
    if (depth == 0 || !screen->Data || screen->Data->Count() == 0) return;
    const bool menu = screen->Node->IsMenu;
    if (!menu && !screen->Node->ChildNodeName) return;
    const int rows = menu ? screen->Data->Count() : 1;
    for (int i = 0; i < rows; ++i) {
      const std::string before = *Top()->Node->Name;
      const auto opener = Top();
      server_.ClearRequests();
      screen->SelectRow(i);
      RunUntilIdle();
      if (auto alert = Scene().Alert) {
        // A node of a later area (its model is not built yet) says so; a
        // node the script does not answer shows the bridge's refusal; the
        // table's form fields, kept locally, ask whether to make them when
        // there are none yet.
        const bool asks = std::ranges::count(alert->Actions, "No") > 0;
        ASSERT_TRUE(Alert(asks ? "No" : "OK").Ok);
        if (Top() != opener) {
          auto shown = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(Top()->Node);
          if (*Top()->Node->Name == N::SqlServerFormFieldListNode) {
            GoBack();
            continue;
          }
          ASSERT_TRUE(shown && shown->CommandText2) << Render();
          const auto& scripted = server_.Queries();
          EXPECT_EQ(std::count(scripted.begin(), scripted.end(), *shown->CommandText1 + "." + *shown->CommandText2), 0)
              << *shown->Name << " failed although the script answers it";
          GoBack();
        }
        continue;
      }
      ASSERT_NE(Top(), opener) << Render();
      const std::string child = *Top()->Node->Name;
      walk(depth - 1);
      ASSERT_EQ(*Top()->Node->Name, child) << "after the walk below " << child;
      GoBack();
      ASSERT_EQ(*Top()->Node->Name, before);
    }
  };
  walk(6);
  // Not node queries: the statements and object queries, a table's rows
  // (below a row the walk does not open), and the column names a form
  // field picks from.
  const std::set<std::string> notNodes = {"SqlServer.Query.Run", "SqlServer.Browser.Rows",
                                          "SqlServer.Browser.TableColumnNames"};
  for (const auto& query : server_.Queries())
    if (!notNodes.count(query)) {
      EXPECT_TRUE(queried.count(query)) << query << " was never asked for";
    }
}

TEST_P(SqlServerBrowserTest, NodeCommandAndObjectQueriesSendTheEscapedTexts) {
  OpenTables();
  // The node command: the command text first, then the map's values.
  Select("Orders");
  Command(22);
  auto scripts = Sent(P::Types::Browser, BridgeProtocol::NodeScriptMethod);
  ASSERT_EQ(scripts.size(), 1u);
  EXPECT_EQ(Texts(scripts[0].Parameters), (std::vector<std::string>{"Tables", "*", "Orders", "dbo", "shop"}));
  auto answer = std::dynamic_pointer_cast<AnswerValue>(Top()->Data->LastAnswer);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Value, "-- the object's script");

  // The table's SELECT and object statement, with a hostile schema and name.
  const std::string node = *Top()->Node->Name;
  Select("Bob's]Table");
  CommandShowingResult(23);
  CommandShowingResult(24);
  auto queries = Sent(P::Types::Query, BridgeProtocol::RunMethod);
  ASSERT_EQ(queries.size(), 2u);
  EXPECT_EQ(Texts(queries[0].Parameters),
            (std::vector<std::string>{"SELECT * FROM [we]]ird'].[Bob's]]Table]", std::string(FalseText), "shop"}));
  EXPECT_EQ(Texts(queries[1].Parameters),
            (std::vector<std::string>{"EXEC sp_help N'[we]]ird''].[Bob''s]]Table]'", std::string(FalseText), "shop"}));
  // Back from the result, the node's own child is as it was.
  EXPECT_EQ(*Top()->Node->Name, node);
  EXPECT_TRUE(std::dynamic_pointer_cast<BridgeQueryResponse>(Top()->Data->LastAnswer));
  const auto expectedChild = AppUtil::CompactNavigation() ? std::string(NodeNames::TableDataScreenNode)
                                                          : std::string(N::SqlServerTableHomeNode);
  EXPECT_EQ(Top()->Node->ChildNodeName, expectedChild);
}

TEST(SqlServerObjectText, EveryNameIsBracketedAndQuoted) {
  const struct {
    const char* Schema;
    const char* Name;
    const char* Expected;
  } cases[] = {
      {"dbo", "Orders", "EXEC sp_help N'[dbo].[Orders]'"},
      {"", "Orders", "EXEC sp_help N'[Orders]'"},
      {"a]b", "c'd", "EXEC sp_help N'[a]]b].[c''d]'"},
      {"x", "]'; DROP TABLE t; --", "EXEC sp_help N'[x].[]]''; DROP TABLE t; --]'"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SqlServerDatabaseBrowserModel::ObjectText("EXEC sp_help N'", c.Schema, c.Name), c.Expected) << c.Name;
}

TEST_P(SqlServerBrowserTest, JobCommandsAndTheDropAskFirst) {
  // Start (14) and stop (15) confirm different texts; a cancel sends nothing.
  Open("Agent");
  Open("Jobs");
  Select("Nightly backup");
  Command(14);
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_NE(Scene().Alert->Message.find(P::JobCommands::Start), std::string::npos);
  ASSERT_TRUE(Alert("Cancel").Ok);
  EXPECT_TRUE(Sent(P::Types::Agent, P::Methods::JobCommand).empty());
  Command(15);
  ASSERT_TRUE(Scene().Alert);
  EXPECT_NE(Scene().Alert->Message.find(P::JobCommands::Stop), std::string::npos);
  ASSERT_TRUE(Alert("Run").Ok);
  RunUntilIdle();
  auto jobs = Sent(P::Types::Agent, P::Methods::JobCommand);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Texts(jobs[0].Parameters), (std::vector<std::string>{"Nightly backup", std::string(P::JobCommands::Stop)}));
  ASSERT_TRUE(Scene().Alert);
  EXPECT_EQ(Scene().Alert->Message, "Job command sent.");
  ASSERT_TRUE(Alert("OK").Ok);
  GoBack();
  GoBack();

  // Delete on the database list sends nothing; on the table list it asks
  // to drop the table by name, then opens the studio with the DROP for
  // review, as on every kind: nothing is sent.
  Open("Databases");
  Select("shop");
  Command(3);
  if (Scene().Alert) {
    ASSERT_TRUE(Alert("Delete").Ok);
  }
  EXPECT_TRUE(Sent(P::Types::Browser, P::Methods::DropTable).empty());
  Open("shop");
  if (!AppUtil::CompactNavigation()) Open("Tables");
  Select("Customers");
  const auto tables = Top();
  Command(3);
  ASSERT_TRUE(Scene().Alert);
  EXPECT_EQ(Scene().Alert->Message, "Drop the table sales.Customers?");
  ASSERT_TRUE(Alert("Cancel").Ok);
  EXPECT_EQ(TopScreen(), tables);
  Command(3);
  ASSERT_TRUE(Alert("Delete").Ok);
  RunUntilIdle();
  auto studio = std::dynamic_pointer_cast<QueryStudioScreenController>(TopScreen());
  ASSERT_TRUE(studio && studio->CurrentTab) << Render();
  auto page = std::dynamic_pointer_cast<QueryScreenController>(studio->CurrentTab->Screen);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->QueryText(), "DROP TABLE [sales].[Customers];");
  EXPECT_TRUE(Sent(P::Types::Browser, P::Methods::DropTable).empty());
}

// The rows of a table, as a person reaches them: its Rows tab, or (compact
// navigation) the table's paged data and the editable rows below it.
struct RowsRoad {
  const char* Name;
  bool Compact;
  const char* Table;
  // The table as the statements name it.
  const char* TableText;
};

TEST_P(SqlServerBrowserTest, DataRowsAreAddedEditedAndDeletedAsStatements) {
  const RowsRoad roads[] = {
      {.Name = "rows tab", .Compact = false, .Table = "Bob's]Table", .TableText = "[shop].[we]]ird'].[Bob's]]Table]"},
      {.Name = "paged data", .Compact = true, .Table = "Orders", .TableText = "[shop].[dbo].[Orders]"},
  };
  for (const RowsRoad& road : roads) {
    SCOPED_TRACE(road.Name);
    BackHome();
    AppUtil::SetCompactNavigation(road.Compact);
    OpenTables();
    Open(road.Table);
    if (road.Compact) {
      ASSERT_TRUE(TopModel<TableDataModel>()) << Render();
      Top()->SelectRow(0);
      RunUntilIdle();
    } else {
      Open("Rows");
    }
    auto rows = Top();
    ASSERT_TRUE(rows && rows->Data && rows->Data->Count() == 3) << Render();
    const std::string table = road.TableText;
    auto statements = [&] { return Sent(P::Types::Query, BridgeProtocol::RunMethod); };
    auto rowQueries = [&] { return Sent(P::Types::Browser, "Rows").size(); };
    auto form = [&] { return Front<TableRowDetailScreenController>(); };
    auto fill = [&](int64_t id, int64_t amount, const std::string& note) {
      auto map = std::dynamic_pointer_cast<RowMap>(form()->Item());
      map->Values.Set("Id", id);
      map->Values.Set("Amount", amount);
      map->Values.Set("Note", note);
    };

    // No form yet: the fields are made from the columns, Id their key as the
    // catalogue's column list marks it. With no key field nothing can be
    // changed. Nothing is sent.
    Command(1);
    MakeFormFieldsOnAdd(IsPad());
    auto fields = TableDataExtensions::GetFormColumns(*rows->Data);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_TRUE(fields[0]->IsKey);
    EXPECT_FALSE(fields[1]->IsKey || fields[2]->IsKey);
    fields[0]->IsKey = false;
    LocalStore::UpdateFormField(*fields[0]);
    SelectWhere("Id", "1");
    Command(2);
    ASSERT_TRUE(Scene().Alert) << Render();
    EXPECT_EQ(Scene().Alert->Message, TableDataTexts::NoKeyFieldText());
    ASSERT_TRUE(Alert("OK").Ok);
    fields[0]->IsKey = true;
    LocalStore::UpdateFormField(*fields[0]);
    EXPECT_TRUE(statements().empty());

    // Add: a key the table has already is refused with the server's
    // message, and the form stays with the input.
    const size_t loads = rowQueries();
    Command(1);
    ASSERT_TRUE(form()) << Render();
    fill(1, 12, "it's new");
    ASSERT_TRUE(TapTitle("Save").Ok) << Render();
    RunUntilIdle();
    ASSERT_TRUE(Scene().Alert) << Render();
    EXPECT_NE(Scene().Alert->Message.find("Cannot insert duplicate key"), std::string::npos) << Scene().Alert->Message;
    ASSERT_TRUE(Alert("OK").Ok);
    ASSERT_TRUE(form()) << Render();
    EXPECT_EQ(std::dynamic_pointer_cast<RowMap>(form()->Item())->Values.Get("Note"), "it's new");
    EXPECT_EQ(rowQueries(), loads);
    // A new key: the statement is taken, the form closes and the rows are
    // read again.
    fill(4, 12, "it's new");
    ASSERT_TRUE(TapTitle("Save").Ok) << Render();
    RunUntilIdle();
    ASSERT_FALSE(Scene().Alert) << Render();
    EXPECT_EQ(Top(), rows) << Render();
    EXPECT_EQ(rowQueries(), loads + 1);

    // Edit the second row: the key comes from the row as it was.
    SelectWhere("Id", "2");
    Command(2);
    ASSERT_TRUE(form()) << Render();
    auto map = std::dynamic_pointer_cast<RowMap>(form()->Item());
    EXPECT_EQ(map->Values.Get("Note"), "O'Brien");
    map->Values.Set("Id", int64_t{20});
    map->Values.Set("Note", "]'; DROP TABLE t; --");
    ASSERT_TRUE(TapTitle("Save").Ok) << Render();
    RunUntilIdle();
    ASSERT_FALSE(Scene().Alert) << Render();
    EXPECT_EQ(Top(), rows);

    // Delete the third row after the question; a cancel sends nothing.
    SelectWhere("Id", "3");
    Command(3);
    ASSERT_TRUE(Alert("Cancel").Ok) << Render();
    Command(3);
    ASSERT_TRUE(Alert(TextTable::DeleteConfirmText()).Ok) << Render();
    RunUntilIdle();
    ASSERT_FALSE(Scene().Alert) << Render();
    EXPECT_EQ(rowQueries(), loads + 3);

    std::vector<std::vector<std::string>> sent;
    for (const auto& request : statements()) sent.push_back(Texts(request.Parameters));
    const std::string flag(TrueText), query(FalseText);
    EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{
                        {"INSERT INTO " + table + " ([Id], [Amount], [Note]) VALUES ('1', '12', N'it''s new')", flag,
                         "shop"},
                        {"INSERT INTO " + table + " ([Id], [Amount], [Note]) VALUES ('4', '12', N'it''s new')", flag,
                         "shop"},
                        // Each update and delete after a query that counts the rows its key names.
                        {"SELECT COUNT(*) FROM " + table + " WHERE [Id] = '2'", query, "shop"},
                        // The amount given is the one the row holds: it is not written.
                        {"UPDATE " + table + " SET [Id] = '20', [Note] = N']''; DROP TABLE t; --' "
                         "WHERE [Id] = '2'", flag, "shop"},
                        {"SELECT COUNT(*) FROM " + table + " WHERE [Id] = '3'", query, "shop"},
                        {"DELETE FROM " + table + " WHERE [Id] = '3'", flag, "shop"},
                    }));
    server_.ClearRequests();
  }
  AppUtil::SetCompactNavigation(false);
}

// In full navigation no row opens a table's data; the grid's own operation
// on the selected table does. Its Back passes the database's and the
// table list's levels on the way to the connection home.
// The list commands every kind's lists share, on the databases list: each
// acts (a new query, the search field focused, the other layout).
TEST_P(SqlServerBrowserTest, TheDatabasesListRefreshesSearchesAndSwitchesItsLayout) {
  Open("Databases");
  auto list = Top();
  auto adapterName = [&] {
    auto entry = Platform::TypeRegistry::App().TypeOf(*list->Adapter);
    return entry ? entry->Name() : std::string();
  };
  const std::string tiles = adapterName();
  auto queries = [&] { return Sent(P::Types::Databases, P::Methods::Databases).size(); };
  ASSERT_EQ(queries(), 1u);
  Command(4);
  EXPECT_EQ(queries(), 2u) << Render();
  EXPECT_EQ(list->Data->Count(), 2);
  Command(19);
  EXPECT_TRUE(Scene().Main.SearchFocused) << Render();
  Command(41);
  EXPECT_NE(adapterName(), tiles);
  EXPECT_EQ(list->Data->Count(), 2) << "the other layout shows the same rows";
  Command(41);
  EXPECT_EQ(adapterName(), tiles);
  EXPECT_EQ(queries(), 2u) << "the layout reads nothing again";
}

// The databases list's menu: Describe and Options query the selected
// database into the result node (the database travels as its own
// parameter); without a selection both only ask for one.
TEST_P(SqlServerBrowserTest, TheDatabasesMenuDescribesTheSelectedDatabaseAndShowsItsOptions) {
  Open("Databases");
  auto list = Top();
  const struct {
    const char* Entry;
    std::string Text;
  } entries[] = {
      {"m0", "EXEC sp_helpdb"},
      {"m1", "SELECT name, collation_name, compatibility_level, recovery_model_desc, state_desc, user_access_desc, "
             "is_read_only, is_auto_close_on, is_auto_shrink_on, snapshot_isolation_state_desc "
             "FROM sys.databases WHERE name = DB_NAME()"},
  };
  for (const auto& entry : entries) {
    server_.ClearRequests();
    list->SelectedIndex = -1;
    ASSERT_TRUE(Tap("t25").Ok) << Render();
    ASSERT_TRUE(Tap(entry.Entry).Ok) << Render();
    ASSERT_TRUE(Scene().Alert) << entry.Entry << " without a selection\n" << Render();
    EXPECT_EQ(Scene().Alert->Message, MessageTexts::NoSelectionText().value_or(""));
    ASSERT_TRUE(Alert("OK").Ok);
    EXPECT_TRUE(server_.Requests().empty());

    Select("shop");
    ASSERT_TRUE(Tap("t25").Ok) << Render();
    ASSERT_TRUE(Tap(entry.Entry).Ok) << Render();
    ASSERT_FALSE(Scene().Alert) << Render();
    auto queries = Sent(P::Types::Query, BridgeProtocol::RunMethod);
    ASSERT_EQ(queries.size(), 1u) << entry.Entry;
    EXPECT_EQ(Texts(queries[0].Parameters), (std::vector<std::string>{entry.Text, std::string(FalseText), "shop"}));
    EXPECT_EQ(*Top()->Node->Name, NodeNames::ObjectResultNode) << Render();
    GoBack();
    ASSERT_EQ(Top(), list);
  }
}

// A table's Rows tab pages through the bridge's answer: one query, then
// pages and conditions served from it; the search finds numbers too.
TEST_P(SqlServerBrowserTest, TheRowsTabPagesFiltersAndSearchesEveryCell) {
  if (AppUtil::CompactNavigation()) return;
  QuarnLibApplication::Current()->Settings->PageSize = 2;
  OpenTables();
  Open("Orders");
  Open("Rows");
  auto rows = Top();
  auto& model = *rows->Data;
  auto ids = [&] {
    std::vector<std::string> shown;
    for (int i = 0; i < model.Count(); ++i)
      shown.push_back(TextOf(*model.ResultTable->GetValue(*std::dynamic_pointer_cast<ResultRowItem>(model.GetItem(i)), "Id")));
    return shown;
  };
  ASSERT_TRUE(model.ResultTable) << Render();
  EXPECT_EQ(ids(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(model.ResultTable->PageCount, 2);
  auto paging = std::dynamic_pointer_cast<TableModeTarget>(rows->Data);
  ASSERT_TRUE(paging);
  paging->MovePage(TableDataExtensions::NextPage);
  RunUntilIdle();
  EXPECT_EQ(ids(), (std::vector<std::string>{"3"}));
  // Pages: the table menu at the button.
  Command(7);
  EXPECT_FALSE(Scene().Popups.empty()) << Render();
  ASSERT_TRUE(Outside().Ok) << Render();

  // Amount > 15, sorted by Amount descending: the first page of what is left.
  auto filter = std::make_shared<FilterCondition>();
  filter->ColumnName = "Amount";
  filter->Operator = "Greater";
  filter->Value = "15";
  model.FilterConditions.push_back(filter);
  auto sort = std::make_shared<SortCondition>();
  sort->ColumnName = "Amount";
  sort->DirectionFlag = false;
  model.SortConditions.push_back(sort);
  paging->MovePage(TableDataExtensions::FirstPage);
  RunUntilIdle();
  EXPECT_EQ(ids(), (std::vector<std::string>{"3", "2"}));
  EXPECT_EQ(Sent(P::Types::Browser, "Rows").size(), 1u) << "pages and conditions come from the one answer";

  // The search looks at number cells too.
  rows->FilterRows("25");
  EXPECT_EQ(ids(), (std::vector<std::string>{"2"}));
  // Refresh asks the server again for the page shown.
  rows->FilterRows("");
  Command(4);
  EXPECT_EQ(Sent(P::Types::Browser, "Rows").size(), 2u);
  EXPECT_EQ(ids(), (std::vector<std::string>{"3", "2"}));

  // The rows show as rows of columns only: Columns (on a wide screen's
  // toolbar) says so and leaves the grid and the selection as they were.
  rows->SelectedIndex = 1;
  const auto adapter = rows->Adapter;
  Command(41);
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, TableDataTexts::OneLayoutText());
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_EQ(rows->Adapter, adapter);
  EXPECT_EQ(rows->SelectedIndex, 1);
}

// Objects on an object list queries the selected object: a view's rows, any
// other object's description (never an empty text).
TEST_P(SqlServerBrowserTest, ObjectsOnObjectListsQueriesTheSelectedObject) {
  if (AppUtil::CompactNavigation()) return;
  Open("Databases");
  Open("shop");
  Open("Views");
  Select("BigOrders");
  CommandShowingResult(23);
  GoBack();
  Open("Programmability");
  Open("Procedures");
  Select("AddOrder");
  CommandShowingResult(23);
  std::vector<std::string> texts;
  for (const auto& query : Sent(P::Types::Query, BridgeProtocol::RunMethod)) texts.push_back(TextOf(query.Parameters[0]));
  EXPECT_EQ(texts, (std::vector<std::string>{"SELECT * FROM [dbo].[BigOrders]", "EXEC sp_help N'[sales].[AddOrder]'"}));
}

TEST_P(SqlServerBrowserTest, BackOnATablesDataInFullNavigationReturnsToTheConnectionHome) {
  OpenTables();
  Select("Orders");
  Top()->OpenTableData();
  RunUntilIdle();
  ASSERT_EQ(Top()->Node->Name, NodeNames::TableDataScreenNode) << Render();
  ASSERT_GT(Top()->Data->Count(), 0) << Render();
  Command(12);
  EXPECT_EQ(Top()->Node->Name, N::SqlServerConnectionHomeNode) << Render();
}

TEST_P(SqlServerBrowserTest, RowsSaveOnlyForAddOrEditAndNeedASelectionToChange) {
  OpenTables();
  Open("Orders");
  Open("Rows");
  auto rows = Top();
  auto browser = TopModel<SqlServerDatabaseBrowserModel>();
  Command(1);
  MakeFormFieldsOnAdd(IsPad());
  auto fields = TableDataExtensions::GetFormColumns(*browser);
  fields[0]->IsKey = true;
  LocalStore::UpdateFormField(*fields[0]);
  server_.ClearRequests();

  // Another code than add or edit: nothing is sent and the form stays.
  auto row = std::make_shared<RowMap>();
  row->Values.Add("Id", int64_t{9});
  for (int32_t code : {0, 3, 13}) {
    rows->ActionCode = code;
    EXPECT_FALSE(browser->SaveItem(row, nullptr)) << code;
  }
  // Edit and delete without a selected row say so and send nothing.
  rows->SelectedIndex = -1;
  for (int32_t code : {2, 3}) {
    Command(code);
    ASSERT_TRUE(Scene().Alert) << code;
    EXPECT_EQ(Scene().Alert->Message, MessageTexts::NoSelectionText().value_or("")) << code;
    ASSERT_TRUE(Alert("OK").Ok);
  }
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_P(SqlServerBrowserTest, DesigningATableSendsTheWholeColumnTable) {
  OpenTables();
  // Add mode: empty names, the default schema, and the picker writes it.
  Command(1);
  ASSERT_EQ(Top()->Node->Name, N::TableDesignNode) << Render();
  auto designer = std::dynamic_pointer_cast<SqlServerTableAddEditScreenController>(Top());
  ASSERT_TRUE(designer);
  auto columns = Sent(P::Types::Browser, P::Methods::Columns);
  ASSERT_EQ(columns.size(), 1u);
  EXPECT_EQ(Texts(columns[0].Parameters), (std::vector<std::string>{"", "", "shop"}));
  EXPECT_EQ(designer->SchemaName(), "dbo");
  EXPECT_TRUE(designer->txtSchema->Enabled());
  ASSERT_TRUE(designer->SchemaPicker);
  auto picker = designer->SchemaPicker;
  EXPECT_EQ(picker->Titles(0), (std::vector<std::string>{"dbo", "sales"}));
  picker->UserSelectRow(1, 0);
  EXPECT_EQ(designer->SchemaName(), "sales");
  // A reload neither fetches the schemas again nor makes a second picker.
  designer->LoadData();
  RunUntilIdle();
  EXPECT_EQ(designer->SchemaPicker, picker);
  EXPECT_EQ(Sent(P::Types::Schemas, P::Methods::Schemas).size(), 1u);

  // Nothing named and no columns: both messages in one alert, nothing sent.
  auto model = TopModel<SqlServerTableColumnsModel>();
  model->SetRows(std::vector<ObjectPtr>{});
  Command(13);
  ASSERT_TRUE(Scene().Alert);
  EXPECT_EQ(Scene().Alert->Message, "Please enter the table name.\nPlease add at least one column.");
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_TRUE(Sent(P::Types::Browser, P::Methods::CreateTable).empty());
  GoBack();

  // Edit mode: both fields filled and disabled.
  Select("Orders");
  Command(2);
  designer = std::dynamic_pointer_cast<SqlServerTableAddEditScreenController>(Top());
  ASSERT_TRUE(designer) << Render();
  EXPECT_EQ(designer->TableName(), "Orders");
  EXPECT_EQ(designer->SchemaName(), "dbo");
  EXPECT_FALSE(designer->txtTable->Enabled());
  EXPECT_FALSE(designer->txtSchema->Enabled());
  model = TopModel<SqlServerTableColumnsModel>();
  ASSERT_EQ(model->Count(), 3);
  // A flag in another letter case reads true.
  auto first = model->DefinitionOf(*std::dynamic_pointer_cast<ResultRowItem>(model->GetItem(0)));
  EXPECT_TRUE(first->OptionC);
  EXPECT_FALSE(first->OptionA);

  // Editing the column whose type the server does not list: the type is
  // offered, once, at the end, also when an Add form fetched the names
  // first; the names are fetched once.
  Command(1);
  ASSERT_TRUE(LeaveFormUnsaved(IsPad()).Ok) << Render();
  designer->SelectedIndex = 2;
  Command(2);
  EXPECT_EQ(FormRow("Data Type").Value, "geography") << Render();
  EXPECT_EQ(model->GetDataTypeNames(),
            (std::vector<std::string>{"int", "bigint", "decimal", "nvarchar", "datetime2", "bit", "geography"}));
  // Its own name is accepted on edit.
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_FALSE(Scene().Alert) << Render();
  EXPECT_EQ(Top(), designer);
  // Another column's name, in any letter case, is not.
  designer->SelectedIndex = 2;
  Command(2);
  ASSERT_TRUE(Clear("f0").Ok) << Render();
  ASSERT_TRUE(Type("AMOUNT").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, "The table has a column of that name already.");
  ASSERT_TRUE(Alert("OK").Ok);
  ASSERT_TRUE(LeaveFormUnsaved(IsPad()).Ok);
  EXPECT_EQ(Sent(P::Types::Browser, P::Methods::DataTypeNames).size(), 1u);

  // Add a column through the form: a case-only duplicate is refused, a new
  // name lands last with index count + 1.
  Command(1);
  ASSERT_TRUE(Type("id", "f0").Ok) << Render();
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, "The table has a column of that name already.");
  ASSERT_TRUE(Alert("OK").Ok);
  ASSERT_TRUE(Clear("f0").Ok);
  ASSERT_TRUE(Type("Note").Ok);
  // The type from the list of the server's names.
  ASSERT_TRUE(Tap("f1").Ok) << Render();
  ASSERT_TRUE(Tap("d3").Ok) << Render();
  EXPECT_EQ(FormRow("Data Type").Value, "nvarchar") << Render();
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_FALSE(Scene().Alert) << Render();
  ASSERT_EQ(model->Count(), 4);
  auto added = std::dynamic_pointer_cast<ResultRowItem>(model->GetItem(3));
  EXPECT_EQ(added->Index, 4);

  // Save: one alter command with the whole table, TrueText last.
  Command(13);
  auto alters = Sent(P::Types::Browser, P::Methods::AlterTable);
  ASSERT_EQ(alters.size(), 1u);
  const auto& sent = alters[0].Parameters;
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(Texts({sent[0], sent[1], sent[2], sent[4]}), (std::vector<std::string>{"Orders", "dbo", "shop", std::string(TrueText)}));
  ResultTable table;
  Platform::FromJson(table, sent[3]);
  ASSERT_EQ(table.Rows.size(), 4u);
  std::vector<std::string> sentNames;
  for (const auto& row : table.Rows) sentNames.push_back(TextOf(*table.GetValue(row, "Name")));
  EXPECT_EQ(sentNames, (std::vector<std::string>{"Id", "Amount", "Place", "Note"}));
  EXPECT_EQ(*table.GetValue(table.Rows[3], "DataType"), "nvarchar");
  EXPECT_EQ(*table.GetValue(table.Rows[3], "AllowNull"), "NO");
  auto saved = std::dynamic_pointer_cast<AnswerValue>(model->LastAnswer);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Value, "Table altered.");
}

TEST_P(SqlServerBrowserTest, DesignerRefreshReadsTheColumnsAgainAskingFirstWhenTheDesignChanged) {
  OpenTables();
  Select("Orders");
  Command(2);
  auto model = TopModel<SqlServerTableColumnsModel>();
  ASSERT_TRUE(model) << Render();
  ASSERT_EQ(model->Count(), 3);
  auto reads = [&] { return Sent(P::Types::Browser, P::Methods::Columns).size(); };
  const auto first = reads();
  // Nothing changed: read again at once.
  Command(4);
  RunUntilIdle();
  EXPECT_FALSE(Scene().Alert) << Render();
  EXPECT_EQ(reads(), first + 1);
  EXPECT_EQ(model->Count(), 3);
  // A column removed: Refresh asks; Cancel keeps the design as it is.
  Top()->SelectedIndex = 0;
  ASSERT_TRUE(model->DeleteItem());
  Command(4);
  ASSERT_TRUE(Scene().Alert) << Render();
  ASSERT_TRUE(Alert("Cancel").Ok);
  RunUntilIdle();
  EXPECT_EQ(model->Count(), 2);
  EXPECT_EQ(reads(), first + 1);
  Command(4);
  ASSERT_TRUE(Alert("Refresh").Ok) << Render();
  RunUntilIdle();
  EXPECT_EQ(model->Count(), 3) << Render();
  EXPECT_EQ(reads(), first + 2);
}

TEST_P(SqlServerBrowserTest, ObjectTextsFallBackToTheTablesSchemaAndSaveAndDeleteStayOffOtherLists) {
  OpenTables();
  // The table list saves no row: true, and nothing is sent.
  auto browser = TopModel<SqlServerDatabaseBrowserModel>();
  server_.ClearRequests();
  EXPECT_TRUE(browser->SaveItem(browser->GetItem(0), nullptr));
  EXPECT_TRUE(server_.Requests().empty());

  // An index of a table: its row has no schema, so the table's schema and
  // name make the text.
  if (AppUtil::CompactNavigation()) return;
  Open("Orders");
  Open("Indexes");
  Select("IX_Orders_Amount");
  CommandShowingResult(24);
  auto queries = Sent(P::Types::Query, BridgeProtocol::RunMethod);
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_EQ(TextOf(queries[0].Parameters[0]), "EXEC sp_helpindex N'[dbo].[Orders]'");
  GoBack();
  GoBack();
  GoBack();
  // A user is named as the procedure takes it: a plain name, not bracketed.
  Open("Security");
  Open("Users");
  Select("reporter");
  server_.ClearRequests();
  CommandShowingResult(24);
  queries = Sent(P::Types::Query, BridgeProtocol::RunMethod);
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_EQ(Texts(queries[0].Parameters), (std::vector<std::string>{"EXEC sp_helpuser N'reporter'",
                                                                     std::string(FalseText), "shop"}));
}

TEST_P(SqlServerBrowserTest, TheQueryButtonOpensTheStudioWithTheTablesScript) {
  OpenTables();
  auto list = Top();
  const auto child = list->Node->ChildNodeName;
  Select("Orders");
  Command(22);
  if (Scene().Alert) {
    ASSERT_TRUE(Alert("OK").Ok);
  }
  // The list's script fills the first tab; the home of a table, a tab host
  // with nothing kept, opens an empty one.
  struct Case {
    const char* Name;
    std::string Text;
  };
  const Case cases[] = {{"table list", "-- the object's script"}, {"table home", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Text.empty()) {
      if (AppUtil::CompactNavigation()) return;
      Open("Orders");
    }
    auto from = Top();
    const bool menu = from->Node->IsMenu;
    server_.ClearRequests();
    Command(5);
    auto studio = std::dynamic_pointer_cast<QueryStudioScreenController>(TopScreen());
    ASSERT_TRUE(studio) << Render();
    ASSERT_TRUE(studio->CurrentTab);
    auto page = std::dynamic_pointer_cast<QueryScreenController>(studio->CurrentTab->Screen);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->QueryText(), c.Text);
    // The node's own child and flag are as they were.
    EXPECT_EQ(from->Node->IsMenu, menu);
    if (from == list) {
      EXPECT_EQ(list->Node->ChildNodeName, child);
      // The text is sent unchanged, with the selected database.
      ASSERT_TRUE(Tap("b:Run").Ok) << Render();
      RunUntilIdle();
      if (Scene().Alert) {
        ASSERT_TRUE(Alert("OK").Ok);
      }
      auto queries = Sent(P::Types::Query, BridgeProtocol::RunMethod);
      ASSERT_EQ(queries.size(), 1u) << Render();
      EXPECT_EQ(Texts(queries[0].Parameters),
                (std::vector<std::string>{c.Text, std::string(FalseText), "shop"}));
    }
    Driver().Run([&] { studio->NavigateBack(""); });
    ASSERT_EQ(TopScreen(), from) << Render();
  }
}

TEST_P(SqlServerBrowserTest, AnAbsentDatabaseTravelsAsTheEmptyText) {
  server_.ClearRequests();
  SqlServerCommandHelper::RunObjectQuery(std::nullopt, "SELECT 1", [](const ExecutionResult&) {}, Top());
  RunUntilIdle();
  auto queries = Sent(P::Types::Query, BridgeProtocol::RunMethod);
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_EQ(Texts(queries[0].Parameters), (std::vector<std::string>{"SELECT 1", std::string(FalseText), ""}));
}

TEST_P(SqlServerBrowserTest, AFailedSchemaAnswerLeavesTheFieldEditableWithoutAPicker) {
  server_.SetFailure(std::string(P::Types::Schemas), std::string(P::Methods::Schemas), "schemas refused");
  OpenTables();
  Command(1);
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_NE(Scene().Alert->Message.find("schemas refused"), std::string::npos);
  ASSERT_TRUE(Alert("OK").Ok);
  auto designer = std::dynamic_pointer_cast<SqlServerTableAddEditScreenController>(Top());
  ASSERT_TRUE(designer) << Render();
  EXPECT_FALSE(designer->SchemaList);
  EXPECT_FALSE(designer->SchemaPicker);
  EXPECT_EQ(designer->SchemaName(), "");
  EXPECT_TRUE(designer->txtSchema->Enabled());
}

TEST_P(SqlServerBrowserTest, TheTypeFetchWaitsWithoutTheLoopAndATimeoutShowsTheFailureOnce) {
  OpenTables();
  Command(1);
  auto model = TopModel<SqlServerTableColumnsModel>();
  // The bridge holds its answer past the timeout: the call returns on its
  // own (no main-loop turn is needed), the failure is shown, and the names
  // are not asked for again.
  RequestExecutor::TimeoutSeconds = 1;
  bridge_->HoldAnswers();
  EXPECT_TRUE(model->GetDataTypeNames().empty());
  bridge_->ReleaseAnswers();
  RunUntilIdle();
  ASSERT_TRUE(Scene().Alert) << Render();
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_TRUE(model->GetDataTypeNames().empty());
  EXPECT_EQ(Sent(P::Types::Browser, P::Methods::DataTypeNames).size(), 1u);
}

TEST_P(SqlServerBrowserTest, ADesignerOpenedByAnotherCodeSendsNothing) {
  OpenTables();
  auto tables = Top();
  Select("Orders");
  Command(2);
  ASSERT_TRUE(std::dynamic_pointer_cast<SqlServerTableAddEditScreenController>(Top())) << Render();
  tables->ActionCode = 0;
  Command(13);
  EXPECT_TRUE(Sent(P::Types::Browser, P::Methods::AlterTable).empty());
  EXPECT_TRUE(Sent(P::Types::Browser, P::Methods::CreateTable).empty());
}

std::string DeviceName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Devices, SqlServerBrowserTest, ::testing::Values("phone", "pad"), DeviceName);

}  // namespace
