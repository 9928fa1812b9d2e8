// The scripted peer that stands in for the kinds with no server here: the
// connect's account, token and file checks, answers by parameters, and a
// request it cannot answer failing by name.
#include <optional>

#include <gtest/gtest.h>

#include "bridge/lib/FolderListing.h"
#include "bridge/lib/LoginTokens.h"
#include "bridge/scripted/ScriptedPeer.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/data/DataTable.h"
#include "support/TempFolder.h"
#include "toolkit/CryptoHelpers.h"

namespace {

using Platform::Value;
using QuarnLib::Toolkit::CryptoHelpers;

// A database-file kind with a second secret: every check the peer has.
constexpr QuarnTest::ScriptedKind FileKind = {
    .Folder = "file-kind",
    .ConnectType = "Demo.Connection",
    .SecretAt = 3,
    .HostIsFile = true,
    .User = "Admin",
    .Password = "p\u00e4ss",
    .Secret = "s\u00e9cret",
};

// A JSON member without its surrounding braces, so that each catalogue file can splice it in as
// its default columns and add its own braces and commas.
constexpr const char* Columns = R"("Columns": [["NAME", "Text"], ["SIZE", "Number"]])";

// Members are built in the order they are declared and destroyed in reverse. login_ is issued from
// tokens_, so it has to stay below it, and the registry goes before the peer that registered in
// it.
class ScriptedPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both answers are keyed by owner and then table. JOBS takes the two columns of the file,
    // while EMPTY brings one column of its own, so a test can tell which set was used.
    catalogue_.WriteFile("Demo.Table.Columns.json",
                         std::string("{\"Parameters\": [\"owner\", \"table\"], ") + Columns +
                             R"(, "Answers": [{"Parameters": ["HR", "JOBS"], "Rows": [["JOB_ID", 10]]},
                                 {"Parameters": ["HR", "EMPTY"], "Columns": [["OTHER", "Text"]], "Rows": []}]})");
    // With no "Parameters", the rows stand at the top of the file instead of under "Answers".
    catalogue_.WriteFile("Demo.Owner.Owners.json", std::string("{") + Columns + R"(, "Rows": [["HR", 1], ["SALES", 2]]})");
    served_.WriteFile("data/sample.accdb", "x");
    // This file really exists, so a connect to it is refused for where it lies and not because it
    // is missing.
    outside_.WriteFile("other.accdb", "x");
    peer_.emplace(FileKind, tokens_, catalogue_.Path());
    peer_->ServeFiles(served_.Path());
    // Triggers is announced without a catalogue file, so a call of it still reaches the peer and
    // fails there with the operation's name.
    peer_->Register(operations_, {"Demo.Table.Triggers"});
  }

  // Sends the arguments in the order the peer expects, with the database secret at index 3 as
  // FileKind.SecretAt says. The token is both the key of the two encrypted values and the last
  // argument, so a test that passes another token changes both together. An empty secret goes out
  // as an empty text, not as an encrypted one.
  Value Connect(const std::string& file, const std::string& user, const std::string& password,
                const std::string& secret, const std::string& token) {
    return operations_.Invoke("Demo.Connection", "Connect",
                              {file, user, CryptoHelpers::EncryptWithKey(password, token),
                               secret.empty() ? "" : CryptoHelpers::EncryptWithKey(secret, token), token});
  }
  // Returns the connection token, which the queries pass as their first argument in place of the
  // login token.
  std::string ConnectAsAdmin() {
    return Connect(served_ / "data/sample.accdb", "Admin", "p\u00e4ss", "s\u00e9cret", login_).get<std::string>();
  }
  // Gives null when the answer is not a DataTable; a refusal by the peer comes through as its
  // exception.
  std::shared_ptr<Platform::DataTable> Query(const std::string& type, const std::string& method,
                                             std::vector<Value> arguments) {
    return std::dynamic_pointer_cast<Platform::DataTable>(operations_.Call(type, method, arguments).Instance);
  }

  QuarnTest::TempFolder catalogue_, served_, outside_;
  // Shared with the peer, and with the file service in the last test, so that a token issued or
  // bound through one is known to the others.
  std::shared_ptr<QuarnTest::LoginTokens> tokens_ = std::make_shared<QuarnTest::LoginTokens>();
  std::string login_ = tokens_->Issue();
  // Made once the catalogue is written.
  std::optional<QuarnTest::ScriptedPeer> peer_;
  Platform::BridgeOperationRegistry operations_;
};

