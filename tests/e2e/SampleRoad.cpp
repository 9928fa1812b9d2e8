/*
 * Runs a scripted walk of the terminal program against a bridge process and a sample database, and
 * gives tests the means to check what it left behind. SetUp starts the bridge on a free port, and
 * Walk fills that port and the passwords into the script before running it. The transcript Walk
 * returns feeds the two text helpers, while the sandbox files and database rows are read directly.
 */
#include "e2e/SampleRoad.h"

#include <algorithm>
#include <filesystem>

#include "bridge/lib/TestBridge.h"
#include "support/ImageFixtures.h"
#include "support/ProgramRun.h"

namespace QuarnTest {

namespace {
constexpr const char* BridgePassword = "road s3cret";
}  // namespace

void SampleRoad::SetUp() {
  ServerSuite::SetUp();
  // A fatal failure in the base SetUp only returns from that function, so it is checked before a
  // bridge is started.
  if (HasFatalFailure()) return;
  port_ = UnusedLoopbackPort();
  bridge_ = std::make_unique<BridgeProcess>(QUARN_TEST_BRIDGE_PROGRAM, port_, "ada", BridgePassword);
  ASSERT_NE(bridge_->FirstLine().find("listening"), std::string::npos) << bridge_->FirstLine();
}

std::string SampleRoad::Walk(const std::string& name, const std::vector<std::pair<std::string, std::string>>& fields,
                             const std::string& options) {
  // Both scripts become one text and one program run, so the road continues where the connection's
  // script ends.
  std::string text = ReadFileBytes(SourcePath("tests/e2e/scripts/sample-connection.quarn")) +
                     ReadFileBytes(SourcePath("tests/e2e/scripts/" + name));
  std::vector<std::pair<std::string, std::string>> all = {
      {"${PORT}", std::to_string(port_)},
      {"${PASSWORD}", BridgePassword},
      {"${PGPORT}", std::to_string(TestServer().Port())},
      {"${PGPASSWORD}", PostgreSqlSampleServer::Password}};
  all.insert(all.end(), fields.begin(), fields.end());
  // The fields are filled in one after another, the fixed ones before the caller's.
  for (const auto& [field, value] : all) text = Substitute(std::move(text), field, value);
  const auto run = RunQuarnScript(QUARN_PROGRAM, Data(), folder_.WriteFile("road.quarn", text), GetParam(), options);
  EXPECT_EQ(run.Status, 0) << run.Output;
  // The leading line break limits the match to lines that begin with error.
  EXPECT_EQ(run.Output.find("\nerror"), std::string::npos) << run.Output;
  EXPECT_EQ(run.Output.find(PostgreSqlSampleServer::Password), std::string::npos) << "the transcript shows a password";
  return run.Output;
}

std::vector<std::string> SampleRoad::Files(const std::string& folder) const {
  std::vector<std::string> names;
  // A folder that does not exist gives an empty list, since iterating it would throw.
  if (std::filesystem::is_directory(Data() + "/" + folder))
    for (const auto& entry : std::filesystem::directory_iterator(Data() + "/" + folder))
      names.push_back(entry.path().filename().string());
  // Directory iteration has no set order; sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::vector<std::string>> SampleRoad::Query(const std::string& sql) const {
  std::vector<std::vector<std::string>> rows;
  for (const auto& row : TestServer().QueryIn(PostgreSqlSampleServer::Database, sql)) {
    std::vector<std::string> cells;
    for (const auto& cell : row) cells.push_back(cell.value_or(""));
    rows.push_back(std::move(cells));
  }
  return rows;
}

void SampleRoad::ExpectInOrder(const std::string& output, const std::vector<std::string>& texts) {
  std::size_t at = 0;
  for (const auto& text : texts) {
    // The search resumes at the start of the last match, so equal neighbours in the list can share
    // one occurrence.
    const auto next = output.find(text, at);
    ASSERT_NE(next, std::string::npos) << "missing or out of order: " << text << "\n" << output;
    at = next;
  }
}

int SampleRoad::ShownPageSize(const std::string& output, int rows) {
  const std::string pager = "[page 1/";
  const auto at = output.find(pager);
  if (at == std::string::npos) return rows;
  const int pages = std::stoi(output.substr(at + pager.size()));
  // Division rounded up: 10 rows on 3 pages give (10 + 2) / 3 = 4, the smallest size that fits
  // them.
  return (rows + pages - 1) / pages;
}

}  // namespace QuarnTest
