// The scripted trees walked through the driver on a phone and on a pad,
// behind a login to a loopback test bridge whose kind's side is the scripted
// peer of tests/fixtures/<kind>: a connection typed into the kind's form is
// saved and connects (the peer checks the login token and the decrypted
// secrets), then the tree is walked two ways. Row by row, every row of every
// list and menu is opened, and each node's query must name the node's type
// and method with exactly the values of the rows opened above it, in the
// order of its map; the peers answer only parameters they know, so a wrong
// value or order is a failure, never an empty list. Step by step, a written
// road opens rows by their titles and checks each request with its literal
// values and the rows shown, in full and in compact navigation.
// MongoDB's documents paged, refreshed and left for the studio.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "bridge/lib/AccountLogin.h"
#include "bridge/lib/LoginTokens.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/scripted/ScriptedKinds.h"
#include "bridge/scripted/ScriptedPeer.h"
#include "databases/DatabaseCatalogs.h"
#include "databases/access/AccessNodeCatalog.h"
#include "databases/db2/DB2NodeCatalog.h"
#include "databases/mongodb/MongoDBNodeCatalog.h"
#include "databases/oracle/OracleNodeCatalog.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "model/store/ConnectionProfile.h"
#include "model/store/LocalStore.h"
#include "platform/BridgeOperationRegistry.h"
#include "model/store/AppSettings.h"
#include "platform/View.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/NodeDescriptor.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "shell/app/AppUtil.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/ActionCode.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/screens/GridScreenController.h"
#include "support/FormsDriverTest.h"
#include "toolkit/TextHelpers.h"

using namespace QuarnLib;
using Platform::Value;

