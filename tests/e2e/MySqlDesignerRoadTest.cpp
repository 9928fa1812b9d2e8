// The MySQL table designer's road as a person walks it in the terminal
// program, on a phone and on a pad, through the standalone bridge to a real
// MariaDB server holding the sample, across two launches: a table designed
// through the column form and its type picker, created, and found in the
// table list opened again; then changed (a column added, one deleted) and the
// server's statement read in the query studio. After each launch a direct
// read of information_schema shows the table as the designer left it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/lib/TestBridge.h"
#include "servers/MariaDbServer.h"
#include "servers/ServerSuite.h"
#include "support/BridgeProcess.h"
#include "support/MySqlSample.h"
#include "support/ScriptedWalk.h"
#include "support/TempFolder.h"

namespace {

using QuarnTest::ExpectInOrder;
using QuarnTest::MySqlSample;

constexpr const char* BridgePassword = "s3cret-pass";

// One server for both devices, holding the sample.
struct MySqlSampleServer : QuarnTest::MariaDbServer {
  MySqlSampleServer() { MySqlSample::Load(*this); }
};

class MySqlDesignerRoad : public QuarnTest::ServerSuite<MySqlSampleServer>,
                          public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    ServerSuite::SetUp();
    if (HasServer()) TestServer().Execute("DROP TABLE IF EXISTS shop.designed");
  }

  std::string Run(const char* name, int port) {
    const std::string out = QuarnTest::RunScriptedWalk(QUARN_PROGRAM, name,
                                                       {{"PORT", std::to_string(port)},
                                                        {"PASSWORD", BridgePassword},
                                                        {"MYSQL_PORT", std::to_string(TestServer().Port())},
                                                        {"MYSQL_PASSWORD", MySqlSample::AdminPassword}},
                                                       folder_, GetParam());
    EXPECT_EQ(out.find(BridgePassword), std::string::npos) << out;
    EXPECT_EQ(out.find(MySqlSample::AdminPassword), std::string::npos) << out;
    return out;
  }

  // The new table's columns as the server holds them, one line each: name,
  // type, null, key and extra.
  std::vector<std::string> Columns() {
    std::vector<std::string> lines;
    for (const auto& row : TestServer().Query(
             "SELECT COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_KEY, EXTRA FROM information_schema.COLUMNS "
             "WHERE TABLE_SCHEMA = 'shop' AND TABLE_NAME = 'designed' ORDER BY ORDINAL_POSITION")) {
      std::string line;
      for (const auto& cell : row) line += (line.empty() ? "" : " ") + cell.value_or("<null>");
      lines.push_back(line);
    }
    return lines;
  }

  QuarnTest::TempFolder folder_;
};

TEST_P(MySqlDesignerRoad, DesignATableFindItChangeItAndReadTheStatement) {
  const int port = QuarnTest::UnusedLoopbackPort();
  QuarnTest::BridgeProcess bridge(QUARN_TEST_BRIDGE_PROGRAM, port, "ada", BridgePassword);
  ASSERT_NE(bridge.FirstLine().find("listening"), std::string::npos) << bridge.FirstLine();

  const std::string created = Run("mysql-designer-create.quarn", port);
  // The three columns in the grid as typed; the list shows the new table
  // once it is loaded again.
  ExpectInOrder(created, {"== New Table ==", "| id ", "| price ", "| amount ", "> tap t13", "> back", " 1 numbers",
                          "> tap d0", " 1 designed (icon-table)", "> quit"});
  EXPECT_EQ(Columns(), (std::vector<std::string>{"id int(11) NO PRI auto_increment", "price decimal(8,2) NO  ",
                                                 "amount bigint(20) YES  "}));

  const std::string altered = Run("mysql-designer-alter.quarn", port);
  // The designer reads the table from the server; the studio shows the
  // statement the server ran.
  ExpectInOrder(altered, {"== Edit Table ==", "decimal(8,2)", "| ratio ", "> tap t13", "> tap t5",
                          "i1 [[ALTER TABLE `shop`.`designed` DROP COLUMN `amount`, ADD COLUMN `ratio` float NULL]]"});
  EXPECT_EQ(Columns(), (std::vector<std::string>{"id int(11) NO PRI auto_increment", "price decimal(8,2) NO  ",
                                                 "ratio float YES  "}));
}

INSTANTIATE_TEST_SUITE_P(Devices, MySqlDesignerRoad, ::testing::Values("phone", "pad"));

}  // namespace
