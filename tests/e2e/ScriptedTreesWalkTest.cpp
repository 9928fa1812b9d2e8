// The DB2 and MongoDB trees walked through the driver on a phone and on a
// pad, behind a login to a loopback test bridge whose DB2 and MongoDB sides
// are the scripted peers of tests/fixtures/db2 and tests/fixtures/mongodb:
// a saved connection connects (the peer checks the login token and the
// decrypted password), then every node of the tree opens in turn, and each
// list's request reaches the bridge with its type, method and parameters
// taken from the rows selected above it. Again with compact navigation.
// MongoDB's documents paged, refreshed and left for the studio.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "bridge/lib/AccountLogin.h"
#include "bridge/lib/LoginTokens.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/scripted/ScriptedKinds.h"
#include "bridge/scripted/ScriptedPeer.h"
#include "databases/DatabaseCatalogs.h"
#include "databases/db2/DB2NodeCatalog.h"
#include "databases/mongodb/MongoDBNodeCatalog.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/RequestExecutor.h"
#include "records/NodeDescriptor.h"
#include "platform/BridgeOperationRegistry.h"
#include "model/store/AppSettings.h"
#include "shell/app/AppUtil.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/screens/GridScreenController.h"
#include "support/FormsDriverTest.h"

using namespace QuarnLib;
using Platform::Value;

namespace {

constexpr const char* BridgeUser = "ada";
constexpr const char* BridgePassword = "bridge pass";

// One step of a walk: open the row titled `Open` (a tile, a menu entry or
// a grid row's first text), or go back when it is empty; and the request
// the bridge then receives (none: nothing is asked).
struct Step {
  std::string Open;
  std::optional<QuarnTest::ScriptedPeer::Request> Asks = std::nullopt;
  // The button that answers the alert the open shows (empty: none shows).
  std::string Answer = {};
  // The rows the opened screen lists (empty: not checked).
  std::vector<std::string> Shows = {};
};

Step Open(std::string title) { return {std::move(title)}; }
Step Open(std::string title, std::string type, std::string method, std::vector<Value> parameters = {}) {
  return {std::move(title), QuarnTest::ScriptedPeer::Request{std::move(type), std::move(method), std::move(parameters)}};
}
const Step Back = {};

// A kind's road: its chooser row, the connection form's fields, and the
// walks from the connection's first screen (full and compact navigation).
struct Road {
  const KindInfo* Kind;
  const QuarnTest::ScriptedKind* Peer;
  const char* ChooserRow;
  std::vector<std::pair<std::string, std::string>> Fields;
  // The request of the first screen a connection opens (none for a menu).
  std::optional<QuarnTest::ScriptedPeer::Request> FirstAsks;
  std::vector<Step> Walk;
  std::vector<Step> CompactWalk;
  // Catalogue nodes the full walk does not show: reached by name from
  // other screens, or only under compact navigation.
  std::set<std::string> Elsewhere;
  // The nodes the compact walk shows, in order.
  std::vector<std::string> CompactShows;
  // The walk to a list of tables (collections), and the node that Back on
  // a table's data opened from it shows.
  std::vector<Step> ToTables;
  std::string TableDataBack;
};

using R = QuarnTest::ScriptedPeer::Request;

const Road DB2Road{
    .Kind = &KindTable::DB2,
    .Peer = &QuarnTest::ScriptedKinds::DB2,
    .ChooserRow = "d4",
    // Name, host, database, port (50000 stays), user, password.
    .Fields = {{"f1", "Sample"}, {"f2", "127.0.0.1"}, {"f3", "SAMPLE"}, {"f6", "db2inst1"}, {"f7", "D\u00e9b2 pass"}},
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
            {.Open = "FormFields", .Answer = "OK"},
            Back,
            Back,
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
            Open("QueryTables", "DB2.Table", "QueryTables", {"SHOP"}),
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
};

const Road MongoDBRoad{
    .Kind = &KindTable::MongoDB,
    .Peer = &QuarnTest::ScriptedKinds::MongoDB,
    .ChooserRow = "d6",
    // Name, host, user, password.
    .Fields = {{"f0", "Sample"}, {"f1", "127.0.0.1"}, {"f2", "mongo"}, {"f3", "M\u00f6ngo pass"}},
    .FirstAsks = std::nullopt,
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
};

class ScriptedTreesWalkTest : public QuarnTest::FormsDriverTest,
                              public ::testing::WithParamInterface<std::tuple<std::string, const Road*>> {
 protected:
  void SetUp() override {
    BridgeDispatcher::RegisterOperations(operations_);
    QuarnTest::AccountLogin::Register(operations_, BridgeUser, BridgePassword, tokens_);
    peer_.emplace(*GetRoad().Peer, tokens_);
    // A query the fixtures do not answer fails by name.
    std::vector<std::string> expected;
    for (const CommandRow& row : Catalogue().Commands)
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
  CatalogTables Catalogue() const {
    return GetRoad().Kind == &KindTable::DB2 ? DB2NodeCatalog::Tables() : MongoDBNodeCatalog::Tables();
  }

  // Logs in, chooses the kind, saves a connection and connects.
  void Connect() {
    LogInAndChoose(*bridge_, BridgeUser, BridgePassword, GetRoad().ChooserRow);
    ASSERT_EQ(FrontTitle(), GetRoad().Kind->Caption) << Render();
    ASSERT_TRUE(Tap("t1").Ok);
    for (const auto& [field, text] : GetRoad().Fields) {
      ASSERT_TRUE(Clear(field).Ok) << field;
      ASSERT_TRUE(Type(text).Ok) << field;
    }
    ASSERT_TRUE(TapTitle("Save").Ok);
    ASSERT_FALSE(Scene().Alert) << Render();
    peer_->ClearRequests();
    ASSERT_TRUE(Tap("d0").Ok) << Render();
    ASSERT_FALSE(Scene().Alert) << Render();
    ASSERT_TRUE(RequestExecutor::ConnectionToken);
    auto requests = peer_->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().Type, GetRoad().Peer->ConnectType);
    EXPECT_EQ(requests.size(), GetRoad().FirstAsks ? 2u : 1u);
    if (GetRoad().FirstAsks) ExpectRequest(requests.back(), *GetRoad().FirstAsks);
    Visited();
  }
  static void ExpectRequest(const R& actual, const R& expected) {
    EXPECT_EQ(actual.Type, expected.Type);
    EXPECT_EQ(actual.Method, expected.Method);
    EXPECT_EQ(actual.Parameters, expected.Parameters) << expected.Type << "." << expected.Method;
  }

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

  void Walk(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      const auto before = peer_->Requests().size();
      if (step.Open.empty()) {
        ASSERT_TRUE(Back().Ok) << Render();
        continue;
      }
      auto rows = Listed();
      auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == step.Open; });
      ASSERT_NE(found, rows.end()) << step.Open << " is not listed\n" << Render();
      ASSERT_TRUE(Tap(found->second).Ok) << Render();
      if (!step.Answer.empty()) {
        ASSERT_TRUE(Alert(step.Answer).Ok) << Render();
      }
      ASSERT_FALSE(Scene().Alert) << step.Open << "\n" << Render();
      Visited();
      const auto requests = peer_->Requests();
      ASSERT_EQ(requests.size(), before + (step.Asks ? 1 : 0)) << "opening " << step.Open;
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

