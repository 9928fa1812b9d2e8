// The first whole road as a person walks it in the terminal program: launch
// on an empty data folder, add a bridge profile, save, quit; launch again,
// find the profile, log into the standalone test bridge and reach the menu
// of database kinds. The data folder's database holds no readable password.
#include <gtest/gtest.h>

#include <string>

#include "bridge/lib/TestBridge.h"
#include "support/BridgeProcess.h"
#include "support/ImageFixtures.h"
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
// error line), the password never shows, and the kind whose screens are not
// built yet says so plainly.
class NewcomerScript : public ::testing::TestWithParam<std::string> {};

TEST_P(NewcomerScript, AddsAProfileByIdsLogsInWithTheRowsButtonAndReadsThatTheKindIsNotAvailable) {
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
  const auto message = out.find("Oracle is not available yet.");
  ASSERT_NE(kinds, std::string::npos) << out;
  ASSERT_NE(message, std::string::npos) << out;
  EXPECT_LT(kinds, message);
}

INSTANTIATE_TEST_SUITE_P(Devices, NewcomerScript, ::testing::Values("phone", "pad"));

}  // namespace
