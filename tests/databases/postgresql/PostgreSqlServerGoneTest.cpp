// A PostgreSQL server that stops in the middle of a walk: the next node's
// query fails with the server's reason, the one after too (the dropped
// connection is not reused), and the bridge keeps serving.
#include <gtest/gtest.h>

#include <memory>

#include "databases/catalog/CatalogRows.h"
#include "databases/postgresql/PostgreSqlCatalogTables.h"
#include "databases/postgresql/PostgreSqlNodeNames.h"
#include "model/protocol/BridgeProtocol.h"
#include "platform/ValueConvert.h"
#include "support/BridgeRoads.h"
#include "support/PostgreSqlSample.h"
#include "toolkit/CryptoHelpers.h"
#include "toolkit/TextHelpers.h"

using namespace QuarnTest;
using Platform::Value;
namespace Protocol = QuarnLib::BridgeProtocol;
namespace N = QuarnLib::PostgreSqlNodes;

namespace {

// Logs in to an in-process bridge, connects to a sample database server and lists its schemas,
// then destroys the server and asks twice for tables. The login token serves the connect call, and
// the token that call returns goes with both node queries. Both failures must carry an error text
// and no tables, and a second login must still succeed.
TEST(PostgreSqlServerGone, TheNextNodeFailsClearlyAndTheBridgeKeepsServing) {
  // Held by pointer so that reset() can end the server mid-test while the bridge lives on.
  auto server = std::make_unique<PostgreSqlSampleServer>();
  PostgreSqlPeer peer;
  BridgeRoads roads(Road::InProcess, peer.Operations());
  // EXPECT, not ASSERT, because a fatal assertion returns void and this lambda returns the token.
  auto login = [&] {
    auto answer = roads.Invoke(std::string(Protocol::BridgeSessionType), std::string(Protocol::LoginMethod),
                               {PostgreSqlPeer::BridgeUser,
                                QuarnLib::Toolkit::TextHelpers::ToBase64Text(PostgreSqlPeer::BridgePassword)});
    EXPECT_TRUE(answer.Success);
    return Platform::ToText(answer.Data->at(0));
  };
  const auto loginToken = login();
  auto connected = roads.Invoke(
      std::string(Protocol::PostgreSqlConnectionType), std::string(Protocol::ConnectMethod),
      {"127.0.0.1", server->Port(), PostgreSqlSampleServer::Role, PostgreSqlSampleServer::Database,
       QuarnLib::Toolkit::CryptoHelpers::EncryptWithKey(PostgreSqlSampleServer::Password, loginToken), loginToken});
  ASSERT_TRUE(connected.Success) << connected.Message.value_or("");
  const auto token = Platform::ToText(connected.Data->at(0));
  // Puts the connection token first: {"shop", "sales"} is sent as {token, "shop", "sales"}.
  auto node = [&](std::string_view name, std::vector<Value> values) {
    const auto& row = PostgreSqlCommandOf(name);
    values.insert(values.begin(), token);
    return roads.Query(std::string(row.TypeName), std::string(row.QueryMethod), std::move(values));
  };
  // Proves the connection works beforehand, so the later failures come from the stop.
  ASSERT_TRUE(node(N::PostgreSqlSchemaListNode, {"shop"}).Success);

  server.reset();
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto tables = node(N::PostgreSqlTableListNode, {"shop", "sales"});
    EXPECT_FALSE(tables.Success);
    EXPECT_TRUE(tables.Tables.empty());
    const auto message = tables.Message.value_or("");
    // An established connection that breaks gives the first text, a new connection attempt the
    // second; either is accepted on both passes.
    EXPECT_TRUE(message.find("server closed the connection") != std::string::npos ||
                message.find("Connection refused") != std::string::npos)
        << message;
  }
  EXPECT_FALSE(login().empty());
}

}  // namespace
