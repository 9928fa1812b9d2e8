// The Oracle and Access roads as a person walks them in the terminal
// program, on a phone and on a pad, through the standalone test bridge and
// its scripted peers: connections added, searched, edited and cancelled,
// deleted after the question, connected and walked, also with compact
// navigation. The transcripts never show a password.
#include <gtest/gtest.h>

#include <string>

#include "bridge/lib/TestBridge.h"
#include "bridge/scripted/ScriptedKinds.h"
#include "bridge/scripted/ScriptedPeer.h"
#include "support/BridgeProcess.h"
#include "support/ImageFixtures.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using QuarnTest::ScriptedKinds;
using QuarnTest::Substitute;

constexpr const char* Password = "s3cret-pass";

std::string Files() { return QuarnTest::ScriptedPeer::FixtureFolder(ScriptedKinds::Access) + "/files"; }

// Runs the named script against a fresh standalone bridge that serves the
// Access files; the transcript, which never shows a secret.
std::string RunRoad(const char* name, const std::string& device, const std::string& options = {}) {
  QuarnTest::TempFolder folder;
  const int port = QuarnTest::UnusedLoopbackPort();
  QuarnTest::BridgeProcess bridge(QUARN_TEST_BRIDGE_PROGRAM, port, "ada", Password, Files());
  EXPECT_NE(bridge.FirstLine().find("listening"), std::string::npos) << bridge.FirstLine();
  std::string script = QuarnTest::ReadFileBytes(QuarnTest::SourcePath(std::string("tests/e2e/scripts/") + name));
  const auto& oracle = ScriptedKinds::Oracle;
  const auto& access = ScriptedKinds::Access;
  const std::string database = name[0] == 'o' ? std::string(oracle.Password) : std::string(access.Password);
  script = Substitute(Substitute(script, "${PORT}", std::to_string(port)), "${PASSWORD}", Password);
  script = Substitute(Substitute(script, "${DBPASSWORD}", database), "${DBSECRET}", std::string(access.Secret));
  script = Substitute(script, "${FILE}", Files() + "/Northwind.accdb");
  // A phone's form is left by the back button, a pad's popup by Cancel.
  script = Substitute(script, "${CANCEL}", device == "pad" ? "tap Cancel" : "back");
  const auto run = QuarnTest::RunQuarnScript(QUARN_PROGRAM, folder / "data", folder.WriteFile("road.quarn", script),
                                             device, options);
  EXPECT_EQ(run.Status, 0) << run.Output;
  EXPECT_EQ(run.Output.find("\nerror"), std::string::npos) << run.Output;
  for (const std::string& secret : {std::string(Password), database, std::string(access.Secret)})
    EXPECT_EQ(run.Output.find(secret), std::string::npos) << "the transcript shows a password\n" << run.Output;
  return run.Output;
}

// The texts appear in this order in the transcript.
void ExpectInOrder(const std::string& out, std::initializer_list<const char*> texts) {
  std::size_t at = 0;
  for (const char* text : texts) {
    const auto found = out.find(text, at);
    ASSERT_NE(found, std::string::npos) << "no " << text << " after the earlier steps\n" << out.substr(at);
    at = found;
  }
}

class ScriptedRoadScript : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptedRoadScript, OracleConnectionsAreKeptSearchedEditedDeletedAndWalked) {
  const std::string out = RunRoad("oracle-road.quarn", GetParam());
  ExpectInOrder(out, {"> search spare", "*0 Spare", "type f1 Changed", "1 Spare", "Delete the selected row?", "> alert 0",
                      "*0 Scripted", "== Users ==", " 1 SALES", "== Tables ==", "EMPLOYEES", "SYSDATE",
                      "EMP_DEPT_FK", "DEPARTMENT_ID", "== Parameters ==", "P_START_DATE"});
}

TEST_P(ScriptedRoadScript, OracleCompactNavigationGoesFromTheUsersToTheTablesAndTheirData) {
  const std::string out = RunRoad("oracle-road-compact.quarn", GetParam(), "--compact-navigation");
  ExpectInOrder(out, {"== Users ==", "HR", "== Tables ==", "EMPLOYEES", "> tap d1", "== TableData =="});
}

TEST_P(ScriptedRoadScript, AnAccessFileOfTheServedFolderIsConnectedAndWalked) {
  const std::string out = RunRoad("access-road.quarn", GetParam());
  ExpectInOrder(out, {"*0 Northwind", "== Databases ==", "LinkedTables", "== Tables ==", "Orders", "== Indexes ==",
                      "CustomersOrders", "== Columns ==", "OrderID", "== LinkedTables ==", "Suppliers"});
}

INSTANTIATE_TEST_SUITE_P(Devices, ScriptedRoadScript, ::testing::Values("phone", "pad"));

}  // namespace
