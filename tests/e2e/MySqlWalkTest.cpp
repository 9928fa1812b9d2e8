// A MySQL connection walked through the driver on a phone and on a pad,
// behind a login to a loopback test bridge whose MySQL side talks to a real
// MariaDB server holding the sample: the connection is added in the MySQL
// form and connected, then the server menu, the databases, a database's
// menu, its tables, a table's menu and the table's columns open one after
// the other, each list showing the server's own objects. A wrong password
// is the server's refusal and opens nothing. A server that stops in the
// middle of a walk is a clear failure, and the app goes on.
#include <gtest/gtest.h>

#include <algorithm>

#include "bridge/lib/AccountLogin.h"
#include "bridge/lib/LoginTokens.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/mysql/MySqlBackend.h"
#include "databases/DatabaseCatalogs.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/RequestExecutor.h"
#include "platform/BridgeOperationRegistry.h"
#include "servers/MariaDbServer.h"
#include "shell/app/AppUtil.h"
#include "shell/nodes/NodeFactory.h"
#include "support/FormsDriverTest.h"
#include "support/MySqlSample.h"

using namespace QuarnLib;
using QuarnTest::MySqlSample;

namespace {

constexpr const char* BridgeUser = "ada";
constexpr const char* BridgePassword = "bridge pass";

class MySqlWalkTest : public QuarnTest::FormsDeviceTest {
 protected:
  static void SetUpTestSuite() { SetUpServer(); }
  static void SetUpServer() {
    try {
      server_ = std::make_unique<QuarnTest::MariaDbServer>();
      MySqlSample::Load(*server_);
    } catch (const std::exception& error) {
      server_.reset();
      startError_ = error.what();
    }
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(server_) << "The test server did not start: " << startError_;
    BridgeDispatcher::RegisterOperations(operations_);
    QuarnTest::AccountLogin::Register(operations_, BridgeUser, BridgePassword, tokens_);
    backend_.Register(operations_);
    bridge_ = std::make_unique<QuarnTest::TestBridge>(operations_);
    FormsDeviceTest::SetUp();
    RequestExecutor::ResetForTest();
    RegisterDatabaseCatalogs();
    LaunchApp(Device());
    LogIn();
  }
  void TearDown() override {
    FormsDeviceTest::TearDown();
    AppUtil::SetCompactNavigation(false);
    NodeCatalogs::Clear();
    RequestExecutor::ResetForTest();
    bridge_.reset();
  }

  void LogIn() {
    LogInAndChoose(*bridge_, BridgeUser, BridgePassword, "d0");  // MySQL
    ASSERT_EQ(FrontTitle(), "MySQL") << Render();
  }
  void AddConnection(const std::string& name, const std::string& password) {
    ASSERT_TRUE(Tap("t1").Ok);
    ASSERT_TRUE(Type(name, "f1").Ok);
    ASSERT_TRUE(Type("127.0.0.1", "f2").Ok);
    ASSERT_TRUE(Clear("f3").Ok);
    ASSERT_TRUE(Type(std::to_string(server_->Port())).Ok);
    ASSERT_TRUE(Clear("f4").Ok);
    ASSERT_TRUE(Type(MySqlSample::Database).Ok);
    ASSERT_TRUE(Type(MySqlSample::AdminUser, "f6").Ok);
    ASSERT_TRUE(Type(password, "f7").Ok);
    ASSERT_TRUE(TapTitle("Save").Ok);
    ASSERT_FALSE(Scene().Alert) << Render();
  }
  // The titles of the front screen's rows: grid cells' first column, or
  // tiles and menu entries.
  std::vector<std::string> Listed() {
    auto scene = Scene();
    std::vector<std::string> titles;
    for (const auto& row : scene.Main.GridRows) {
      // The row's image comes first.
      auto cell = std::find_if(row.Cells.begin(), row.Cells.end(),
                               [](const std::string& text) { return text.rfind("{img:", 0) != 0; });
      titles.push_back(cell == row.Cells.end() ? "" : *cell);
    }
    for (const auto& item : scene.Main.Items) titles.push_back(item.Title);
    return titles;
  }
  // Opens the row titled `title` with its open button.
  void Open(const std::string& title) {
    auto titles = Listed();
    auto found = std::find(titles.begin(), titles.end(), title);
    ASSERT_NE(found, titles.end()) << title << " is not listed\n" << Render();
    ASSERT_TRUE(Tap("d" + std::to_string(found - titles.begin())).Ok) << Render();
    ASSERT_FALSE(Scene().Alert) << Render();
  }
  static bool Has(const std::vector<std::string>& titles, const std::string& title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
  }

