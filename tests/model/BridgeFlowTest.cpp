// Login, connect and a paged query, once over HTTP to the test bridge and
// once fully in-process: the same commands give the same pages.
#include <gtest/gtest.h>

#include <quarn/BuildSettings.h>

#include "bridge/lib/TestBridge.h"
#include "model/protocol/BridgeCommand.h"
#include "model/store/BridgeProfile.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/BridgeResponse.h"
#include "model/store/ConnectionProfile.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "records/TablePage.h"
#include "platform/BridgeOperationRegistry.h"
#include "support/BridgeFixture.h"
#include "toolkit/TextHelpers.h"

using namespace QuarnLib;
using namespace QuarnTest;
using Platform::Value;

namespace {

// Runs login, connect and two page queries through RequestExecutor, first over HTTP and then
// in-process, and compares the tables that come back. LoginConnectAndPage is the path both runs
// share, and its order is fixed: the login's answer supplies the LoginToken that the connect
// command needs for encrypting the password, and the connect's answer supplies the ConnectionToken
// that goes first in the queries. Both tokens are static state of RequestExecutor, so it is reset
// between the runs.
class BridgeFlowTest : public BridgeFixture {
 protected:
  // Login (synchronous, as the in-process start runs it), connect
  // (asynchronous, as every connect), then two pages of one result.
  std::vector<Value> LoginConnectAndPage(const std::vector<Value>& login) {
    auto loginCommand = BridgeCommand::CreateInvokeCommand(std::string(BridgeProtocol::BridgeSessionType),
                                                           std::string(BridgeProtocol::LoginMethod), login, true);
    auto loggedIn = RequestExecutor::Execute(loginCommand);
    EXPECT_TRUE(loggedIn->InvokeAnswer && loggedIn->InvokeAnswer->Success);
    // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a value,
    // so a failed login returns by hand. The empty list then fails the caller's comparison.
    if (!loggedIn->InvokeAnswer || !loggedIn->InvokeAnswer->Success) return {};
    RequestExecutor::LoginToken = loggedIn->InvokeAnswer->Data->at(0).get<std::string>();

    ConnectionProfile profile;
    profile.Host = "db.internal";
    profile.Port = 5432;
    profile.UserName = TestOperations::DatabaseUser;
    profile.Database = TestOperations::DatabaseName;
    profile.Password = Toolkit::TextHelpers::ToBase64Text(TestOperations::DatabasePassword);
    auto connect = BridgeCommand::BuildPostgreSqlConnectCommand(
        TestOperations::DatabaseType, std::string(BridgeProtocol::ConnectMethod), profile);
    // The connection token is taken from the answer in this callback. If the connect fails, the
    // token stays unset and the check after the loop reports it.
    connect->SetCallbacks(observer_, [](const ExecutionResult& result) {
      if (result.InvokeAnswer && result.InvokeAnswer->Success)
        RequestExecutor::ConnectionToken = result.InvokeAnswer->Data->at(0).get<std::string>();
    });
    RequestExecutor::Execute(connect);
    // The connect is asynchronous: its callback must have run before the queries are built, or
    // they would carry the login token in first place.
    RunLoop();
    EXPECT_TRUE(RequestExecutor::ConnectionToken.has_value());

    std::vector<Value> pages;
    std::optional<std::string> id;
    // Read after the connect, so the difference below counts the two queries alone.
    int calls = operations_.CountedCalls();
    for (int number : {2, 4}) {
      TablePage page;
      page.Name = "Customers";
      page.PageNumber = number;
      page.PageSize = 3;
      Value options = {{"PageRequests", Value::array({Platform::ToJson(page)})}, {"PageSize", 5}};
      // The first query has no Id yet; the second sends the one from the first answer, which ties
      // it to the same result.
      if (id) options["Id"] = *id;
      auto query = BridgeCommand::CreateTokenQueryCommand(TestOperations::DatabaseType, "Customers", {}, options, true);
      auto result = RequestExecutor::Execute(query);
      EXPECT_TRUE(result->QueryAnswer && result->QueryAnswer->Success);
      if (!result->QueryAnswer) return {};
      id = result->QueryAnswer->Id;
      for (const auto& table : result->QueryAnswer->Tables) pages.push_back(Platform::ToJson(table));
    }
    // The second page came from the cached result.
    EXPECT_EQ(operations_.CountedCalls(), calls + 1);
    return pages;
  }
};

TEST_F(BridgeFlowTest, HttpAndInProcessGiveTheSamePages) {
  // Declared outside the block so that it outlives the TestBridge built on it.
  Platform::BridgeOperationRegistry peer;
  operations_.RegisterBridgePeer(peer);
  std::vector<Value> overHttp;
  {
    // The bridge is destroyed at the end of this block, so it cannot answer for the in-process
    // run.
    TestBridge bridge(peer);
    RequestExecutor::ConfigureEndpoints(bridge.Profile());
    RequestExecutor::TimeoutSeconds = 10;
    overHttp = LoginConnectAndPage(
        {TestOperations::BridgeUser, Toolkit::TextHelpers::ToBase64Text(TestOperations::BridgePassword)});
  }

  // Without this the first run's ConnectionToken would still be set, and the check for it would
  // pass even if the second connect failed.
  RequestExecutor::ResetForTest();
  settings_->InProcess = true;
  std::vector<Value> inProcess = LoginConnectAndPage({QuarnBuild::InProcessLoginText, QuarnBuild::InProcessLoginText});

  // Two queries with two tables each. Indexes 0 and 2 hold pages 2 and 4 of the paged table, and
  // index 1 is the other table of the first answer. Fatal, because the lines below index into the
  // list.
  ASSERT_EQ(overHttp.size(), 4u);
  EXPECT_EQ(overHttp, inProcess);
  EXPECT_EQ(overHttp[0]["PageNumber"], 2);
  EXPECT_EQ(overHttp[0]["PageCount"], 4);
  EXPECT_EQ(overHttp[2]["PageNumber"], 4);
  EXPECT_EQ(overHttp[1]["Name"], "Orders");
  EXPECT_TRUE(alerts_->Lines().empty());
}

}  // namespace