namespace {

constexpr const char* BridgeUser = "ada";
constexpr const char* BridgePassword = "bridge pass";

std::string TextOf(const Value& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

using R = QuarnTest::ScriptedPeer::Request;

// One step of a written road: open the row titled `Open` (a tile, a menu
// entry or a grid row's first text); or, with `Command`, tap that toolbar
// button on the row selected now; or go back when both are empty. `Asks` is
// the request the bridge then receives (none: nothing is asked).
struct Step {
  std::string Open = {};
  std::optional<R> Asks = std::nullopt;
  // The button that answers the alert the open shows (empty: none shows).
  std::string Answer = {};
  // The rows the opened screen lists (empty: not checked).
  std::vector<std::string> Shows = {};
  std::string Command = {};
};

Step Open(std::string title) { return {std::move(title)}; }
Step Open(std::string title, std::string type, std::string method, std::vector<Value> parameters = {}) {
  return {std::move(title), R{std::move(type), std::move(method), std::move(parameters)}};
}
const Step Back = {};

// A kind's road: its chooser row, the connection form's fields and what the
// connect sends, its first screen, the written walks from there (full and
// compact navigation), and what the row-by-row walk does not reach.
struct Road {
  const KindInfo* Kind;
  const QuarnTest::ScriptedKind* Peer;
  CatalogTables (*Catalogue)();
  const char* ChooserRow;
  // The connection form's fields, typed in; none: the connection, to
  // `Host` with the peer's account, is stored without the form (the kind's
  // Add chooses a file on the bridge instead).
  std::vector<std::pair<std::string, std::string>> Fields;
  std::string Host = {};
  // The connect's parameters as the peer reads them (secrets decrypted,
  // the login token left out).
  std::vector<std::string> Connects;
  std::string FirstNode;
  // The request of the first screen a connection opens (none for a menu).
  std::optional<R> FirstAsks = std::nullopt;
  std::vector<Step> Walk = {};
  std::vector<Step> CompactWalk = {};
  // Catalogue nodes the written walk does not show: reached by name from
  // other screens, or only under compact navigation.
  std::set<std::string> Elsewhere = {};
  // The nodes the compact walk shows, in order.
  std::vector<std::string> CompactShows = {};
  // The walk to a list of tables (collections), and the node that Back on
  // a table's data opened from it shows.
  std::vector<Step> ToTables = {};
  std::string TableDataBack = {};
  // The queries no row opens (a browser command, the studio or a name
  // elsewhere opens them), and nodes the row-by-row walk must have asked.
  std::set<std::string> NotWalked = {};
  std::vector<std::string> Reached = {};
};

const Road DB2Road{
    .Kind = &KindTable::DB2,
    .Peer = &QuarnTest::ScriptedKinds::DB2,
    .Catalogue = &DB2NodeCatalog::Tables,
    .ChooserRow = "d4",
    // Name, host, database, port (50000 stays), user, password.
    .Fields = {{"f1", "Sample"}, {"f2", "127.0.0.1"}, {"f3", "SAMPLE"}, {"f6", "db2inst1"}, {"f7", "D\u00e9b2 pass"}},
    .Connects = {"127.0.0.1", "50000", "SAMPLE", "db2inst1", "D\u00e9b2 pass"},
    .FirstNode = "DB2SchemaList",
    .FirstAsks = R{"DB2.Schema", "Schemas", {}},
    .Walk =
        {
            Open("SHOP"),
            Open("Tables", "DB2.Table", "Tables", {"SHOP"}),
            Open("CUSTOMERS"),
            Open("Columns", "DB2.Table", "Columns", {"CUSTOMERS", "SHOP"}),
            Back,
            Open("Constraints", "DB2.Table", "Constraints", {"CUSTOMERS", "SHOP"}),
            Open("PK_CUSTOMERS", "DB2.Table", "GetConstraintColumns", {"PK_CUSTOMERS", "CUSTOMERS", "SHOP"}),
            Back,
            Back,
            Open("Indexes", "DB2.Table", "Indexes", {"CUSTOMERS", "SHOP"}),
            Open("IX_CUSTOMERS_CITY", "DB2.Table", "GetIndexColumns", {"IX_CUSTOMERS_CITY", "SHOP"}),
            Back,
            Back,
            Open("Triggers", "DB2.Table", "Triggers", {"CUSTOMERS", "SHOP"}),
            Back,
            {.Open = "Rows", .Asks = R{"DB2.Table", "Rows", {"CUSTOMERS", "SHOP"}}, .Shows = {"1", "2", "3"}},
            Back,
            // No form fields stored yet: the list offers the table's columns.
            {.Open = "Form fields", .Answer = "No"},
            Back,
            Back,
            // The table's own script, on the row selected last.
            {.Asks = R{"DB2.Schema", "NodeScript", {"CUSTOMERS", "SHOP", "TableScript"}}, .Answer = "OK", .Command = "t22"},
            Open("ORDERS"),
            Open("Constraints", "DB2.Table", "Constraints", {"ORDERS", "SHOP"}),
            Open("FK_ORDERS_CUSTOMER", "DB2.Table", "GetConstraintColumns", {"FK_ORDERS_CUSTOMER", "ORDERS", "SHOP"}),
            Back,
            Back,
            Back,
            Back,
            Open("Views", "DB2.View", "Views", {"SHOP"}),
            Open("BIG_ORDERS"),
            Open("Columns", "DB2.View", "Columns", {"BIG_ORDERS", "SHOP"}),
            Back,
            Open("Triggers", "DB2.View", "Triggers", {"BIG_ORDERS", "SHOP"}),
            Back,
            Back,
            Back,
            Open("Aliases", "DB2.Table", "Aliases", {"SHOP"}),
            Back,
            Open("Query tables", "DB2.Table", "QueryTables", {"SHOP"}),
            Back,
            Open("Triggers", "DB2.Schema", "Triggers", {"SHOP"}),
            Back,
            Open("Indexes", "DB2.Schema", "Indexes", {"SHOP"}),
            Open("PK_ORDERS", "DB2.Schema", "GetIndexColumns", {"PK_ORDERS", "SHOP"}),
            Back,
            Back,
            Open("Tablespaces", "DB2.Schema", "GetTablespaces"),
            Back,
            Open("Routines"),
            Open("Procedures", "DB2.Procedure", "Procedures", {"SHOP"}),
            Open("PLACE_ORDER", "DB2.Procedure", "Parameters", {"PLACE_ORDER", "SHOP"}),
            Back,
            Back,
            Open("Functions", "DB2.Function", "Functions", {"SHOP"}),
            Open("ORDER_COUNT", "DB2.Function", "Parameters", {"ORDER_COUNT", "SHOP"}),
            Back,
            Back,
            Open("Packages", "DB2.Schema", "Packages", {"SHOP"}),
            Back,
            Open("Methods", "DB2.Routine", "GetMethods", {"SHOP"}),
            Open("ADDRESS_FORMAT", "DB2.Routine", "Parameters", {"ADDRESS_FORMAT", "SHOP"}),
            Back,
            Back,
            Open("Modules", "DB2.Routine", "GetModules", {"SHOP"}),
            Back,
            Back,
            Open("Security"),
            Open("Users", "DB2.Schema", "Users", {"SHOP"}),
            Back,
            Open("Authorities", "DB2.Schema", "Authorities", {"SHOP"}),
            Back,
            Back,
            Back,
            // The second schema's own objects.
            Open("HR"),
            Open("Tables", "DB2.Table", "Tables", {"HR"}),
            Open("EMPLOYEES"),
            Open("Triggers", "DB2.Table", "Triggers", {"EMPLOYEES", "HR"}),
        },
    .CompactWalk =
        {
            Open("HR", "DB2.Table", "Tables", {"HR"}),
            // A table opens its paged data.
            {.Open = "EMPLOYEES", .Asks = R{"DB2.Table", "Rows", {"EMPLOYEES", "HR"}}, .Shows = {"100", "101"}},
        },
    // The table data opens under compact navigation.
    .Elsewhere = {NodeNames::TableDataAlternateNode, NodeNames::ChartListNode, NodeNames::TableDataScreenNode},
    .CompactShows = {"DB2SchemaList", "DB2TableList", NodeNames::TableDataScreenNode},
    // The schema menu is the kind's root.
    .ToTables = {Open("SHOP"), Open("Tables", "DB2.Table", "Tables", {"SHOP"})},
    .TableDataBack = "DB2SchemaMenu",
    // The script of the table list's row is asked by the written walk.
    .NotWalked = {"DB2.Schema.NodeScript", "DB2.Command.Run"},
};

const Road MongoDBRoad{
    .Kind = &KindTable::MongoDB,
    .Peer = &QuarnTest::ScriptedKinds::MongoDB,
    .Catalogue = &MongoDBNodeCatalog::Tables,
    .ChooserRow = "d6",
    // Name, host, user, password.
    .Fields = {{"f0", "Sample"}, {"f1", "127.0.0.1"}, {"f2", "mongo"}, {"f3", "M\u00f6ngo pass"}},
    .Connects = {"127.0.0.1", "mongo", "M\u00f6ngo pass", "False"},
    .FirstNode = "MongoDBServerMenu",
    .Walk =
        {
            Open("Databases", "MongoDB.Server", "Databases"),
            Open("shop"),
            Open("Collections", "MongoDB.Server", "Collections", {"shop"}),
            Open("customers"),
            {.Open = "Rows",
             .Asks = R{"MongoDB.Server", "Rows", {"shop", "customers"}},
             .Shows = {"64f0a1", "64f0a2", "64f0a3"}},
            Back,
            Open("Indexes", "MongoDB.Server", "Indexes", {"shop", "customers"}),
            Back,
            Back,
            Back,
            Open("Users", "MongoDB.Server", "Users", {"shop"}),
            Back,
            Back,
            Open("admin"),
            Open("Collections", "MongoDB.Server", "Collections", {"admin"}),
            Open("settings"),
            Open("Rows", "MongoDB.Server", "Rows", {"admin", "settings"}),
        },
    .CompactWalk =
        {
            Open("Databases", "MongoDB.Server", "Databases"),
            Open("admin"),
            Open("Users", "MongoDB.Server", "Users", {"admin"}),
        },
    .Elsewhere = {NodeNames::TableDataScreenNode, NodeNames::ChartListNode},
    .CompactShows = {"MongoDBServerMenu", "MongoDBDatabaseList", "MongoDBDatabaseMenu", "MongoDBUserList"},
    // MongoDB has no root: one screen back.
    .ToTables = {Open("Databases", "MongoDB.Server", "Databases"), Open("shop"),
                 Open("Collections", "MongoDB.Server", "Collections", {"shop"})},
    .TableDataBack = "MongoDBCollectionList",
    .NotWalked = {"MongoDB.Command.Run"},
};

const Road OracleRoad{
    .Kind = &KindTable::Oracle,
    .Peer = &QuarnTest::ScriptedKinds::Oracle,
    .Catalogue = &OracleNodeCatalog::Tables,
    .ChooserRow = "d2",
    // Name, server, user, password (the switch stays off).
    .Fields = {{"f1", "Scripted"}, {"f2", "db.example.test"}, {"f5", "HR"}, {"f6", "Tig\u00e9r pass 1"}},
    .Connects = {"db.example.test", "HR", "Tig\u00e9r pass 1", "False"},
    .FirstNode = "OracleUserList",
    .FirstAsks = R{"Oracle.User", "GetUsers", {}},
    .ToTables = {Open("HR"), Open("Tables", "Oracle.Table", "Tables", {"HR"})},
    // The user list is the kind's root.
    .TableDataBack = "OracleUserList",
    .NotWalked = {"Oracle.Schema.Dependents", "Oracle.Schema.Dependencies", "Oracle.Command.Run",
                  "Oracle.Schema.NodeScript"},
    .Reached = {"OracleMemberParameterList", "OracleTableRowList"},
};

const Road AccessRoad{
    .Kind = &KindTable::Access,
    .Peer = &QuarnTest::ScriptedKinds::Access,
    .Catalogue = &AccessNodeCatalog::Tables,
    .ChooserRow = "d5",
    // Name, database file, user, password, database password.
    .Fields = {},
    .Host = "Northwind.accdb",
    .Connects = {"Northwind.accdb", "Admin", "Acc\u00e9ss pass", "D\u00e4tabase secret"},
    .FirstNode = "AccessDatabaseMenu",
    .ToTables = {Open("Tables", "Access.Table", "Tables")},
    .TableDataBack = "AccessDatabaseMenu",
    .NotWalked = {"Access.Query.Columns", "Access.Command.Run"},
    .Reached = {"AccessIndexColumnList", "AccessObjectColumnListB"},
};

// The harness: one kind's peer behind the test bridge, the app on the
// device of the parameter, and both ways of walking the kind's tree.
class ScriptedTreesWalkTest : public QuarnTest::FormsDriverTest,
                              public ::testing::WithParamInterface<std::tuple<std::string, const Road*>> {
 protected:
  void SetUp() override {
    peer_.emplace(*GetRoad().Peer, tokens_);
    if (GetRoad().Peer->HostIsFile) peer_->ServeFiles(Files());
    BridgeDispatcher::RegisterOperations(operations_);
    QuarnTest::AccountLogin::Register(operations_, BridgeUser, BridgePassword, tokens_);
    // A query the fixtures do not answer fails by name.
    std::vector<std::string> expected;
    for (const CommandRow& row : GetRoad().Catalogue().Commands)
      expected.push_back(std::string(row.TypeName) + "." + std::string(row.QueryMethod));
    peer_->Register(operations_, expected);
    bridge_ = std::make_unique<QuarnTest::TestBridge>(operations_);
    FormsDriverTest::SetUp();
    RequestExecutor::ResetForTest();
    RegisterDatabaseCatalogs();
    LaunchApp(*Platform::DeviceProfile::Named(std::get<0>(GetParam())));
  }
  void TearDown() override {
    FormsDriverTest::TearDown();
    AppUtil::SetCompactNavigation(false);
    NodeCatalogs::Clear();
    RequestExecutor::ResetForTest();
    bridge_.reset();
  }

  const Road& GetRoad() const { return *std::get<1>(GetParam()); }
  std::string Files() const { return QuarnTest::ScriptedPeer::FixtureFolder(*GetRoad().Peer) + "/files"; }
  // The host as sent: a database file lies in the served folder.
  std::string HostSent(const std::string& host) const {
    return GetRoad().Peer->HostIsFile ? Files() + "/" + host : host;
  }
  // Stores the road's connection with the peer's account.
  void StoreConnection() {
    const QuarnTest::ScriptedKind& peer = *GetRoad().Peer;
    ConnectionProfile connection;
    connection.Kind = GetRoad().Kind->Kind;
    connection.Name = "Scripted";
    connection.Host = HostSent(GetRoad().Host);
    connection.UserName = std::string(peer.User);
    connection.Password = Toolkit::TextHelpers::ToBase64Text(std::string(peer.Password));
    if (peer.SecretAt >= 0) connection.Database = Toolkit::TextHelpers::ToBase64Text(std::string(peer.Secret));
    LocalStore::InsertConnection(connection);
  }

  // Logs in, chooses the kind, saves a connection and connects: the kind's
  // first node is on top.
  void Connect() {
    const Road& road = GetRoad();
    if (road.Fields.empty()) StoreConnection();
    LogInAndChoose(*bridge_, BridgeUser, BridgePassword, road.ChooserRow);
    ASSERT_EQ(FrontTitle(), road.Kind->Caption) << Render();
    if (!road.Fields.empty()) {
      ASSERT_TRUE(Tap("t1").Ok);
      for (const auto& [field, text] : road.Fields) {
        ASSERT_TRUE(Clear(field).Ok) << field;
        ASSERT_TRUE(Type(text).Ok) << field;
      }
      ASSERT_TRUE(TapTitle("Save").Ok);
      ASSERT_FALSE(Scene().Alert) << Render();
    }
    peer_->ClearRequests();
    ASSERT_TRUE(Tap("d0").Ok) << Render();
    ASSERT_FALSE(Scene().Alert) << Render();
    ASSERT_TRUE(RequestExecutor::ConnectionToken);
    auto requests = peer_->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().Type, road.Peer->ConnectType);
    EXPECT_EQ(requests.front().Method, BridgeProtocol::ConnectMethod);
    std::vector<std::string> sent, expected = road.Connects;
    for (const auto& value : requests.front().Parameters) sent.push_back(TextOf(value));
    expected.at(road.Peer->HostAt) = HostSent(expected.at(road.Peer->HostAt));
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(requests.size(), road.FirstAsks ? 2u : 1u);
    if (road.FirstAsks) ExpectRequest(requests.back(), *road.FirstAsks);
    ASSERT_EQ(TopScreen()->Node->Name, road.FirstNode) << Render();
    Visited();
  }
  static void ExpectRequest(const R& actual, const R& expected) {
    EXPECT_EQ(actual.Type, expected.Type);
    EXPECT_EQ(actual.Method, expected.Method);
    EXPECT_EQ(actual.Parameters, expected.Parameters) << expected.Type << "." << expected.Method;
  }

  std::shared_ptr<GridScreenController> Top() { return std::dynamic_pointer_cast<GridScreenController>(TopScreen()); }

  // The front screen's rows, each with the id of its open button: grid
  // rows by their first text, tiles and menu entries by their titles.
  std::vector<std::pair<std::string, std::string>> Listed() {
    auto scene = Scene();
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& row : scene.Main.GridRows) {
      auto cell = std::find_if(row.Cells.begin(), row.Cells.end(),
                               [](const std::string& text) { return text.rfind("{img:", 0) != 0; });
      rows.emplace_back(cell == row.Cells.end() ? "" : *cell, "d" + std::to_string(row.Index));
    }
    // A tile's or menu entry's open button carries its index.
    for (const auto& item : scene.Main.Items)
      rows.emplace_back(item.Title, "d" + item.Id.substr(item.Id.find_first_of("0123456789")));
    return rows;
  }
  void Visited() {
    auto screen = TopScreen();
    if (!screen || !screen->Node) return;
    visited_.insert(screen->Node->Name.value_or(""));
    shown_.push_back(screen->Node->Name.value_or(""));
  }

