// The Oracle and Access roads as a person walks them in the terminal
// program, on a phone and on a pad, through the standalone test bridge and
// its scripted peers: connections added (Access by picking the served file
// in the bridge's file browser), searched, edited and cancelled, deleted
// after the question, connected and walked, also with compact navigation;
// quarn launched again on the same data folder still lists the connections
// and connects. The transcripts never show a password.
#include <gtest/gtest.h>

#include <string>

#include "bridge/lib/TestBridge.h"
#include "bridge/scripted/ScriptedKinds.h"
#include "bridge/scripted/ScriptedPeer.h"
#include "support/BridgeProcess.h"
#include "support/ImageFixtures.h"
#include "support/ProgramRun.h"
#include "support/ScriptedWalk.h"
#include "support/TempFolder.h"

namespace {

using QuarnTest::ScriptedKinds;

constexpr const char* Password = "s3cret-pass";

std::string Files() { return QuarnTest::ScriptedPeer::FixtureFolder(ScriptedKinds::Access) + "/files"; }

// A standalone bridge that serves the Access files, and one data folder
// the roads and their relaunch run on.
class ScriptedRoadScript : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { ASSERT_NE(bridge_.FirstLine().find("listening"), std::string::npos) << bridge_.FirstLine(); }

  // Runs the named script with the bridge's port and the secrets filled in;
  // the transcript, which never shows a secret.
  std::string RunRoad(const char* name, const std::string& options = {}, QuarnTest::ScriptValues values = {}) {
    const auto& oracle = ScriptedKinds::Oracle;
    const auto& access = ScriptedKinds::Access;
    values.insert(values.end(), {{"PORT", std::to_string(port_)},
                                 {"PASSWORD", Password},
                                 {"DBPASSWORD", std::string(name[0] == 'o' ? oracle.Password : access.Password)},
                                 {"DBSECRET", std::string(access.Secret)}});
    const std::string script = QuarnTest::FillScript(
        QuarnTest::ReadFileBytes(QuarnTest::SourcePath(std::string("tests/e2e/scripts/") + name)), values, GetParam());
    const auto run = QuarnTest::RunQuarnScript(QUARN_PROGRAM, folder_ / "data", folder_.WriteFile(name, script),
                                               GetParam(), options);
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(run.Output.find("\nerror"), std::string::npos) << run.Output;
    for (const std::string& secret : {std::string(Password), std::string(oracle.Password),
                                      std::string(access.Password), std::string(access.Secret)})
      EXPECT_EQ(run.Output.find(secret), std::string::npos) << "the transcript shows a password\n" << run.Output;
    return run.Output;
  }
  // Quarn launched again on the same data folder: the kind's connections
  // are still listed, and the first connects.
  std::string Relaunch(const char* chooserRow, const std::string& options = {}) {
    return RunRoad("relaunch-connect.quarn", options, {{"KIND", chooserRow}});
  }

  QuarnTest::TempFolder folder_;
  const int port_ = QuarnTest::UnusedLoopbackPort();
  QuarnTest::BridgeProcess bridge_{QUARN_TEST_BRIDGE_PROGRAM, port_, "ada", Password, Files()};
};

// The texts appear in this order in the transcript.
void ExpectInOrder(const std::string& out, std::initializer_list<const char*> texts) {
  std::size_t at = 0;
  for (const char* text : texts) {
    const auto found = out.find(text, at);
    ASSERT_NE(found, std::string::npos) << "no " << text << " after the earlier steps\n" << out.substr(at);
    at = found;
  }
}

TEST_P(ScriptedRoadScript, OracleConnectionsAreKeptSearchedEditedDeletedAndWalked) {
  const std::string out = RunRoad("oracle-road.quarn");
  ExpectInOrder(out, {"> search spare", "*0 Spare", "type f1 Changed", "1 Spare", "Delete the connection Spare?", "> alert 0",
                      "*0 Scripted", "== Scripted ==", " 1 SALES", "== Tables ==", "EMPLOYEES", "SYSDATE",
                      "EMP_DEPT_FK", "DEPARTMENT_ID", "== ADD_JOB_HISTORY ==", "P_START_DATE"});
  // Relaunched, the kept connection is there (the deleted one is not) and
  // connects.
  const std::string again = Relaunch("d2");
  ExpectInOrder(again, {"0 Scripted", "== Scripted ==", "SALES"});
  EXPECT_EQ(again.find("Spare"), std::string::npos) << again;
}

TEST_P(ScriptedRoadScript, OracleCompactNavigationGoesFromTheUsersToTheTablesAndTheirData) {
  const std::string out = RunRoad("oracle-road-compact.quarn", "--compact-navigation");
  ExpectInOrder(out, {"== Scripted ==", "HR", "== Tables ==", "EMPLOYEES", "> tap d1", "== Table data =="});
}

TEST_P(ScriptedRoadScript, AnAccessFilePickedInTheBridgesBrowserIsConnectedAndWalked) {
  const std::string out = RunRoad("access-road.quarn");
  ExpectInOrder(out, {"== Choose an Access Database ==", "0 Northwind.accdb", "> tap d0", "== New Access ==",
                      "Northwind.accdb", "Admin", "*0 Northwind.accdb", "== Databases ==", "Linked tables",
                      "== Tables ==", "Orders", "== Indexes ==", "CustomersOrders", "== PrimaryKey ==", "OrderID",
                      "== Linked tables ==", "Suppliers"});
  // Relaunched, the connection is there and connects.
  ExpectInOrder(Relaunch("d5"), {"0 Northwind", "== Databases ==", "Linked tables"});
}

TEST_P(ScriptedRoadScript, AccessCompactNavigationGoesFromThePickedFileToTheTablesAndTheirData) {
  const std::string out = RunRoad("access-road-compact.quarn", "--compact-navigation");
  ExpectInOrder(out, {"== Choose an Access Database ==", "*0 Northwind", "== Tables ==", "Orders", "> tap d1",
                      "== Table data =="});
  // No database menu on the way.
  EXPECT_EQ(out.find("Linked tables"), std::string::npos) << out;
  ExpectInOrder(Relaunch("d5", "--compact-navigation"), {"0 Northwind", "== Tables =="});
}

INSTANTIATE_TEST_SUITE_P(Devices, ScriptedRoadScript, ::testing::Values("phone", "pad"));

}  // namespace