TEST_F(ScriptedPeerTest, ConnectRecordsTheSecretsDecryptedWithoutTheLoginToken) {
  ConnectAsAdmin();
  const auto connects = peer_->RequestsOf("Demo.Connection", "Connect");
  ASSERT_EQ(connects.size(), 1u);
  // Four values remain of the five sent: the login token is gone and both secrets are back in
  // plain text, their non-ASCII letters intact.
  EXPECT_EQ(connects[0].Parameters,
            (std::vector<Value>{served_ / "data/sample.accdb", "Admin", "p\u00e4ss", "s\u00e9cret"}));
}

TEST_F(ScriptedPeerTest, ConnectRefusesAnythingButTheAccountAFreshLoginAndAServedFile) {
  const std::string file = served_ / "data/sample.accdb";
  // Each case departs from the accepted connect in one argument, so the refusal can be put down to
  // it. The user differs only in case and the password only in its umlaut. Refusal is a part of
  // the expected message, not the whole of it.
  struct Case {
    const char* Name;
    std::string File, User, Password, Secret, Token, Refusal;
  } cases[] = {
      {"unknown login token", file, "Admin", "p\u00e4ss", "s\u00e9cret", "forged-token", "login token"},
      {"wrong user", file, "admin", "p\u00e4ss", "s\u00e9cret", login_, "Login failed for user 'admin'"},
      {"wrong password", file, "Admin", "pass", "s\u00e9cret", login_, "Login failed"},
      {"no database password", file, "Admin", "p\u00e4ss", "", login_, "Login failed"},
      {"file outside the folder", outside_ / "other.accdb", "Admin", "p\u00e4ss", "s\u00e9cret", login_, "not one"},
      {"climbing out", served_ / "../" + std::filesystem::path(outside_.Path()).filename().string() + "/other.accdb",
       "Admin", "p\u00e4ss", "s\u00e9cret", login_, "not one"},
      {"missing file", served_ / "data/none.accdb", "Admin", "p\u00e4ss", "s\u00e9cret", login_, "not one"},
      {"a folder", served_ / "data", "Admin", "p\u00e4ss", "s\u00e9cret", login_, "not one"},
      {"no file", "", "Admin", "p\u00e4ss", "s\u00e9cret", login_, "not one"},
  };
  for (const auto& c : cases) {
    try {
      Connect(c.File, c.User, c.Password, c.Secret, c.Token);
      // Records the failure without throwing, so the handler below does not take it for a refusal
      // and the remaining cases still run.
      ADD_FAILURE() << c.Name << ": connected";
    } catch (const std::exception& refused) {
      EXPECT_NE(std::string(refused.what()).find(c.Refusal), std::string::npos) << c.Name << ": " << refused.what();
    }
  }
  // Nine cases give nine entries, so a connect is logged even when it is refused.
  EXPECT_EQ(peer_->Requests().size(), std::size(cases)) << "every connect lands in the request log";
}

