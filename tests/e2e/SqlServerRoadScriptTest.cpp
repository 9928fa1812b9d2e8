// The SQL Server road as a person walks it in the terminal program, on a
// phone and on a pad, against the scripted SQL Server behind a loopback
// test bridge: connect, walk to a table, its script, a column added in the
// designer and saved (the recorded alter command carries the whole table),
// the table's rows added, edited and deleted through the record form (the
// recorded statements), and a job started after the question.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bridge/lib/AccountLogin.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/sqlserver/ScriptedSqlServer.h"
#include "model/Constants.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/SqlServerProtocol.h"
#include "records/ResultTable.h"
#include "platform/BridgeOperationRegistry.h"
#include "support/ImageFixtures.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

namespace P = QuarnLib::SqlServerProtocol;
using QuarnTest::ScriptedSqlServer;

constexpr const char* Password = "bridge-pass";

std::string Substitute(std::string text, const std::string& name, const std::string& value) {
  for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
    text.replace(at, name.size(), value);
  return text;
}

std::string TextOf(const Platform::Value& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

class SqlServerRoadScript : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    QuarnLib::BridgeDispatcher::RegisterOperations(operations_);
    QuarnTest::AccountLogin::Register(operations_, "ada", Password);
    server_.Register(operations_);
    bridge_ = std::make_unique<QuarnTest::TestBridge>(operations_);
  }

  Platform::BridgeOperationRegistry operations_;
  ScriptedSqlServer server_;
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
};

TEST_P(SqlServerRoadScript, ConnectScriptDesignAColumnChangeRowsAndStartAJob) {
  QuarnTest::TempFolder folder;
  std::string script = QuarnTest::ReadFileBytes(QuarnTest::SourcePath("tests/e2e/scripts/sqlserver-road.quarn"));
  script = Substitute(Substitute(Substitute(script, "${PORT}", std::to_string(bridge_->Port())), "${DBPASSWORD}",
                                 ScriptedSqlServer::Password),
                      "${PASSWORD}", Password);
  const auto run = QuarnTest::RunQuarnScript(QUARN_PROGRAM, folder / "data", folder.WriteFile("road.quarn", script),
                                             GetParam());
  ASSERT_EQ(run.Status, 0) << run.Output;
  const std::string& out = run.Output;
  EXPECT_EQ(out.find("\nerror"), std::string::npos) << out;
  EXPECT_EQ(out.find(ScriptedSqlServer::Password), std::string::npos) << "the transcript shows the password";

  // The connect, then the queries down to the tables.
  auto connects = server_.RequestsOf(QuarnLib::BridgeProtocol::SqlServerConnectionType,
                                     QuarnLib::BridgeProtocol::ConnectMethod);
  ASSERT_EQ(connects.size(), 1u) << out;
  EXPECT_EQ(TextOf(connects[0].Parameters[2]), ScriptedSqlServer::Password);
  EXPECT_EQ(server_.RequestsOf(P::Types::Browser, P::Methods::Tables).size(), 1u) << out;

  // The table's script.
  auto scripts = server_.RequestsOf(P::Types::Browser, QuarnLib::BridgeProtocol::NodeScriptMethod);
  ASSERT_EQ(scripts.size(), 1u) << out;
  EXPECT_EQ(TextOf(scripts[0].Parameters[2]), "Orders");

  // The designer's one alter command with the whole table, the new column last.
  auto alters = server_.RequestsOf(P::Types::Browser, P::Methods::AlterTable);
  ASSERT_EQ(alters.size(), 1u) << out;
  const auto& sent = alters[0].Parameters;
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(TextOf(sent[0]), "Orders");
  EXPECT_EQ(TextOf(sent[1]), "dbo");
  EXPECT_EQ(TextOf(sent[2]), "shop");
  EXPECT_EQ(TextOf(sent[4]), QuarnLib::TrueText);
  QuarnLib::ResultTable table;
  Platform::FromJson(table, sent[3]);
  ASSERT_EQ(table.Rows.size(), 4u);
  EXPECT_EQ(TextOf(*table.GetValue(table.Rows[3], "Name")), "Note");
  EXPECT_EQ(TextOf(*table.GetValue(table.Rows[3], "DataType")), "nvarchar");

  // The table's rows: a form made from its columns with Id as its key, then
  // a row added, the second and third rows edited and the third deleted, each one
  // statement on the shop database after which the rows are read again.
  std::vector<std::string> statements;
  for (const auto& request : server_.RequestsOf(P::Types::Query, QuarnLib::BridgeProtocol::RunMethod)) {
    ASSERT_EQ(request.Parameters.size(), 3u);
    EXPECT_EQ(TextOf(request.Parameters[1]), QuarnLib::TrueText);
    EXPECT_EQ(TextOf(request.Parameters[2]), "shop");
    statements.push_back(TextOf(request.Parameters[0]));
  }
  EXPECT_EQ(statements,
            (std::vector<std::string>{
                "INSERT INTO [shop].[dbo].[Orders] ([Id], [Amount], [Note]) VALUES ('4', '12', N'it''s new')",
                "UPDATE [shop].[dbo].[Orders] SET [Id] = '2', [Amount] = '25', [Note] = N'edited' WHERE [Id] = '2'",
                // The third row's Note is NULL and stays NULL.
                "UPDATE [shop].[dbo].[Orders] SET [Id] = '3', [Amount] = '41', [Note] = NULL WHERE [Id] = '3'",
                "DELETE FROM [shop].[dbo].[Orders] WHERE [Id] = '3'"}))
      << out;
  // Opened twice (before and after the form was made), then once after each statement.
  EXPECT_EQ(server_.RequestsOf(P::Types::Browser, "Rows").size(), 6u) << out;

  // The job started after the question.
  auto jobs = server_.RequestsOf(P::Types::Agent, P::Methods::JobCommand);
  ASSERT_EQ(jobs.size(), 1u) << out;
  EXPECT_EQ(TextOf(jobs[0].Parameters[1]), P::JobCommands::Start);
  EXPECT_NE(out.find("Job command sent."), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Devices, SqlServerRoadScript, ::testing::Values("phone", "pad"));

}  // namespace
