// The SQL Server road as a person walks it in the terminal program, on a
// phone and on a pad, against the scripted SQL Server behind a loopback
// test bridge: connect, walk to a table, its script, a column added in the
// designer and saved (the recorded alter command carries the whole table),
// the table's rows added, edited and deleted through the record form (the
// recorded statements), and a job started after the question. And a
// table of several pages in its Rows tab: paged with the picker and the
// table menu, searched for a number, filtered and sorted through the
// condition lists, saved as CSV and mailed; the scripted server's record
// shows the one query every page and condition is served from, and the
// files the rows the grid showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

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
#include "support/ExportReaders.h"
#include "support/ImageFixtures.h"
#include "support/MailParse.h"
#include "support/ProgramRun.h"
#include "support/ScriptedWalk.h"
#include "support/TempFolder.h"
#include "toolkit/Base64.h"

namespace {

namespace fs = std::filesystem;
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
    server_ = std::make_unique<ScriptedSqlServer>(Folder());
    QuarnLib::BridgeDispatcher::RegisterOperations(operations_);
    QuarnTest::AccountLogin::Register(operations_, "ada", Password);
    server_->Register(operations_);
    bridge_ = std::make_unique<QuarnTest::TestBridge>(operations_);
  }
  // The scripted server's catalogue.
  virtual std::string Folder() { return ScriptedSqlServer::DefaultFolder(); }

  Platform::BridgeOperationRegistry operations_;
  std::unique_ptr<ScriptedSqlServer> server_;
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
  auto connects = server_->RequestsOf(QuarnLib::BridgeProtocol::SqlServerConnectionType,
                                     QuarnLib::BridgeProtocol::ConnectMethod);
  ASSERT_EQ(connects.size(), 1u) << out;
  EXPECT_EQ(TextOf(connects[0].Parameters[2]), ScriptedSqlServer::Password);
  EXPECT_EQ(server_->RequestsOf(P::Types::Browser, P::Methods::Tables).size(), 1u) << out;

  // The table's script.
  auto scripts = server_->RequestsOf(P::Types::Browser, QuarnLib::BridgeProtocol::NodeScriptMethod);
  ASSERT_EQ(scripts.size(), 1u) << out;
  EXPECT_EQ(TextOf(scripts[0].Parameters[2]), "Orders");

  // The designer's one alter command with the whole table, the new column last.
  auto alters = server_->RequestsOf(P::Types::Browser, P::Methods::AlterTable);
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
  for (const auto& request : server_->RequestsOf(P::Types::Query, QuarnLib::BridgeProtocol::RunMethod)) {
    ASSERT_EQ(request.Parameters.size(), 3u);
    EXPECT_EQ(TextOf(request.Parameters[2]), "shop");
    // A statement runs as a non-query, the count of the rows a key names as a query.
    statements.push_back(TextOf(request.Parameters[0]) + " as " + TextOf(request.Parameters[1]));
  }
  const std::string statement = std::string(" as ") + QuarnLib::TrueText;
  const std::string query = std::string(" as ") + QuarnLib::FalseText;
  EXPECT_EQ(statements,
            (std::vector<std::string>{
                "INSERT INTO [shop].[dbo].[Orders] ([Id], [Amount], [Note]) VALUES ('4', '12', N'it''s new')" + statement,
                // Each edit writes only the field it changed.
                "SELECT COUNT(*) FROM [shop].[dbo].[Orders] WHERE [Id] = '2'" + query,
                "UPDATE [shop].[dbo].[Orders] SET [Note] = N'edited' WHERE [Id] = '2'" + statement,
                "SELECT COUNT(*) FROM [shop].[dbo].[Orders] WHERE [Id] = '3'" + query,
                "UPDATE [shop].[dbo].[Orders] SET [Amount] = '41' WHERE [Id] = '3'" + statement,
                "SELECT COUNT(*) FROM [shop].[dbo].[Orders] WHERE [Id] = '3'" + query,
                "DELETE FROM [shop].[dbo].[Orders] WHERE [Id] = '3'" + statement}))
      << out;
  // Opened once (the form is made from the rows shown, Id its key as the
  // catalogue marks it), then once after each statement.
  EXPECT_EQ(server_->RequestsOf(P::Types::Browser, "Rows").size(), 5u) << out;

  // The job started after the question.
  auto jobs = server_->RequestsOf(P::Types::Agent, P::Methods::JobCommand);
  ASSERT_EQ(jobs.size(), 1u) << out;
  EXPECT_EQ(TextOf(jobs[0].Parameters[1]), P::JobCommands::Start);
  EXPECT_NE(out.find("Job command sent."), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Devices, SqlServerRoadScript, ::testing::Values("phone", "pad"));

// The SQL Server fixtures with an Orders table of several pages: order n
// has Amount 5 n and the note "order n".
std::string OrdersFolder(const QuarnTest::TempFolder& folder) {
  const fs::path copy(folder / "sqlserver");
  fs::copy(ScriptedSqlServer::DefaultFolder(), copy);
  nlohmann::json rows = nlohmann::json::array();
  for (int n = 1; n <= 40; ++n) rows.push_back({n, 5 * n, "order " + std::to_string(n)});
  nlohmann::json table;
  table["Columns"] = nlohmann::json::parse(R"([["Id", "Number"], ["Amount", "Number"], ["Note", "Text"]])");
  table["Rows"] = rows;
  std::ofstream(copy / "SqlServer.Browser.Rows.json") << table.dump();
  return copy.string();
}

