/*
 * Start creates a PostgreSQL sample server, fills a table of Rows rows, obtains a bridge
 * connection token for the sample's role and hands both to the private constructor. The
 * constructor gives PageRoad what the bridge side needs and opens a direct libpq connection as the
 * server's own user. DirectPage reads over that connection until the destructor closes it.
 */
#include "PostgreSqlPageRoad.h"

#include <stdexcept>

#include "BenchBridge.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/PostgreSqlProtocol.h"
#include "model/store/ConnectionProfile.h"
#include "toolkit/TextHelpers.h"

using namespace QuarnLib;
using QuarnTest::PostgreSqlSampleServer;

namespace QuarnBench {

std::unique_ptr<PostgreSqlPageRoad> PostgreSqlPageRoad::Start() {
  auto server = std::make_unique<PostgreSqlSampleServer>();
  // For n = 366 the row is 'name 366', 91.50 and 2024-01-02. The quotes keep the capital in
  // "Amount", so each query must quote it too. ANALYZE gives the planner statistics for the new
  // rows, and the GRANT lets the role used by the bridge read the table.
  server->ExecuteIn(PostgreSqlSampleServer::Database,
                    "CREATE TABLE sales.big (id integer PRIMARY KEY, name text NOT NULL, \"Amount\" numeric(12,2), "
                    "placed date); INSERT INTO sales.big SELECT n, 'name ' || n, n * 0.25, DATE '2024-01-01' + "
                    "(n % 365) FROM generate_series(1, " + std::to_string(Rows) + ") AS n; ANALYZE sales.big; "
                    "GRANT SELECT ON sales.big TO " + PostgreSqlSampleServer::Role);
  ConnectionProfile profile;
  profile.Host = server->Host();
  profile.Port = server->Port();
  profile.UserName = PostgreSqlSampleServer::Role;
  profile.Database = PostgreSqlSampleServer::Database;
  profile.Password = Toolkit::TextHelpers::ToBase64Text(PostgreSqlSampleServer::Password);
  const std::string token = BenchBridge::Shared().Connect(BridgeCommand::BuildPostgreSqlConnectCommand(
      std::string(BridgeProtocol::PostgreSqlConnectionType), std::string(BridgeProtocol::ConnectMethod), profile));
  return std::unique_ptr<PostgreSqlPageRoad>(new PostgreSqlPageRoad(std::move(server), token));
}

// The row parameters go from database to table to schema. The connection is opened from server_,
// not from the parameter, which has been moved from by then.
PostgreSqlPageRoad::PostgreSqlPageRoad(std::unique_ptr<PostgreSqlSampleServer> server, std::string connectionToken)
    : PageRoad(std::string(PostgreSqlProtocol::Types::Tables), {PostgreSqlSampleServer::Database, "big", "sales"},
               std::move(connectionToken)),
      server_(std::move(server)) {
  // The keyword values are kept alive until the connect returns.
  const std::string host = server_->Host(), port = std::to_string(server_->Port()), user = server_->User();
  // The two arrays are matched by position and each ends with a null pointer; a new keyword needs
  // its value at the same index.
  const char* keywords[] = {"host", "port", "user", "dbname", nullptr};
  const char* values[] = {host.c_str(), port.c_str(), user.c_str(), PostgreSqlSampleServer::Database, nullptr};
  // The final 0 makes libpq take dbname as a plain name and not expand it as a connection string.
  direct_ = PQconnectdbParams(keywords, values, 0);
  // A failed connect still returns a handle that must be finished. Its message is copied first,
  // and the cleanup happens here because the destructor does not run when the constructor throws.
  if (PQstatus(direct_) != CONNECTION_OK) {
    const std::string message = PQerrorMessage(direct_);
    PQfinish(direct_);
    throw std::runtime_error("libpq: " + message);
  }
}

// Closes the connection while server_ still exists, since members are destroyed after this body.
PostgreSqlPageRoad::~PostgreSqlPageRoad() { PQfinish(direct_); }

PageRows PostgreSqlPageRoad::DirectPage(int page) {
  const std::string sql = "SELECT id, name, \"Amount\", placed FROM sales.big ORDER BY id" + LimitOffset(page);
  // PQclear runs on each way out, including the throw below. A null result is covered as well,
  // because PQresultStatus reports it as a fatal error.
  std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(direct_, sql.c_str()), &PQclear);
  if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
    throw std::runtime_error("libpq: " + std::string(PQresultErrorMessage(result.get())));
  PageRows rows;
  rows.reserve(PQntuples(result.get()));
  for (int r = 0; r < PQntuples(result.get()); ++r) {
    auto& row = rows.emplace_back();
    // PQgetvalue gives an empty string of length 0 for NULL, so NULL and an empty text look alike
    // in the rows.
    for (int c = 0; c < PQnfields(result.get()); ++c)
      row.emplace_back(PQgetvalue(result.get(), r, c), PQgetlength(result.get(), r, c));
  }
  return rows;
}

}  // namespace QuarnBench
