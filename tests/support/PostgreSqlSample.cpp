/*
 * Prepares a PostgreSQL server with the sample and a bridge peer's operations, and looks up
 * catalogue commands by node.
 */
#include "PostgreSqlSample.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ImageFixtures.h"
#include "bridge/lib/AccountLogin.h"
#include "databases/catalog/CatalogRows.h"
#include "databases/postgresql/PostgreSqlCatalogTables.h"
#include "model/protocol/BridgeDispatcher.h"

namespace QuarnTest {

const QuarnLib::CommandRow& PostgreSqlCommandOf(std::string_view node) {
  for (const auto& row : QuarnLib::PostgreSqlCommandTable())
    if (row.Node == node) return row;
  throw std::logic_error("no command row for " + std::string(node));
}

// The role and the database must exist before the sample runs inside that database. The password
// is put into the SQL as it stands, so it must not contain a single quote.
PostgreSqlSampleServer::PostgreSqlSampleServer() {
  Execute(std::string("CREATE ROLE ") + Role + " LOGIN PASSWORD '" + Password + "'");
  Execute(std::string("CREATE DATABASE ") + Database);
  ExecuteIn(Database, SampleSql());
  RequirePasswordFor(Role);
}

std::string PostgreSqlSampleServer::SampleSql() {
  const auto path = SourcePath("tests/fixtures/postgresql/sample.sql");
  std::ifstream file(path);
  // Throws instead of returning an empty text, which would leave a server without its sample.
  if (!file) throw std::runtime_error("cannot read " + path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The members are initialised in the order of their declaration, so tokens_ must stay declared
// before backend_, which takes it. The login uses the same store.
PostgreSqlPeer::PostgreSqlPeer() : tokens_(std::make_shared<LoginTokens>()), backend_(tokens_) {
  QuarnLib::BridgeDispatcher::RegisterOperations(operations_);
  AccountLogin::Register(operations_, BridgeUser, BridgePassword, tokens_);
  backend_.Register(operations_);
}

}  // namespace QuarnTest