  // Walks a written road from the screen on top.
  void Walk(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      const auto before = peer_->Requests().size();
      if (!step.Command.empty()) {
        ASSERT_TRUE(Tap(step.Command).Ok) << Render();
      } else if (step.Open.empty()) {
        ASSERT_TRUE(Back().Ok) << Render();
        continue;
      } else {
        auto rows = Listed();
        auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == step.Open; });
        ASSERT_NE(found, rows.end()) << step.Open << " is not listed\n" << Render();
        ASSERT_TRUE(Tap(found->second).Ok) << Render();
      }
      if (!step.Answer.empty()) {
        ASSERT_TRUE(Alert(step.Answer).Ok) << Render();
      }
      ASSERT_FALSE(Scene().Alert) << step.Open << step.Command << "\n" << Render();
      Visited();
      const auto requests = peer_->Requests();
      ASSERT_EQ(requests.size(), before + (step.Asks ? 1 : 0)) << "opening " << step.Open << step.Command;
      if (step.Asks) {
        ExpectRequest(requests.back(), *step.Asks);
        EXPECT_FALSE(Listed().empty()) << step.Open << " shows no rows\n" << Render();
      }
      if (!step.Shows.empty()) {
        std::vector<std::string> titles;
        for (const auto& [title, id] : Listed()) titles.push_back(title);
        EXPECT_EQ(titles, step.Shows) << Render();
      }
    }
  }

  // Back from the screen on top, through its Back handler.
  void GoBack() {
    auto screen = Top();
    auto button = std::make_shared<Platform::View>();
    button->SetTag(ActionCode::Back);
    screen->Data->RunCommandHandler(ActionCode::Back, button);
    RunUntilIdle();
    ASSERT_NE(Top(), screen) << Render();
  }

  // The values of row `index` of the top screen, by column.
  std::map<std::string, std::string> RowValues(int index) {
    std::map<std::string, std::string> values;
    auto model = Top()->Data;
    auto row = std::dynamic_pointer_cast<ResultRowItem>(model->GetItem(index));
    if (!row || !model->ResultTable) return values;
    for (const auto& column : model->ResultTable->Columns) {
      const std::string name = column.Name.value_or("");
      if (const Value* value = model->ResultTable->GetValue(*row, name)) values[name] = TextOf(*value);
    }
    return values;
  }

  // Checks the top screen's query against the rows opened above it, then
  // opens each of its rows (menus: entries) and walks below.
  void WalkRows() {
    auto screen = Top();
    ASSERT_TRUE(screen && screen->Data) << Render();
    auto node = std::dynamic_pointer_cast<DatabaseNodeDescriptor>(screen->Node);
    const std::string name = screen->Node->Name.value_or("");
    if (node && node->CommandText2) {
      auto sent = peer_->Requests();
      ASSERT_FALSE(sent.empty()) << name;
      EXPECT_EQ(sent.back().Type, node->CommandText1) << name;
      EXPECT_EQ(sent.back().Method, node->CommandText2) << name;
      std::vector<std::string> expected, parameters;
      for (const auto& [column, from] : node->ParameterMap) expected.push_back(opened_[from][column]);
      for (const auto& value : sent.back().Parameters) parameters.push_back(TextOf(value));
      EXPECT_EQ(parameters, expected) << name;
      queried_.insert(*node->CommandText1 + "." + *node->CommandText2);
      if (screen->Data->Count() > 0) withRows_.insert(name);
      asked_.insert(name);
    }
    const bool menu = screen->Node->IsMenu;
    if (!menu && !screen->Node->ChildNodeName) return;
    for (int i = 0; i < screen->Data->Count(); ++i) {
      if (!menu) opened_[name] = RowValues(i);
      peer_->ClearRequests();
      screen->SelectRow(i);
      RunUntilIdle();
      if (auto alert = Scene().Alert) {
        // The table's form fields, kept on the device, say there are none yet;
        // anything else is a request the peer could not answer.
        const std::string message = alert->Message;
        ASSERT_TRUE(Alert("No").Ok) << message;
        ASSERT_NE(Top(), screen) << "a row of " << name << " opened nothing: " << message;
        ASSERT_EQ(Top()->Node->ModelType, TypeNames::FormFieldListModel) << "below " << name << ": " << message;
        GoBack();
        continue;
      }
      ASSERT_NE(Top(), screen) << "a row of " << name << " opened nothing\n" << Render();
      WalkRows();
      if (HasFatalFailure()) return;
      GoBack();
      ASSERT_EQ(Top(), screen);
    }
  }

  Platform::BridgeOperationRegistry operations_;
  std::shared_ptr<QuarnTest::LoginTokens> tokens_ = std::make_shared<QuarnTest::LoginTokens>();
  std::optional<QuarnTest::ScriptedPeer> peer_;
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
  // The nodes the written walk showed: as a set, and in order.
  std::set<std::string> visited_;
  std::vector<std::string> shown_;
  // The row-by-row walk: the values of the row last opened on each node, by
  // column; the queries asked, the nodes that asked and those that showed rows.
  std::map<std::string, std::map<std::string, std::string>> opened_;
  std::set<std::string> queried_, asked_, withRows_;
};