// The road of a table of several pages.
class SqlServerRowsScript : public SqlServerRoadScript {
 protected:
  std::string Folder() override { return OrdersFolder(folder_); }
  bool IsPad() const { return GetParam() == "pad"; }
  std::string Data() const { return folder_ / "data"; }

  QuarnTest::ProgramRun Run() {
    std::string script = QuarnTest::ReadFileBytes(QuarnTest::SourcePath("tests/e2e/scripts/sqlserver-rows.quarn"));
    const std::map<std::string, std::string> values = {
        {"${PORT}", std::to_string(bridge_->Port())},
        {"${PASSWORD}", Password},
        {"${DBPASSWORD}", ScriptedSqlServer::Password},
        // A popup's toolbar over the grid's own is told apart by its depth.
        {"${POP}", IsPad() ? "#2" : ""},
        {"${PAGE_MAIL}", IsPad() ? "tap t9\nmail save" : ""}};
    for (const auto& [name, value] : values) script = Substitute(script, name, value);
    auto run = QuarnTest::RunQuarnScript(QUARN_PROGRAM, Data(), folder_.WriteFile("rows.quarn", script), GetParam());
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(run.Output.find("\nerror"), std::string::npos) << run.Output;
    return run;
  }

  QuarnTest::TempFolder folder_;
};

// The orders from `from` down to `to`, as the grid shows them.
QuarnTest::Cells OrdersDown(int from, int to) {
  QuarnTest::Cells rows;
  for (int n = from; n >= to; --n) rows.push_back({std::to_string(n), std::to_string(5 * n), "order " + std::to_string(n)});
  return rows;
}

std::vector<std::string> Files(const std::string& folder) {
  std::vector<std::string> names;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_P(SqlServerRowsScript, PagedFilteredSortedSavedAndMailed) {
  const auto run = Run();
  const std::string& out = run.Output;
  // A page holds the tiles that fit: 10 on the phone, 32 on the pad.
  const std::string pages = IsPad() ? "2" : "4";
  QuarnTest::ExpectInOrder(out, {"[page 1/" + pages + "]", "order 1\n", "> pick pp 2", "[page 2/" + pages + "]",
                                 IsPad() ? "order 33\n" : "order 11\n", "> tap m3", "[page " + pages + "/" + pages + "]",
                                 "order 40\n", "> tap m0", "[page 1/" + pages + "]", "> search 25", "search: [25]"});
  // The search finds the number cells of the page: Amount 25, and on the
  // pad's longer page also Id 25.
  const auto searched = out.find("search: [25]");
  const std::string found = out.substr(searched, out.find("toolbar:", searched) - searched);
  EXPECT_NE(found.find("| 5  | 25 "), std::string::npos) << found;
  EXPECT_EQ(found.find("order 25") != std::string::npos, IsPad()) << found;
  EXPECT_EQ(found.find("order 1\n"), std::string::npos) << found;

  // The scripted server was asked for the table's rows once: every page,
  // the search and the conditions came from that answer.
  std::vector<std::string> asked;
  for (const auto& request : server_->Requests()) {
    std::string line = request.Type + "." + request.Method;
    if (request.Type != QuarnLib::BridgeProtocol::SqlServerConnectionType)
      for (const auto& parameter : request.Parameters) line += " " + TextOf(parameter);
    asked.push_back(line);
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"SqlServer.Connection.Connect", "SqlServer.Databases.GetDatabases",
                                              "SqlServer.Browser.GetTables shop",
                                              "SqlServer.Browser.Rows Orders dbo shop"}))
      << out;

  // Amount > 100 sorted by Amount descending leaves 20 rows: two pages on
  // the phone, one on the pad. The file and the mail hold the page shown.
  const QuarnTest::Cells shown = IsPad() ? OrdersDown(40, 21) : OrdersDown(40, 31);
  const QuarnTest::Cells header = {{"Id", "Amount", "Note"}};
  auto withHeader = [&](const QuarnTest::Cells& rows) {
    QuarnTest::Cells all = header;
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
  };
  EXPECT_EQ(QuarnTest::ReadCsv(Data() + "/Documents/Orders.csv"), withHeader(shown));
  const auto drafts = Files(Data() + "/Outbox");
  ASSERT_EQ(drafts.size(), IsPad() ? 2u : 1u) << out;
  for (const auto& draft : drafts) {
    const auto mail = QuarnTest::ParseMailDraft(Data() + "/Outbox/" + draft);
    ASSERT_EQ(mail["attachments"].size(), 1u) << draft;
    EXPECT_EQ(mail["attachments"][0]["filename"], "Orders.csv");
    const auto bytes = QuarnLib::Toolkit::Base64::Decode(mail["attachments"][0]["bytes"].get<std::string>());
    const std::string attached = folder_.WriteFile(draft + ".csv", std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(QuarnTest::ReadCsv(attached), withHeader(shown)) << draft;
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, SqlServerRowsScript, ::testing::Values("phone", "pad"));

}  // namespace
