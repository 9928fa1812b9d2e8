/*
 * Puts the app in front of a test bridge that talks to a real MariaDB server, and offers the steps
 * from login to opening a listed row. The server is static and outlives the single test, while the
 * operations, tokens and bridge are made anew for each one. Login and backend share one token
 * store, which lets the backend recognise the logins the bridge hands out.
 */
#include "support/MySqlDeviceTest.h"

#include <algorithm>

#include "bridge/lib/AccountLogin.h"
#include "databases/DatabaseCatalogs.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/RequestExecutor.h"
#include "shell/app/AppUtil.h"
#include "shell/nodes/NodeFactory.h"
#include "support/MySqlSample.h"

namespace QuarnTest {

void MySqlDeviceTest::StartServer() {
  try {
    server_ = std::make_unique<MariaDbServer>();
    MySqlSample::Load(*server_);
  } catch (const std::exception& error) {
    // Also drops a server that started but failed to load the sample, so SetUp never runs against
    // half a sample.
    server_.reset();
    startError_ = error.what();
  }
}

void MySqlDeviceTest::SetUp() {
  // A failed assertion here leaves SetUp and skips the test body, so every test of the suite
  // reports the kept reason.
  ASSERT_TRUE(server_) << "The test server did not start: " << startError_;
  QuarnLib::BridgeDispatcher::RegisterOperations(operations_);
  AccountLogin::Register(operations_, BridgeUser, BridgePassword, tokens_);
  backend_.Register(operations_);
  RegisterPeers(operations_, tokens_);
  // The bridge is made last, once the dispatcher's operations, the login, the backend and further
  // peers are registered.
  bridge_ = std::make_unique<TestBridge>(operations_);
  FormsDeviceTest::SetUp();
  QuarnLib::RequestExecutor::ResetForTest();
  QuarnLib::RegisterDatabaseCatalogs();
  LaunchApp(Device());
}

void MySqlDeviceTest::TearDown() {
  FormsDeviceTest::TearDown();
  QuarnLib::AppUtil::SetCompactNavigation(false);
  QuarnLib::NodeCatalogs::Clear();
  QuarnLib::RequestExecutor::ResetForTest();
  bridge_.reset();
}

void MySqlDeviceTest::LogIn() {
  LogInAndChoose(Bridge(), BridgeUser, BridgePassword, "d0");  // MySQL
  ASSERT_EQ(FrontTitle(), "MySQL") << Render();
}

// Expects the MySQL list in front, as LogIn leaves it. The port and the database are typed without
// a field id and so rely on the Clear just before them.
void MySqlDeviceTest::AddConnection(const std::string& name, const std::string& password) {
  ASSERT_TRUE(Tap("t1").Ok);
  ASSERT_TRUE(Type(name, "f1").Ok);
  ASSERT_TRUE(Type("127.0.0.1", "f2").Ok);
  ASSERT_TRUE(Clear("f3").Ok);
  ASSERT_TRUE(Type(std::to_string(Server().Port())).Ok);
  ASSERT_TRUE(Clear("f4").Ok);
  ASSERT_TRUE(Type(MySqlSample::Database).Ok);
  ASSERT_TRUE(Type(MySqlSample::AdminUser, "f6").Ok);
  ASSERT_TRUE(Type(password, "f7").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_FALSE(Scene().Alert) << Render();
}

std::vector<std::string> MySqlDeviceTest::Listed() {
  auto scene = Scene();
  std::vector<std::string> titles;
  // Grid rows come before tiles and menu entries; Open counts on this order. A row with nothing
  // but images gives an empty title, which keeps the later positions right.
  for (const auto& row : scene.Main.GridRows) {
    // The row's image comes first.
    auto cell = std::find_if(row.Cells.begin(), row.Cells.end(),
                             [](const std::string& text) { return text.rfind("{img:", 0) != 0; });
    titles.push_back(cell == row.Cells.end() ? "" : *cell);
  }
  for (const auto& item : scene.Main.Items) titles.push_back(item.Title);
  return titles;
}

void MySqlDeviceTest::Open(const std::string& title) {
  auto titles = Listed();
  auto found = std::find(titles.begin(), titles.end(), title);
  ASSERT_NE(found, titles.end()) << title << " is not listed\n" << Render();
  // The position in the list is the number of the open button, so the third title is opened with
  // d2. Of equal titles the first one is opened.
  ASSERT_TRUE(Tap("d" + std::to_string(found - titles.begin())).Ok) << Render();
  ASSERT_FALSE(Scene().Alert) << Render();
}

bool MySqlDeviceTest::Has(const std::vector<std::string>& titles, const std::string& title) {
  return std::find(titles.begin(), titles.end(), title) != titles.end();
}

}  // namespace QuarnTest
