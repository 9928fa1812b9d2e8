// The PostgreSQL road as a person walks it in the terminal program, on a
// phone and on a pad, against the standalone test bridge and a throwaway
// server holding the sample database: log in, add a connection, connect,
// walk to a table's columns and constraints and show its script; launch
// again and the saved connection connects with its stored password, which
// the data folder does not hold readably.
#include <gtest/gtest.h>

#include <string>

#include "bridge/lib/TestBridge.h"
#include "servers/ServerSuite.h"
#include "support/BridgeProcess.h"
#include "support/ImageFixtures.h"
#include "support/PostgreSqlSample.h"
#include "support/ProgramRun.h"
#include "support/ScriptedWalk.h"
#include "support/TempFolder.h"
#include "toolkit/TextHelpers.h"

namespace {

using QuarnTest::PostgreSqlSampleServer;
using QuarnTest::ExpectInOrder;

constexpr const char* BridgePassword = "s3cret-pass";

class PostgreSqlRoadScript : public QuarnTest::ServerSuite<PostgreSqlSampleServer>,
                             public ::testing::WithParamInterface<std::string> {
 protected:
  std::string Run(const char* name, int port) {
    return QuarnTest::RunScriptedWalk(QUARN_PROGRAM, name,
                                      {{"PORT", std::to_string(port)},
                                       {"PASSWORD", BridgePassword},
                                       {"PGPORT", std::to_string(TestServer().Port())},
                                       {"PGPASSWORD", PostgreSqlSampleServer::Password}},
                                      folder_, GetParam());
  }

  QuarnTest::TempFolder folder_;
};

TEST_P(PostgreSqlRoadScript, WalksToATablesColumnsAndScriptAndConnectsAgainAfterARelaunch) {
  const int port = QuarnTest::UnusedLoopbackPort();
  QuarnTest::BridgeProcess bridge(QUARN_TEST_BRIDGE_PROGRAM, port, "ada", BridgePassword);
  ASSERT_NE(bridge.FirstLine().find("listening"), std::string::npos) << bridge.FirstLine();

  const std::string walk = Run("postgresql-road-walk.quarn", port);
  ExpectInOrder(walk, {"== Databases ==", " shop ", "== Schemas ==", " sales ", "== Tables ==", " orders ",
                       "== Columns ==", "customer_id", "Amount", "numeric(12,2)", "== Constraints ==",
                       "orders_customer_fkey", "FOREIGN KEY (customer_id) REFERENCES sales.customers(id)",
                       "orders_pkey", "alert: Information",
                       "SELECT id, customer_id, \"Amount\", placed, paid, note / FROM sales.orders"});
  EXPECT_EQ(walk.find(PostgreSqlSampleServer::Password), std::string::npos) << "the transcript shows the password";

  const std::string again = Run("postgresql-road-again.quarn", port);
  ExpectInOrder(again, {" Sample ", "== Databases ==", " postgres ", " shop "});
  EXPECT_EQ(again.find("password authentication failed"), std::string::npos) << again;

  // Neither the database password nor its Base64 form is in the data folder's database.
  const std::string database = QuarnTest::ReadFileBytes(folder_ / "data/Documents/quarn.sqlite");
  ASSERT_FALSE(database.empty());
  for (const std::string& secret : {std::string(PostgreSqlSampleServer::Password),
                                    QuarnLib::Toolkit::TextHelpers::ToBase64Text(PostgreSqlSampleServer::Password)})
    EXPECT_EQ(database.find(secret), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Devices, PostgreSqlRoadScript, ::testing::Values("phone", "pad"));

}  // namespace
