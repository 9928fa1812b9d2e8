// The Oracle and Access trees through the driver, on a phone and on a pad,
// against their scripted peers behind a loopback test bridge: a saved
// connection connects with the account's secrets, then every row of every
// list and menu is opened, and each node's query names the node's type and
// method with exactly the values of the rows opened above it, in the order
// of its map. The peers answer only parameters they know, so a wrong value
// or order is a failure, never an empty list.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "bridge/lib/AccountLogin.h"
#include "bridge/lib/LoginTokens.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/scripted/ScriptedKinds.h"
#include "bridge/scripted/ScriptedPeer.h"
#include "databases/DatabaseCatalogs.h"
#include "model/Constants.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "model/store/ConnectionProfile.h"
#include "model/store/LocalStore.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/ValueConvert.h"
#include "platform/View.h"
#include "shell/app/AppUtil.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeFactory.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/GridScreenController.h"
#include "support/FormsDriverTest.h"
#include "toolkit/TextHelpers.h"

using namespace QuarnLib;

namespace {

using Platform::Value;
using QuarnTest::ScriptedKind;
using QuarnTest::ScriptedKinds;

constexpr const char* BridgeUser = "ada";
constexpr const char* BridgePassword = "bridge pass";

std::string TextOf(const Value& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// One kind's way in: its peer's row, its chooser row, and its saved
// connection.
struct Road {
  const ScriptedKind* Kind;
  const KindInfo* Info;
  std::string ChooserRow;
  // The connection's host (an Access file is made absolute by the test).
  std::string Host;
  // The queries no row opens (the browser commands open them, or only by
  // name), and the row statements.
  std::set<std::string> NotWalked;
};

const Road OracleRoad = {&ScriptedKinds::Oracle, &KindTable::Oracle, "d2", "db.example.test",
                         {"Oracle.Schema.Dependents", "Oracle.Schema.Dependencies", "Oracle.Command.Run"}};
const Road AccessRoad = {&ScriptedKinds::Access, &KindTable::Access, "d5", "Northwind.accdb", {"Access.Query.Columns"}};

class OracleAccessTreesWalkTest : public QuarnTest::FormsDeviceTest {
 protected:
  // The app starts once the kind's peer is served (ConnectTo).
  void SetUp() override {}
  void TearDown() override {
    FormsDeviceTest::TearDown();
    AppUtil::SetCompactNavigation(false);
    NodeCatalogs::Clear();
    RequestExecutor::ResetForTest();
    bridge_.reset();
  }

  // Serves the kind's peer, stores one connection of it with the peer's
  // account, logs in and connects: the kind's first node is on top.
  void ConnectTo(const Road& road) {
    road_ = &road;
    peer_ = std::make_unique<QuarnTest::ScriptedPeer>(*road.Kind, tokens_);
    peer_->ServeFiles(Files());
    BridgeDispatcher::RegisterOperations(operations_);
    QuarnTest::AccountLogin::Register(operations_, BridgeUser, BridgePassword, tokens_);
    peer_->Register(operations_);
    bridge_ = std::make_unique<QuarnTest::TestBridge>(operations_);
    FormsDeviceTest::SetUp();
    RequestExecutor::ResetForTest();
    RegisterDatabaseCatalogs();
    LaunchApp(Device());

    ConnectionProfile connection;
    connection.Kind = road.Info->Kind;
    connection.Name = "Scripted";
    connection.Host = road.Kind->HostIsFile ? Files() + "/" + road.Host : road.Host;
    connection.UserName = std::string(road.Kind->User);
    connection.Password = Toolkit::TextHelpers::ToBase64Text(std::string(road.Kind->Password));
    if (road.Kind->SecretAt >= 0)
      connection.Database = Toolkit::TextHelpers::ToBase64Text(std::string(road.Kind->Secret));
    LocalStore::InsertConnection(connection);
    LogInAndChoose(*bridge_, BridgeUser, BridgePassword, road.ChooserRow);
    ASSERT_TRUE(Tap("d0").Ok) << Render();
    ASSERT_FALSE(Scene().Alert) << Render();
    const auto connects = peer_->RequestsOf(road.Kind->ConnectType, BridgeProtocol::ConnectMethod);
    ASSERT_EQ(connects.size(), 1u);
    std::vector<std::string> sent;
    for (const auto& value : connects[0].Parameters) sent.push_back(TextOf(value));
    std::vector<std::string> expected = {connection.Host.value_or(""), std::string(road.Kind->User),
                                         std::string(road.Kind->Password)};
    expected.push_back(road.Kind->SecretAt >= 0 ? std::string(road.Kind->Secret) : std::string(FalseText));
    EXPECT_EQ(sent, expected);
  }
  static std::string Files() { return QuarnTest::ScriptedPeer::FixtureFolder(ScriptedKinds::Access) + "/files"; }

  std::shared_ptr<GridScreenController> Top() { return std::dynamic_pointer_cast<GridScreenController>(TopScreen()); }
  void GoBack() {
    auto screen = Top();
    auto button = std::make_shared<Platform::View>();
    button->SetTag(12);
    screen->Data->RunCommandHandler(12, button);
    RunUntilIdle();
    ASSERT_NE(Top(), screen) << Render();
  }

  // The values of row `index` of the top screen, by column.
  std::map<std::string, std::string> RowValues(int index) {
    std::map<std::string, std::string> values;
    auto model = Top()->Data;
    auto row = std::dynamic_pointer_cast<ResultRow>(model->GetItem(index));
    if (!row || !model->ResultTable) return values;
    for (const auto& column : model->ResultTable->Columns) {
      const std::string name = column.Name.value_or("");
      if (const Value* value = model->ResultTable->GetValue(*row, name)) values[name] = TextOf(*value);
    }
    return values;
  }

  // Checks the top screen's query against the rows opened above it, then
  // opens each of its rows (menus: entries) and walks below.
  void Walk() {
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
        ASSERT_TRUE(Alert("OK").Ok);
        ASSERT_NE(Top(), screen) << "a row of " << name << " opened nothing: " << message;
        ASSERT_EQ(Top()->Node->ModelType, TypeNames::FormFieldListModel) << "below " << name << ": " << message;
        GoBack();
        continue;
      }
      ASSERT_NE(Top(), screen) << "a row of " << name << " opened nothing\n" << Render();
      Walk();
      if (HasFatalFailure()) return;
      GoBack();
      ASSERT_EQ(Top(), screen);
    }
  }