  Platform::BridgeOperationRegistry operations_;
  std::shared_ptr<QuarnTest::LoginTokens> tokens_ = std::make_shared<QuarnTest::LoginTokens>();
  std::optional<QuarnTest::ScriptedPeer> peer_;
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
  std::set<std::string> visited_;
  std::vector<std::string> shown_;
};

TEST_P(ScriptedTreesWalkTest, EveryNodeAsksForItsRowsWithTheSelectedRowsValues) {
  Connect();
  Walk(GetRoad().Walk);
  if (HasFatalFailure()) return;
  // Every node of the tree was shown, but those opened by name elsewhere.
  for (const NodeRow& row : Catalogue().Nodes) {
    const std::string name(row.Name);
    EXPECT_EQ(visited_.count(name) == 1, GetRoad().Elsewhere.count(name) == 0) << name;
  }
}

TEST_P(ScriptedTreesWalkTest, CompactNavigationSkipsTheMenus) {
  AppUtil::SetCompactNavigation(true);
  Connect();
  Walk(GetRoad().CompactWalk);
  EXPECT_EQ(shown_, GetRoad().CompactShows);
}

// In full navigation no row opens a table's data; the grid's own operation
// on the selected table does.
TEST_P(ScriptedTreesWalkTest, BackOnATablesDataInFullNavigationLandsOnTheKindsRoot) {
  Connect();
  Walk(GetRoad().ToTables);
  if (HasFatalFailure()) return;
  auto tables = std::dynamic_pointer_cast<GridScreenController>(TopScreen());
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
TEST_P(ScriptedTreesWalkTest, MongoDBDocumentsPageRefreshAndOpenTheStudio) {
  if (GetRoad().Kind != &KindTable::MongoDB) GTEST_SKIP() << "MongoDB's documents only";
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

INSTANTIATE_TEST_SUITE_P(Kinds, ScriptedTreesWalkTest,
                         ::testing::Combine(::testing::Values("phone", "pad"), ::testing::Values(&DB2Road, &MongoDBRoad)),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_" +
                                  std::string(std::get<1>(info.param)->Kind->KindName);
                         });

}  // namespace