// Every query the peer scripts is asked, and every list shows rows for one
// row above it at least.
TEST_P(ScriptedTreesWalkTest, EveryNodeAsksWithTheRowsOpenedAboveIt) {
  Connect();
  if (HasFatalFailure()) return;
  WalkRows();
  if (HasFatalFailure()) return;
  for (const auto& query : peer_->Queries())
    if (!GetRoad().NotWalked.count(query)) {
      EXPECT_TRUE(queried_.count(query)) << query << " was never asked for";
    }
  for (const auto& name : asked_) EXPECT_TRUE(withRows_.count(name)) << name << " never showed a row";
  for (const auto& name : GetRoad().Reached) EXPECT_TRUE(asked_.count(name)) << name;
}

// In full navigation no row opens a table's data; the grid's own operation
// on the selected table does.
TEST_P(ScriptedTreesWalkTest, BackOnATablesDataInFullNavigationLandsOnTheKindsRoot) {
  Connect();
  Walk(GetRoad().ToTables);
  if (HasFatalFailure()) return;
  auto tables = Top();
  ASSERT_TRUE(tables) << Render();
  tables->SelectedIndex = 0;
  tables->OpenTableData();
  RunUntilIdle();
  ASSERT_FALSE(Scene().Alert) << Render();
  ASSERT_EQ(TopScreen()->Node->Name, NodeNames::TableDataScreenNode) << Render();
  ASSERT_TRUE(Tap("t12").Ok) << Render();
  EXPECT_EQ(TopScreen()->Node->Name, GetRoad().TableDataBack) << Render();
}

