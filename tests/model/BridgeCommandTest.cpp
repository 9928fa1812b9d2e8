// Command factories: token-prefixed lists and the per-kind connect layouts.
#include <gtest/gtest.h>

#include <functional>

#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/store/ConnectionProfile.h"
#include "model/protocol/RequestExecutor.h"
#include "platform/Errors.h"
#include "toolkit/CryptoHelpers.h"
#include "toolkit/TextHelpers.h"

using namespace QuarnLib;
using Platform::Value;

namespace {

// Compares the parameter lists built by the command factories with lists written out by hand. The
// factories read RequestExecutor's static LoginToken and ConnectionToken while they build a
// command, so the tests set these first and the fixture resets them around each test. The first
// test covers the token placed before the caller's own parameters, the second the order and the
// defaults of the connect commands, and the last the refusal to build a connect command without a
// login token. Commands are only built here and not executed, so no bridge has to run.
class BridgeCommandTest : public ::testing::Test {
 protected:
  // Reset on both sides: a test must not see tokens set by an earlier one, and TearDown still runs
  // when a failed ASSERT leaves the test body early.
  void SetUp() override { RequestExecutor::ResetForTest(); }
  void TearDown() override { RequestExecutor::ResetForTest(); }
};

TEST_F(BridgeCommandTest, TokenFactoriesPutTheConnectionTokenElseTheLoginTokenFirst) {
  struct Case {
    std::optional<std::string> Login, Connection;
    Value Expected;
  };
  // With no token at all the first parameter is null, not left out, so the list has three entries
  // in each case and the caller's values keep their positions: {null, "a", 2}.
  const Case cases[] = {
      {std::nullopt, std::nullopt, nullptr},
      {"login", std::nullopt, "login"},
      {"login", "connection", "connection"},
      {"login", "", ""},  // an empty connection token counts as set
  };
  for (const auto& c : cases) {
    // Both tokens are assigned in each round, so an unset one also clears what the round before
    // left behind.
    RequestExecutor::LoginToken = c.Login;
    RequestExecutor::ConnectionToken = c.Connection;
    std::vector<Value> parameters{"a", 2};
    auto invoke = BridgeCommand::CreateTokenInvokeCommand("T", "M", parameters, true);
    auto query = BridgeCommand::CreateTokenQueryCommand("T", "M", parameters, {{"PageSize", -1}}, false);
    EXPECT_EQ(invoke->Parameters, (std::vector<Value>{c.Expected, "a", 2}));
    EXPECT_EQ(query->Parameters, invoke->Parameters);
    EXPECT_EQ(invoke->Mode, CommandMode::Invoke);
    EXPECT_EQ(query->Mode, CommandMode::Query);
    EXPECT_TRUE(invoke->Synchronous);
    EXPECT_FALSE(query->Synchronous);
    // A braced pair that starts with a string becomes a JSON object with one member, so this
    // compares with {"PageSize": -1} and not with a list.
    EXPECT_EQ(query->Options, (Value{{"PageSize", -1}}));
    EXPECT_TRUE(invoke->Options.is_null());
    // The caller's list is copied, not grown.
    EXPECT_EQ(parameters.size(), 2u);
  }
}

// Stand-ins in the expected lists for the values that depend on the token.
const Value Password = "<password>";
const Value DatabaseSecret = "<database password>";
const Value Token = "<token>";

// One expected layout: Adjust changes a filled standard profile, Build makes the command from it,
// and Expected is the complete parameter list in order.
struct ConnectCase {
  const char* Name;
  std::function<std::shared_ptr<BridgeCommand>(std::string, std::string, const ConnectionProfile&)> Build;
  std::function<void(ConnectionProfile&)> Adjust;
  std::vector<Value> Expected;
};

TEST_F(BridgeCommandTest, ConnectBuildersFollowTheLayoutOfEachKind) {
  const std::string token = "token-0123456789abcdef-tail";
  // Spaces and a non-ASCII letter make the way through Base64, encryption and decryption prove
  // that it keeps more than plain ASCII text.
  const std::string plainPassword = "pa ss wörd";
  const std::string plainDatabasePassword = "db secret";
  RequestExecutor::LoginToken = token;
  // Differs from the login token, so a builder that preferred the connection token, as the token
  // factories do, would fail the comparison.
  RequestExecutor::ConnectionToken = "not used by connect commands";

  // The loop calls Adjust without testing it, and an empty std::function would throw
  // std::bad_function_call, so unchanged cases pass this one.
  auto keep = [](ConnectionProfile&) {};
  // A missing database is sent differently by kind: PostgreSQL gets its default name, MySQL an
  // empty text and DB2 a null. A database set to an empty text stays empty for PostgreSQL and DB2
  // and does not bring the default back. DB2 also takes the database before the user name, so the
  // layouts cannot be swapped.
  const ConnectCase cases[] = {
      {"PostgreSQL", &BridgeCommand::BuildPostgreSqlConnectCommand, keep,
       {"db.example", 5433, "reader", "shop", Password, Token}},
      {"PostgreSQL, no database", &BridgeCommand::BuildPostgreSqlConnectCommand,
       [](ConnectionProfile& p) { p.Database.reset(); },
       {"db.example", 5433, "reader", std::string(BridgeProtocol::DefaultPostgreSqlDatabase), Password, Token}},
      {"PostgreSQL, empty database", &BridgeCommand::BuildPostgreSqlConnectCommand,
       [](ConnectionProfile& p) { p.Database = ""; }, {"db.example", 5433, "reader", "", Password, Token}},
      {"MySQL, no database", &BridgeCommand::BuildMySqlConnectCommand,
       [](ConnectionProfile& p) { p.Database.reset(); }, {"db.example", 5433, "reader", "", Password, Token}},
      {"MySQL", &BridgeCommand::BuildMySqlConnectCommand, keep,
       {"db.example", 5433, "reader", "shop", Password, Token}},
      {"DB2", &BridgeCommand::BuildDB2ConnectCommand, keep, {"db.example", 5433, "shop", "reader", Password, Token}},
      {"DB2, no database", &BridgeCommand::BuildDB2ConnectCommand, [](ConnectionProfile& p) { p.Database.reset(); },
       {"db.example", 5433, nullptr, "reader", Password, Token}},
      {"DB2, empty database", &BridgeCommand::BuildDB2ConnectCommand, [](ConnectionProfile& p) { p.Database = ""; },
       {"db.example", 5433, "", "reader", Password, Token}},
      {"Access, database password", &BridgeCommand::BuildAccessConnectCommand,
       [&](ConnectionProfile& p) { p.Database = Toolkit::TextHelpers::ToBase64Text(plainDatabasePassword); },
       {"db.example", "reader", Password, DatabaseSecret, Token}},
      {"Access, empty passwords", &BridgeCommand::BuildAccessConnectCommand,
       [](ConnectionProfile& p) {
         // For Access the Database field carries the second password in Base64. Empty passwords
         // are expected as plain empty texts, not as the encrypted form of an empty text.
         p.Database = "";
         p.Password = "";
       },
       {"db.example", "reader", "", "", Token}},
      {"SQL Server", &BridgeCommand::BuildSqlServerConnectCommand, keep,
       {"db.example", "reader", Password, std::string(FalseText), Token}},
      {"Oracle", &BridgeCommand::BuildOracleConnectCommand, [](ConnectionProfile& p) { p.OptionB = true; },
       {"db.example", "reader", Password, std::string(TrueText), Token}},
      {"MongoDB, empty password", &BridgeCommand::BuildMongoDBConnectCommand,
       [](ConnectionProfile& p) { p.Password.reset(); },
       {"db.example", "reader", "", std::string(TrueText), Token}},
      {"MongoDB", &BridgeCommand::BuildMongoDBConnectCommand, keep,
       {"db.example", "reader", Password, std::string(TrueText), Token}},
      {"host and port", &BridgeCommand::BuildHostPortConnectCommand, keep,
       {"db.example", 5433, "reader", Password, Token}},
      {"host and extra text", &BridgeCommand::BuildHostExtraConnectCommand, keep,
       {"db.example", "reader", Password, "extra", Token}},
      {"host", &BridgeCommand::BuildHostConnectCommand, keep, {"db.example", "reader", Password, Token}},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new profile for each case, so that what one Adjust resets or overwrites does not reach the
    // next.
    ConnectionProfile profile;
    profile.Host = "db.example";
    profile.Port = 5433;
    profile.UserName = "reader";
    profile.Database = "shop";
    // The profile holds the password in Base64, while the check below decrypts to the plain text,
    // so a builder has to decode before it encrypts.
    profile.Password = Toolkit::TextHelpers::ToBase64Text(plainPassword);
    // The two options differ so that reading the wrong one shows: with these values SQL Server's
    // list expects the false text and MongoDB's the true text, and Oracle's case gets the true
    // text by turning OptionB on.
    profile.OptionA = true;
    profile.OptionB = false;
    profile.ExtraText = "extra";
    // Runs after the standard values are filled in; earlier, they would overwrite the change.
    c.Adjust(profile);

    auto command = c.Build("Kind.Type", "Connect", profile);
    EXPECT_EQ(command->Mode, CommandMode::Invoke);
    EXPECT_FALSE(command->Synchronous);
    EXPECT_EQ(command->TypeName, "Kind.Type");
    EXPECT_EQ(command->MethodName, "Connect");
    // Fatal on purpose: the loop indexes the command's list by the expected size and would read
    // past the end of a shorter one.
    ASSERT_EQ(command->Parameters.size(), c.Expected.size());
    for (size_t i = 0; i < c.Expected.size(); ++i) {
      const auto& actual = command->Parameters[i];
      const auto& expected = c.Expected[i];
      if (expected == Token) {
        EXPECT_EQ(actual, token) << i;
      } else if (expected == Password || expected == DatabaseSecret) {
        // Sent only encrypted; the login token decrypts it.
        ASSERT_TRUE(actual.is_string()) << i;
        auto plain = expected == Password ? plainPassword : plainDatabasePassword;
        EXPECT_NE(actual.get<std::string>(), plain);
        EXPECT_EQ(Toolkit::CryptoHelpers::DecryptWithKey(actual.get<std::string>(), token), plain) << i;
      } else {
        EXPECT_EQ(actual, expected) << i;
      }
    }
  }
}

TEST_F(BridgeCommandTest, ConnectBuildersRefuseToRunBeforeABridgeLogin) {
  ConnectionProfile profile;
  profile.Password = Toolkit::TextHelpers::ToBase64Text("secret");
  // Without a token the password would go out under the build's default key.
  EXPECT_THROW(BridgeCommand::BuildPostgreSqlConnectCommand("T", "Connect", profile), Platform::InvalidOperation);
  // An empty login token is refused like a missing one, unlike the empty connection token, which
  // the token factories accept as set.
  RequestExecutor::LoginToken = "";
  EXPECT_THROW(BridgeCommand::BuildMySqlConnectCommand("T", "Connect", profile), Platform::InvalidOperation);
}

}  // namespace
