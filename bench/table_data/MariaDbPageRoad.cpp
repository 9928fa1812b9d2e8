/*
 * Start creates a MariaDB server, fills a table of Rows rows, obtains a bridge connection token
 * for it and hands both to the private constructor. The constructor passes the type, row
 * parameters and token to PageRoad for the bridge side and opens a second, direct client
 * connection. DirectPage reads over that connection, which stays open for the object's lifetime
 * and is closed before the server goes away.
 */
#include "MariaDbPageRoad.h"

#include <stdexcept>

#include "BenchBridge.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/MySqlProtocol.h"
#include "model/store/ConnectionProfile.h"
#include "support/MySqlSample.h"
#include "toolkit/TextHelpers.h"

using namespace QuarnLib;
using QuarnTest::MySqlSample;

namespace QuarnBench {

namespace {
constexpr const char* Table = "big";

// mysql_error returns text held by the handle, so it is copied into the exception while the handle
// is still open.
std::runtime_error Failure(MYSQL* connection) {
  return std::runtime_error("MariaDB: " + std::string(mysql_error(connection)));
}
}  // namespace

std::unique_ptr<MariaDbPageRoad> MariaDbPageRoad::Start() {
  auto server = std::make_unique<QuarnTest::MariaDbServer>();
  MySqlSample::Load(*server);
  // The recursive query below adds one number per step, so the limit has to allow Rows steps. It
  // is a session setting and only helps an INSERT run in the same session.
  server->Execute("SET SESSION max_recursive_iterations = " + std::to_string(Rows));
  server->Execute(std::string("CREATE TABLE shop.") + Table +
                  " (id INT PRIMARY KEY, name VARCHAR(40) NOT NULL, amount DECIMAL(12,2), placed DATE)");
  // For n = 400 this gives 'name 400', 100.00 and 2024-02-05, since 400 % 365 = 35 days after 1
  // January.
  server->Execute(std::string("INSERT INTO shop.") + Table +
                  " WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < " +
                  std::to_string(Rows) + ") SELECT n, CONCAT('name ', n), n * 0.25, "
                  "DATE '2024-01-01' + INTERVAL (n % 365) DAY FROM s");
  ConnectionProfile profile;
  profile.Host = server->Host();
  profile.Port = server->Port();
  profile.UserName = MySqlSample::AdminUser;
  profile.Database = MySqlSample::Database;
  profile.Password = Toolkit::TextHelpers::ToBase64Text(MySqlSample::AdminPassword);
  const std::string token = BenchBridge::Shared().Connect(BridgeCommand::BuildMySqlConnectCommand(
      std::string(BridgeProtocol::MySqlConnectionType), std::string(BridgeProtocol::ConnectMethod), profile));
  // The constructor is private, so make_unique cannot be used here.
  return std::unique_ptr<MariaDbPageRoad>(new MariaDbPageRoad(std::move(server), token));
}

MariaDbPageRoad::MariaDbPageRoad(std::unique_ptr<QuarnTest::MariaDbServer> server, std::string connectionToken)
    : PageRoad(std::string(MySqlProtocol::Types::Table), {Table, MySqlSample::Database}, std::move(connectionToken)),
      server_(std::move(server)),
      direct_(mysql_init(nullptr)) {
  // The character set option only affects a later connect, so it is set first.
  mysql_options(direct_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
  if (!mysql_real_connect(direct_, server_->Host().c_str(), server_->User().c_str(), "", MySqlSample::Database,
                          server_->Port(), nullptr, 0)) {
    // The message is taken before mysql_close frees the handle. The close is needed here because
    // the destructor does not run when a constructor throws.
    const auto failure = Failure(direct_);
    mysql_close(direct_);
    throw failure;
  }
}

// The body runs before members are destroyed, so the connection closes while server_ still exists.
MariaDbPageRoad::~MariaDbPageRoad() { mysql_close(direct_); }

PageRows MariaDbPageRoad::DirectPage(int page) {
  const std::string sql = std::string("SELECT id, name, amount, placed FROM ") + Table + " ORDER BY id" +
                          LimitOffset(page);
  if (mysql_real_query(direct_, sql.data(), sql.size()) != 0) throw Failure(direct_);
  // The whole result is fetched to the client, which makes mysql_num_rows valid for the reserve
  // below. For a SELECT, a null result means an error.
  std::unique_ptr<MYSQL_RES, decltype(&mysql_free_result)> result(mysql_store_result(direct_), &mysql_free_result);
  if (!result) throw Failure(direct_);
  const unsigned columns = mysql_num_fields(result.get());
  PageRows rows;
  rows.reserve(mysql_num_rows(result.get()));
  while (MYSQL_ROW values = mysql_fetch_row(result.get())) {
    // The lengths belong to the row just fetched and must be read again for each row.
    const unsigned long* lengths = mysql_fetch_lengths(result.get());
    auto& row = rows.emplace_back();
    // A NULL column becomes an empty text; other values are copied by length, not up to a zero
    // byte.
    for (unsigned c = 0; c < columns; ++c) row.emplace_back(values[c] ? values[c] : "", values[c] ? lengths[c] : 0);
  }
  return rows;
}

}  // namespace QuarnBench