  static inline std::unique_ptr<QuarnTest::MariaDbServer> server_;
  static inline std::string startError_;
  Platform::BridgeOperationRegistry operations_;
  std::shared_ptr<QuarnTest::LoginTokens> tokens_ = std::make_shared<QuarnTest::LoginTokens>();
  QuarnTest::MySqlBackend backend_{tokens_};
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
};

TEST_P(MySqlWalkTest, AddConnectAndWalkDatabasesTablesAndColumns) {
  AddConnection("Sample", MySqlSample::AdminPassword);
  ASSERT_TRUE(Tap("d0").Ok) << Render();
  EXPECT_TRUE(RequestExecutor::ConnectionToken);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Users", "Databases"}));
  Open("Databases");
  EXPECT_TRUE(Has(Listed(), MySqlSample::Database)) << Render();
  EXPECT_TRUE(Has(Listed(), MySqlSample::OddDatabase)) << Render();
  Open(MySqlSample::Database);
  Open("Tables");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"customers", "numbers", "orders"})) << Render();
  Open("customers");
  Open("Columns");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"id", "name", "city", "born", "active", "balance", "seen", "photo"}))
      << Render();
}

TEST_P(MySqlWalkTest, CompactNavigationGoesFromTheConnectionToTheDatabasesAndTheirTables) {
  // The connections screen opened before the switch: open it again.
  AppUtil::SetCompactNavigation(true);
  ASSERT_TRUE(Back().Ok);
  ASSERT_TRUE(Tap("d0").Ok);
  AddConnection("Sample", MySqlSample::AdminPassword);
  ASSERT_TRUE(Tap("d0").Ok) << Render();
  EXPECT_EQ(FrontTitle(), "Databases");
  Open(MySqlSample::Database);
  EXPECT_EQ(FrontTitle(), "Tables");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"customers", "numbers", "orders"})) << Render();
  AppUtil::SetCompactNavigation(false);
}

TEST_P(MySqlWalkTest, AWrongPasswordIsTheServersRefusalAndOpensNothing) {
  AddConnection("Wrong", "not the password");
  ASSERT_TRUE(Tap("d0").Ok) << Render();
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert) << Render();
  EXPECT_NE(scene.Alert->Message.find("Access denied"), std::string::npos) << scene.Alert->Message;
  EXPECT_EQ(scene.Alert->Message.find("not the password"), std::string::npos);
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_FALSE(RequestExecutor::ConnectionToken);
  EXPECT_EQ(FrontTitle(), "MySQL");
}

INSTANTIATE_TEST_SUITE_P(Devices, MySqlWalkTest, ::testing::Values("phone", "pad"));

// The MariaDB server stops in the middle of a walk: each test starts its
// own server, since the test stops it.
class MySqlServerStopsTest : public MySqlWalkTest {
 protected:
  static void SetUpTestSuite() {}
  void SetUp() override {
    if (!server_) SetUpServer();
    MySqlWalkTest::SetUp();
  }
  // The server's reason for a failed node, as the alert shows it.
  void ExpectServerGoneAlert() {
    ASSERT_TRUE(Scene().Alert) << Render();
    const std::string message = Scene().Alert->Message;
    EXPECT_TRUE(message.find("Lost connection") != std::string::npos ||
                message.find("gone away") != std::string::npos ||
                message.find("Can't connect") != std::string::npos)
        << message;
    ASSERT_TRUE(Alert("OK").Ok);
  }
};

TEST_P(MySqlServerStopsTest, TheNextNodeShowsTheReasonAndTheAppKeepsWorking) {
  AddConnection("Sample", MySqlSample::AdminPassword);
  ASSERT_TRUE(Tap("d0").Ok) << Render();
  Open("Databases");
  Open(MySqlSample::Database);
  Open("Tables");
  Open("customers");

  server_.reset();
  ASSERT_TRUE(Tap("d0").Ok) << Render();  // the table's columns
  ExpectServerGoneAlert();
  // Back to the tables: the next table's columns say the same.
  while (FrontTitle() != "Tables") ASSERT_TRUE(Back().Ok) << Render();
  Open("orders");
  ASSERT_TRUE(Tap("d0").Ok) << Render();
  ExpectServerGoneAlert();
  while (FrontTitle() != "Tables") ASSERT_TRUE(Back().Ok) << Render();
  // Connecting again is refused with the reason; the connections stay.
  while (FrontTitle() != "MySQL") ASSERT_TRUE(Back().Ok) << Render();
  ASSERT_TRUE(Tap("d0").Ok) << Render();
  ExpectServerGoneAlert();
  EXPECT_EQ(FrontTitle(), "MySQL") << Render();
  EXPECT_EQ(Listed(), std::vector<std::string>{"Sample"}) << Render();
}

INSTANTIATE_TEST_SUITE_P(Devices, MySqlServerStopsTest, ::testing::Values("phone", "pad"));

}  // namespace
