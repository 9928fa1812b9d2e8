// The Back of a table's data as a person uses it in the terminal program,
// on a phone and on a pad, under compact navigation: for every kind with a
// table-data screen the walk goes from a saved connection down to a table's
// data, and Back there lands on the kind's root. Compact navigation skips
// the homes and main menus, so the root is the level of the kind's entry
// node (the kind table's); the level below it is the saved connections.
// The scripted kinds answer through the standalone bridge, PostgreSQL and
// MySQL through it from throwaway servers holding their samples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/lib/TestBridge.h"
#include "bridge/scripted/ScriptedKinds.h"
#include "bridge/scripted/ScriptedPeer.h"
#include "bridge/sqlserver/ScriptedSqlServer.h"
#include "servers/MariaDbServer.h"
#include "servers/ServerSuite.h"
#include "support/BridgeProcess.h"
#include "support/ImageFixtures.h"
#include "support/MySqlSample.h"
#include "support/PostgreSqlSample.h"
#include "support/ProgramRun.h"
#include "support/ScriptedWalk.h"
#include "support/TempFolder.h"

namespace {

using QuarnTest::ScriptedKinds;
using QuarnTest::Substitute;

constexpr const char* BridgePassword = "s3cret-pass";

// The two servers the bridge's real backends talk to.
struct SampleServers {
  QuarnTest::PostgreSqlSampleServer Postgres;
  QuarnTest::MariaDbServer MariaDb;
  SampleServers() { QuarnTest::MySqlSample::Load(MariaDb); }
};

// One kind's walk: the chooser row and the connection form's lines, the
// rows opened down to a table's data, and the headings after its Back (the
// root's) and after one more back (the saved connections').
struct KindWalk {
  std::string Kind;
  std::string Connection;
  std::string Walk;
  std::string Root;
  std::string Connections;
};

// ${PORT} and the secrets are filled in by the test.
const std::string Login = "tap t1\ntype f1 127.0.0.1\nclear f2\ntype f2 ${PORT}\ntype f6 ada\ntype f7 ${PASSWORD}\n"
                          "tap Save\ntap d0\n";

const std::vector<KindWalk> Walks = {
    {"MySQL",
     "tap d0\ntap t1\ntype f1 Sample\ntype f2 127.0.0.1\nclear f3\ntype f3 ${MYSQL_PORT}\nclear f4\ntype f4 shop\n"
     "type f6 admin\ntype f7 ${MYSQL_PASSWORD}\ntap Save\n",
     "tap d0\ntap d3\ntap d0\n", "== Databases ==", "== MySQL =="},
    {"SQL Server",
     "tap d1\ntap t1\ntype f1 Scripted\ntype f2 127.0.0.1\nclear f5\ntype f5 sa\ntype f6 ${SQLSERVER_PASSWORD}\n"
     "tap Save\n",
     "tap d0\ntap d0\ntap d0\n", "== Databases ==", "== SQL Server =="},
    {"Oracle",
     "tap d2\ntap t1\ntype f1 Scripted\ntype f2 db.example.test\ntype f5 HR\ntype f6 ${ORACLE_PASSWORD}\n"
     "tap Save\n",
     "tap d0\ntap d0\ntap d1\n", "== Scripted ==", "== Oracle =="},
    {"PostgreSQL",
     "tap d3\ntap t1\ntype f1 Sample\ntype f2 127.0.0.1\nclear f3\ntype f3 ${PG_PORT}\nclear f5\n"
     "type f5 quarn_reader\ntype f6 ${PG_PASSWORD}\nclear f7\ntype f7 shop\ntap Save\n",
     "tap d0\ntap d1\ntap d2\ntap d0\n", "== Databases ==", "== PostgreSQL =="},
    {"DB2",
     "tap d4\ntap t1\ntype f1 Sample\ntype f2 127.0.0.1\ntype f3 SAMPLE\ntype f6 db2inst1\n"
     "type f7 ${DB2_PASSWORD}\ntap Save\n",
     "tap d0\ntap d1\ntap d0\n", "== Schemas ==", "== DB2 =="},
    {"Access",
     "tap d5\ntap t1\ntap d0\ntype f3 ${ACCESS_PASSWORD}\n"
     "type f4 ${ACCESS_SECRET}\ntap Save\n",
     "tap d0\ntap d0\n", "== Tables ==", "== Access =="},
};

class KindRootScript : public QuarnTest::ServerSuite<SampleServers>,
                       public ::testing::WithParamInterface<std::string> {
 protected:
  // The walk's script with every value filled in.
  std::string Script(const KindWalk& walk, int port) const {
    const auto& access = ScriptedKinds::Access;
    const std::vector<std::pair<std::string, std::string>> values = {
        {"${PORT}", std::to_string(port)},
        {"${PASSWORD}", BridgePassword},
        {"${MYSQL_PORT}", std::to_string(TestServer().MariaDb.Port())},
        {"${MYSQL_PASSWORD}", QuarnTest::MySqlSample::AdminPassword},
        {"${SQLSERVER_PASSWORD}", QuarnTest::ScriptedSqlServer::Password},
        {"${ORACLE_PASSWORD}", std::string(ScriptedKinds::Oracle.Password)},
        {"${PG_PORT}", std::to_string(TestServer().Postgres.Port())},
        {"${PG_PASSWORD}", QuarnTest::PostgreSqlSampleServer::Password},
        {"${DB2_PASSWORD}", std::string(ScriptedKinds::DB2.Password)},
        {"${ACCESS_PASSWORD}", std::string(access.Password)},
        {"${ACCESS_SECRET}", std::string(access.Secret)}};
    std::string text = Login + walk.Connection + walk.Walk + "render\ntap t12\nrender\nback\nrender\nquit\n";
    for (const auto& [name, value] : values) text = Substitute(text, name, value);
    return text;
  }
};

TEST_P(KindRootScript, BackOnATablesDataUnderCompactNavigationLandsOnTheKindsRoot) {
  const std::string files = QuarnTest::ScriptedPeer::FixtureFolder(ScriptedKinds::Access) + "/files";
  const int port = QuarnTest::UnusedLoopbackPort();
  QuarnTest::BridgeProcess bridge(QUARN_TEST_BRIDGE_PROGRAM, port, "ada", BridgePassword, files);
  ASSERT_NE(bridge.FirstLine().find("listening"), std::string::npos) << bridge.FirstLine();
  for (const KindWalk& walk : Walks) {
    SCOPED_TRACE(walk.Kind);
    QuarnTest::TempFolder folder;
    const auto run = QuarnTest::RunQuarnScript(QUARN_PROGRAM, folder / "data",
                                               folder.WriteFile("walk.quarn", Script(walk, port)), GetParam(),
                                               "--compact-navigation");
    const std::string& out = run.Output;
    EXPECT_EQ(run.Status, 0) << out;
    EXPECT_EQ(out.find("\nerror"), std::string::npos) << out;
    EXPECT_EQ(out.find("alert: Error"), std::string::npos) << out;
    // The table's data, then its Back's screen and the one below it.
    const auto back = out.find("> tap t12");
    ASSERT_NE(back, std::string::npos) << out;
    const auto data = out.rfind("== Table data ==", back);
    ASSERT_NE(data, std::string::npos) << out;
    // It shows the table's rows.
    EXPECT_NE(out.substr(data, back - data).find("\n 0 | "), std::string::npos) << out.substr(data, back - data);
    const auto shown = out.find("\n== ", back);
    ASSERT_NE(shown, std::string::npos) << out;
    EXPECT_EQ(out.substr(shown + 1, walk.Root.size()), walk.Root) << out.substr(back);
    const auto below = out.find("\n== ", out.find("> back", back));
    ASSERT_NE(below, std::string::npos) << out;
    EXPECT_EQ(out.substr(below + 1, walk.Connections.size()), walk.Connections) << out.substr(back);
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, KindRootScript, ::testing::Values("phone", "pad"));

}  // namespace
