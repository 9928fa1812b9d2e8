// A MySQL connection walked through the driver on a phone and on a pad,
// behind a login to a loopback test bridge whose MySQL side talks to a real
// MariaDB server holding the sample: the connection is added in the MySQL
// form and connected, then the server menu, the databases, a database's
// menu, its tables, a table's menu and the table's columns open one after
// the other, each list showing the server's own objects; the menus also
// lead to the users, a constraint's and an index's columns, a table's rows
// (page 2 picked), the views, routines and triggers and what their rows open. A wrong password
// is the server's refusal and opens nothing. A server that stops in the
// middle of a walk is a clear failure, and the app goes on.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/protocol/RequestExecutor.h"
#include "model/store/AppSettings.h"
#include "shell/app/AppUtil.h"
#include "shell/app/QuarnLibApplication.h"
#include "support/MySqlDeviceTest.h"
#include "support/MySqlSample.h"

using namespace QuarnLib;
using QuarnTest::MySqlSample;

namespace {

class MySqlWalkTest : public QuarnTest::MySqlDeviceTest {
 protected:
  void SetUp() override {
    MySqlDeviceTest::SetUp();
    if (HasFatalFailure()) return;
    LogIn();
  }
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

TEST_P(MySqlWalkTest, MenusLeadToConstraintAndIndexColumnsRowsPageTwoViewsRoutinesAndUsers) {
  AddConnection("Sample", MySqlSample::AdminPassword);
  ASSERT_TRUE(Tap("d0").Ok) << Render();
  Open("Users");
  EXPECT_TRUE(Has(Listed(), MySqlSample::AdminUser)) << Render();
  EXPECT_TRUE(Has(Listed(), MySqlSample::ReaderUser)) << Render();
  ASSERT_TRUE(Back().Ok);
  Open("Databases");
  Open(MySqlSample::Database);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Tables", "Views", "Indexes", "Procedures", "Functions", "Triggers"}));
  // A table's menu: a constraint's and an index's columns.
  Open("Tables");
  Open("orders");
  Open("Constraints");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"fk_orders_customer", "PRIMARY"})) << Render();
  Open("fk_orders_customer");
  EXPECT_EQ(Listed(), std::vector<std::string>{"customer_id"}) << Render();
  ASSERT_TRUE(Back().Ok);
  ASSERT_TRUE(Back().Ok);
  Open("Indexes");
  Open("PRIMARY");
  EXPECT_EQ(Listed(), std::vector<std::string>{"id"}) << Render();
  ASSERT_TRUE(Back().Ok);
  ASSERT_TRUE(Back().Ok);
  ASSERT_TRUE(Back().Ok);
  // The thousands of numbers in pages of 50: page 2 starts at 51.
  QuarnLibApplication::Current()->Settings->PageSize = 50;
  Open("numbers");
  Open("Rows");
  EXPECT_NE(Render().find("[page 1/50]"), std::string::npos) << Render();
  ASSERT_TRUE(Pick("pp", "2").Ok) << Render();
  EXPECT_NE(Render().find("[page 2/50]"), std::string::npos) << Render();
  const auto rows = Listed();
  ASSERT_GE(rows.size(), 2u) << Render();
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 2), (std::vector<std::string>{"51", "52"}));
  while (FrontTitle() != "Tables") ASSERT_TRUE(Back().Ok) << Render();
  ASSERT_TRUE(Back().Ok);
  // The database's views, routines and triggers, and what a row opens.
  struct Case {
    const char* list;
    std::vector<std::string> names;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"Views", {"v_big_orders"}, {"id", "amount"}},
      {"Procedures", {"add_order"}, {"p_customer", "p_id"}},
      {"Functions", {"order_total"}, {"p_customer"}},
      {"Triggers", {"orders_bi"}, {}},
  };
  for (const Case& c : cases) {
    Open(c.list);
    EXPECT_EQ(Listed(), c.names) << c.list << "\n" << Render();
    if (!c.opened.empty()) {
      Open(c.names.front());
      EXPECT_EQ(Listed(), c.opened) << c.list << "\n" << Render();
      ASSERT_TRUE(Back().Ok);
    }
    ASSERT_TRUE(Back().Ok);
  }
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
    if (!HasServer()) StartServer();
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

  StopServer();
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