  // Walks the whole tree from the kind's first node: every query the peer
  // scripts is asked, and every list shows rows for one row above it at least.
  void WalkEverything() {
    Walk();
    for (const auto& query : peer_->Queries())
      if (!road_->NotWalked.count(query)) {
        EXPECT_TRUE(queried_.count(query)) << query << " was never asked for";
      }
    for (const auto& name : asked_) EXPECT_TRUE(withRows_.count(name)) << name << " never showed a row";
  }

  // Opens the rows in turn from the kind's first screen, then the table's
  // data of the first row of the list reached (in full navigation no row
  // opens it: the grid's own operation on the selected table does), and
  // taps its Back: `root` shows.
  void ExpectBackFromTableDataOn(const std::vector<int>& rows, const std::string& root) {
    for (int row : rows) {
      Top()->SelectRow(row);
      RunUntilIdle();
      ASSERT_FALSE(Scene().Alert) << Render();
    }
    Top()->SelectedIndex = 0;
    Top()->OpenTableData();
    RunUntilIdle();
    ASSERT_FALSE(Scene().Alert) << Render();
    ASSERT_EQ(Top()->Node->Name, NodeNames::TableDataScreenNode) << Render();
    ASSERT_TRUE(Tap("t12").Ok) << Render();
    EXPECT_EQ(Top()->Node->Name, root) << Render();
  }

  const Road* road_ = nullptr;
  Platform::BridgeOperationRegistry operations_;
  std::shared_ptr<QuarnTest::LoginTokens> tokens_ = std::make_shared<QuarnTest::LoginTokens>();
  std::unique_ptr<QuarnTest::ScriptedPeer> peer_;
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
  // The values of the row last opened on each node, by column.
  std::map<std::string, std::map<std::string, std::string>> opened_;
  std::set<std::string> queried_, asked_, withRows_;
};

TEST_P(OracleAccessTreesWalkTest, EveryOracleNodeAsksWithTheRowsOpenedAboveIt) {
  ConnectTo(OracleRoad);
  ASSERT_EQ(Top()->Node->Name, "OracleUserList") << Render();
  WalkEverything();
  EXPECT_TRUE(asked_.count("OracleMemberParameterList"));
  EXPECT_TRUE(asked_.count("OracleTableRowList"));
}

TEST_P(OracleAccessTreesWalkTest, EveryAccessNodeAsksWithTheRowsOpenedAboveIt) {
  ConnectTo(AccessRoad);
  ASSERT_EQ(Top()->Node->Name, "AccessDatabaseMenu") << Render();
  WalkEverything();
  EXPECT_TRUE(asked_.count("AccessIndexColumnList"));
  EXPECT_TRUE(asked_.count("AccessObjectColumnListB"));
}

TEST_P(OracleAccessTreesWalkTest, BackOnAnOracleTablesDataReturnsToTheUsers) {
  ConnectTo(OracleRoad);
  // User HR, its tables.
  ExpectBackFromTableDataOn({0, 0}, "OracleUserList");
}

TEST_P(OracleAccessTreesWalkTest, BackOnAnAccessTablesDataReturnsToTheDatabaseMenu) {
  ConnectTo(AccessRoad);
  // The tables.
  ExpectBackFromTableDataOn({0}, "AccessDatabaseMenu");
}

INSTANTIATE_TEST_SUITE_P(Devices, OracleAccessTreesWalkTest, ::testing::Values("phone", "pad"));

}  // namespace