// MongoDB's documents a page at a time: the table menu moves through the
// pages of the one answer, Refresh asks again for the page shown, and Query
// opens the kind's studio.
class MongoDBDocumentsWalkTest : public ScriptedTreesWalkTest {};

TEST_P(MongoDBDocumentsWalkTest, PageRefreshAndOpenTheStudio) {
  QuarnLibApplication::Current()->Settings->PageSize = 2;
  Connect();
  Walk({Open("Databases", "MongoDB.Server", "Databases"), Open("shop"),
        Open("Collections", "MongoDB.Server", "Collections", {"shop"}), Open("customers"),
        {.Open = "Rows", .Asks = R{"MongoDB.Server", "Rows", {"shop", "customers"}}, .Shows = {"64f0a1", "64f0a2"}}});
  if (HasFatalFailure()) return;
  auto titles = [&] {
    std::vector<std::string> shown;
    for (const auto& [title, id] : Listed()) shown.push_back(title);
    return shown;
  };
  const auto asked = peer_->Requests().size();
  ASSERT_TRUE(Tap("t7").Ok) << Render();
  ASSERT_TRUE(Tap("m2").Ok) << Render();
  EXPECT_EQ(titles(), std::vector<std::string>{"64f0a3"}) << Render();
  EXPECT_EQ(peer_->Requests().size(), asked) << "the next page comes from the answer";
  ASSERT_TRUE(Tap("t4").Ok) << Render();
  ASSERT_EQ(peer_->Requests().size(), asked + 1);
  ExpectRequest(peer_->Requests().back(), R{"MongoDB.Server", "Rows", {"shop", "customers"}});
  EXPECT_EQ(titles(), std::vector<std::string>{"64f0a3"}) << "the page shown, read again\n" << Render();
  ASSERT_TRUE(Tap("t5").Ok) << Render();
  EXPECT_EQ(TopScreen()->Node->Name, NodeNames::QueryStudioNode) << Render();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<std::string, const Road*>>& info) {
  return std::get<0>(info.param) + "_" + std::string(std::get<1>(info.param)->Kind->KindName);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScriptedTreesWalkTest,
                         ::testing::Combine(::testing::Values("phone", "pad"),
                                            ::testing::Values(&OracleRoad, &AccessRoad, &DB2Road, &MongoDBRoad)),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Kinds, MongoDBDocumentsWalkTest,
                         ::testing::Combine(::testing::Values("phone", "pad"), ::testing::Values(&MongoDBRoad)),
                         CaseName);

// The roads written step by step.
class ScriptedStepsWalkTest : public ScriptedTreesWalkTest {};

TEST_P(ScriptedStepsWalkTest, EveryNodeAsksForItsRowsWithTheSelectedRowsValues) {
  Connect();
  Walk(GetRoad().Walk);
  if (HasFatalFailure()) return;
  // Every node of the tree was shown, but those opened by name elsewhere.
  for (const NodeRow& row : GetRoad().Catalogue().Nodes) {
    const std::string name(row.Name);
    EXPECT_EQ(visited_.count(name) == 1, GetRoad().Elsewhere.count(name) == 0) << name;
  }
}

TEST_P(ScriptedStepsWalkTest, CompactNavigationSkipsTheMenus) {
  AppUtil::SetCompactNavigation(true);
  Connect();
  Walk(GetRoad().CompactWalk);
  EXPECT_EQ(shown_, GetRoad().CompactShows);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScriptedStepsWalkTest,
                         ::testing::Combine(::testing::Values("phone", "pad"),
                                            ::testing::Values(&DB2Road, &MongoDBRoad)),
                         CaseName);

}  // namespace