TEST_F(ScriptedPeerTest, AnswersByTheParametersAndFailsByNameForAnythingElse) {
  const std::string token = ConnectAsAdmin();
  // The connection token in front does not count as a parameter: "HR" and "JOBS" alone are matched
  // against the file's owner and table.
  auto columns = Query("Demo.Table", "Columns", {token, "HR", "JOBS"});
  ASSERT_TRUE(columns);
  ASSERT_EQ(columns->RowCount(), 1u);
  EXPECT_EQ(std::get<std::string>(columns->Cell(0, 0)), "JOB_ID");
  auto empty = Query("Demo.Table", "Columns", {token, "HR", "EMPTY"});
  EXPECT_EQ(empty->RowCount(), 0u) << "a scripted empty answer";
  EXPECT_EQ(empty->Columns().Count(), 1u) << "with its own columns";
  EXPECT_EQ(Query("Demo.Owner", "Owners", {token})->RowCount(), 2u) << "a file without parameters";

  // The first case swaps the two values of a known answer, which shows that they are matched by
  // position.
  struct Case {
    const char* Name;
    std::string Type, Method;
    std::vector<Value> Arguments;
    std::string Failure;
  } cases[] = {
      {"unknown parameters", "Demo.Table", "Columns", {token, "JOBS", "HR"}, "Demo.Table.Columns has no scripted answer"},
      {"too few parameters", "Demo.Table", "Columns", {token, "HR"}, "Demo.Table.Columns takes 2 parameters"},
      {"expected without a file", "Demo.Table", "Triggers", {token, "HR", "JOBS"}, "Demo.Table.Triggers has no"},
      {"not connected", "Demo.Table", "Columns", {"no-token", "HR", "JOBS"}, "Not connected"},
  };
  for (const auto& c : cases) {
    // Starts every case with an empty log, dropping the requests made above, so that exactly one
    // entry is expected after the call.
    peer_->ClearRequests();
    try {
      operations_.Call(c.Type, c.Method, c.Arguments);
      ADD_FAILURE() << c.Name << ": answered";
    } catch (const std::exception& failure) {
      EXPECT_NE(std::string(failure.what()).find(c.Failure), std::string::npos) << c.Name << ": " << failure.what();
    }
    // Must stop the test when the log is empty, because the next line reads its first entry. The
    // entry is expected for failed calls too, even the one without a connection.
    ASSERT_EQ(peer_->Requests().size(), 1u) << c.Name;
    EXPECT_EQ(peer_->Requests()[0].Method, c.Method) << c.Name;
  }
}

// The file service takes a token of the login, as every other call does: the
// login token or a connection token made under it. A connection token stays
// the login's that made it.
TEST_F(ScriptedPeerTest, TheFileServiceAndConnectionTokensAreTheLogins) {
  // Serves the same folder as the peer and checks against the same tokens, which is why a
  // connection made through the peer opens it.
  QuarnTest::FolderListing files(served_.Path(), tokens_);
  files.Register(operations_);
  const std::string connection = ConnectAsAdmin();
  EXPECT_EQ(tokens_->LoginOf(connection), login_);
  const std::string file = served_ / "data/sample.accdb";
  for (const std::string& token : {login_, connection}) {
    EXPECT_NO_THROW(operations_.Call(QuarnTest::FolderListing::TypeName, QuarnTest::FolderListing::MethodName,
                                     {token, "", nullptr}));
    EXPECT_EQ(operations_.Invoke(QuarnTest::FolderListing::TypeName, QuarnTest::FolderListing::ReadMethodName,
                                 {token, file}),
              "eA==");
  }
  // Issued by a separate LoginTokens, so it is a real login token that tokens_ has never given
  // out.
  const std::string otherBridgesLogin = QuarnTest::LoginTokens().Issue();
  for (const std::string& token : {std::string("made-up"), std::string(), otherBridgesLogin}) {
    SCOPED_TRACE(token);
    EXPECT_THROW(operations_.Call(QuarnTest::FolderListing::TypeName, QuarnTest::FolderListing::MethodName,
                                  {token, "", nullptr}),
                 Platform::InvalidOperation);
    EXPECT_THROW(operations_.Invoke(QuarnTest::FolderListing::TypeName, QuarnTest::FolderListing::ReadMethodName,
                                    {token, file}),
                 Platform::InvalidOperation);
  }
  // The two accepted tokens made a listing and a read each, and the three refused ones tried both.
  // Two entries therefore mean that the log does not hold one for every call.
  EXPECT_EQ(files.Requests().size(), 2u);
  // Neither another login nor a login token of its own takes a connection
  // token over.
  const std::string secondLogin = tokens_->Issue();
  // The three refusals differ: a connection already bound to another login, a login token offered
  // as a connection, and a new connection under an unknown login.
  EXPECT_THROW(tokens_->Bind(connection, secondLogin), Platform::InvalidOperation);
  EXPECT_THROW(tokens_->Bind(secondLogin, login_), Platform::InvalidOperation);
  EXPECT_THROW(tokens_->Bind("new-connection", otherBridgesLogin), Platform::InvalidOperation);
  EXPECT_EQ(tokens_->LoginOf(connection), login_);
  // A connection token is no login: a connect under it is refused.
  EXPECT_THROW(Connect(file, "Admin", "p\u00e4ss", "s\u00e9cret", connection), Platform::InvalidOperation);
}

}  // namespace
