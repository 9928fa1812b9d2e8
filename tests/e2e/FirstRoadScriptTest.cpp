// The first whole road as a person walks it in the terminal program: launch
// on an empty data folder, add a bridge profile, save, quit; launch again,
// find the profile, log into the standalone test bridge and reach the menu
// of database kinds. The data folder's database holds no readable password.
#include <gtest/gtest.h>

#include <string>

#include "bridge/lib/TestBridge.h"
#include "servers/MariaDbServer.h"
#include "support/BridgeProcess.h"
#include "support/ImageFixtures.h"
#include "support/MySqlSample.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "toolkit/TextHelpers.h"

namespace {

constexpr const char* Password = "s3cret-pass";

using QuarnTest::Substitute;

// The standalone bridge, running until the object goes.
class BridgeProcess : public QuarnTest::BridgeProcess {
 public:
  BridgeProcess(int port, const std::string& user, const std::string& password)
      : QuarnTest::BridgeProcess(QUARN_TEST_BRIDGE_PROGRAM, port, user, password) {}
};

// Runs a script in the terminal program on the data folder; its output.
std::string RunScript(const QuarnTest::TempFolder& folder, const std::string& data, const std::string& script,
                      const std::string& device = "phone") {
  const auto run = QuarnTest::RunQuarnScript(QUARN_PROGRAM, data, folder.WriteFile("script.quarn", script), device);
  EXPECT_EQ(run.Status, 0) << run.Output;
  return run.Output;
}

std::string ScriptText(const char* name, int port) {
  auto text = QuarnTest::ReadFileBytes(QuarnTest::SourcePath(std::string("tests/e2e/scripts/") + name));
  return Substitute(Substitute(text, "${PORT}", std::to_string(port)), "${PASSWORD}", Password);
}

TEST(FirstRoadScript, AddAProfileQuitComeBackLogInAndReachTheKindChooser) {
  QuarnTest::TempFolder folder;
  const std::string data = folder / "data";
  const int port = QuarnTest::UnusedLoopbackPort();
  BridgeProcess bridge(port, "ada", Password);
  ASSERT_NE(bridge.FirstLine().find("listening on 127.0.0.1:" + std::to_string(port)), std::string::npos)
      << bridge.FirstLine();

  const std::string first = RunScript(folder, data, ScriptText("first-road-add.quarn", port));
  EXPECT_NE(first.find("== Bridges =="), std::string::npos) << first;
  EXPECT_NE(first.find("== New Settings =="), std::string::npos) << first;
  EXPECT_NE(first.rfind("127.0.0.1"), std::string::npos) << first;
  EXPECT_EQ(first.find(Password), std::string::npos) << "the transcript shows the password";

  const std::string second = RunScript(folder, data, ScriptText("first-road-login.quarn", port));
  const auto relaunched = second.find("127.0.0.1");
  const auto kinds = second.find("== Databases ==");
  ASSERT_NE(relaunched, std::string::npos) << second;
  ASSERT_NE(kinds, std::string::npos) << second;
  EXPECT_LT(relaunched, kinds);
  std::size_t at = kinds;
  for (const char* kind : {"MySQL", "SQL Server", "Oracle", "PostgreSQL", "DB2", "Access", "MongoDB"}) {
    auto next = second.find(kind, at);
    EXPECT_NE(next, std::string::npos) << kind << " is missing or out of order\n" << second;
    at = next == std::string::npos ? at : next;
  }

  // Neither the password nor its Base64 form is in the data folder's database.
  const std::string database = QuarnTest::ReadFileBytes(data + "/Documents/quarn.sqlite");
  ASSERT_FALSE(database.empty());
  EXPECT_EQ(database.find(Password), std::string::npos);
  EXPECT_EQ(database.find(QuarnLib::Toolkit::TextHelpers::ToBase64Text(Password)), std::string::npos);
}

// The newcomer's road by ids alone, on both devices: every verb works (no
// error line), the password never shows, and a kind opens its saved
// connections.
class NewcomerScript : public ::testing::TestWithParam<std::string> {};

TEST_P(NewcomerScript, AddsAProfileByIdsLogsInWithTheRowsButtonAndOpensAKindsConnections) {
  QuarnTest::TempFolder folder;
  const int port = QuarnTest::UnusedLoopbackPort();
  BridgeProcess bridge(port, "ada", Password);
  ASSERT_NE(bridge.FirstLine().find("listening"), std::string::npos) << bridge.FirstLine();

  const std::string out = RunScript(folder, folder / "data", ScriptText("newcomer-road.quarn", port), GetParam());
  EXPECT_EQ(out.find("\nerror"), std::string::npos) << out;
  EXPECT_EQ(out.find(Password), std::string::npos) << "the transcript shows the password\n" << out;
  EXPECT_NE(out.find("> type f7 ••••"), std::string::npos) << out;
  const auto row = out.find("127.0.0.1 (");
  ASSERT_NE(row, std::string::npos) << out;
  EXPECT_NE(out.substr(row, out.find('\n', row) - row).find("[d0]"), std::string::npos) << out;
  const auto kinds = out.find("== Databases ==");
  const auto connections = out.find("== Oracle ==");
  ASSERT_NE(kinds, std::string::npos) << out;
  ASSERT_NE(connections, std::string::npos) << out;
  EXPECT_LT(kinds, connections);
  EXPECT_EQ(out.find("not available yet"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Devices, NewcomerScript, ::testing::Values("phone", "pad"));

// The MySQL road by ids, on both devices, through the standalone bridge to a
// real MariaDB server holding the sample: the walk ends on the customers
// table's columns, read from the server; launched again, quarn still lists
// the connection and connects; the passwords never show.
class MySqlRoadScript : public ::testing::TestWithParam<std::string> {};

// A standalone bridge to the server and one data folder for the scripts
// of a test (a road, then quarn launched again on the same folder).
class MySqlScriptRun {
 public:
  MySqlScriptRun() { EXPECT_NE(bridge_.FirstLine().find("listening"), std::string::npos) << bridge_.FirstLine(); }
  // Runs a MySQL script on the device: no verb failed and no password shows.
  std::string Run(const char* name, const QuarnTest::MariaDbServer& server, const std::string& device,
                  const std::string& kindRow = "") {
    std::string script = ScriptText(name, port_);
    script = Substitute(script, "${MYSQL_PORT}", std::to_string(server.Port()));
    script = Substitute(script, "${MYSQL_PASSWORD}", QuarnTest::MySqlSample::AdminPassword);
    script = Substitute(script, "${KIND}", kindRow);
    const std::string out = RunScript(folder_, folder_ / "data", script, device);
    EXPECT_EQ(out.find("\nerror"), std::string::npos) << out;
    EXPECT_EQ(out.find(Password), std::string::npos) << out;
    EXPECT_EQ(out.find(QuarnTest::MySqlSample::AdminPassword), std::string::npos) << out;
    return out;
  }

 private:
  QuarnTest::TempFolder folder_;
  const int port_ = QuarnTest::UnusedLoopbackPort();
  BridgeProcess bridge_{port_, "ada", Password};
};

std::string RunMySqlScript(const char* name, const QuarnTest::MariaDbServer& server, const std::string& device) {
  return MySqlScriptRun().Run(name, server, device);
}

TEST_P(MySqlRoadScript, AddsAMySqlConnectionConnectsAndWalksToATablesColumns) {
  QuarnTest::MariaDbServer server;
  QuarnTest::MySqlSample::Load(server);
  MySqlScriptRun run;
  const std::string out = run.Run("mysql-road.quarn", server, GetParam());
  const auto tables = out.find("customers");
  const auto columns = out.rfind("== Columns ==");
  ASSERT_NE(tables, std::string::npos) << out;
  ASSERT_NE(columns, std::string::npos) << out;
  EXPECT_LT(tables, columns);
  for (const char* column : {"COLUMN_NAME", "balance", "decimal(10,2)", "auto_increment"})
    EXPECT_NE(out.find(column, columns), std::string::npos) << column << "\n" << out.substr(columns);

  // Launched again on the same data folder: the connection is listed and
  // connects to the server's menu.
  const std::string again = run.Run("relaunch-connect.quarn", server, GetParam(), "d0");
  const auto listed = again.find("0 Sample");
  ASSERT_NE(listed, std::string::npos) << again;
  EXPECT_NE(again.find("Databases", listed), std::string::npos) << again;
}

INSTANTIATE_TEST_SUITE_P(Devices, MySqlRoadScript, ::testing::Values("phone", "pad"));

}  // namespace

namespace {

// The MySQL lists' commands by ids, on both devices, through the standalone
// bridge to a real MariaDB server: a table's script in the studio, a row
// added, edited and deleted, a DROP prepared for review and never sent,
// and a query run; the server's state read directly afterwards.
class MySqlCommandsScript : public ::testing::TestWithParam<std::string> {};

TEST_P(MySqlCommandsScript, ShowsAScriptChangesARowPreparesADropAndRunsAQuery) {
  QuarnTest::MariaDbServer server;
  QuarnTest::MySqlSample::Load(server);
  const std::string out = RunMySqlScript("mysql-list-commands.quarn", server, GetParam());
  // In order: the script, the added row, the edited row, the list without it.
  std::size_t at = 0;
  for (const char* step : {"i1 [[CREATE TABLE `customers` (", "| 300 | 1           | 7.5", "| 300 | 1           | 8.25",
                           "> render", "i1 [[DROP TABLE `odd``'db`.`it's ``odd```;]]", "== Result ==", "| a`b | note", " 0 | {img:icon-table} | 1   | one"}) {
    const auto next = out.find(step, at);
    ASSERT_NE(next, std::string::npos) << step << "\n" << out.substr(at);
    at = next;
  }
  const auto deleted = out.find("> render");
  EXPECT_EQ(out.substr(deleted, out.find("> back", deleted) - deleted).find("300"), std::string::npos)
      << out.substr(deleted);
  EXPECT_TRUE(server.Query("SELECT id FROM shop.orders WHERE id = 300").empty());
  EXPECT_EQ(server.Query("SELECT COUNT(*) FROM `odd``'db`.`it's ``odd```").at(0).at(0), "1");
}

INSTANTIATE_TEST_SUITE_P(Devices, MySqlCommandsScript, ::testing::Values("phone", "pad"));

}  // namespace
