/*
 * Opens loopback libpq connections and hands them out under tokens. Open connects first and
 * registers the session after that, so a failed connect leaves no token behind; With then looks
 * the token up and runs the caller's work on the connection of the wanted database. Two locks
 * divide the work: mutex_ guards the token map, and each session's own mutex guards its
 * connections.
 */
#include "bridge/postgresql/PostgreSqlSessions.h"

#include <array>

#include "bridge/lib/LoginTokens.h"
#include "platform/Errors.h"

namespace QuarnTest {

namespace {

constexpr std::size_t ConnectionTokenBytes = 24;

bool IsLoopback(const std::string& host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;

Connection Connect(const PostgreSqlTarget& target, const std::string& database) {
  // Checked before libpq sees the host, so a refused one is never contacted.
  if (!IsLoopback(target.Host)) throw Platform::InvalidOperation(PostgreSqlSessions::NotLoopbackText);
  const std::string port = std::to_string(target.Port);
  const std::string timeout = std::to_string(PostgreSqlSessions::ConnectTimeoutSeconds);
  // Keywords and values pair up by index, and libpq stops at the null keyword, so both arrays must
  // change together.
  const std::array<const char*, 10> keywords = {"host",     "port",    "user",           "password",
                                                "dbname",   "connect_timeout", "options", "client_encoding",
                                                "application_name", nullptr};
  const std::array<const char*, 10> values = {target.Host.c_str(), port.c_str(), target.User.c_str(),
                                              target.Password.c_str(), database.c_str(), timeout.c_str(),
                                              "-c TimeZone=UTC -c extra_float_digits=1", "UTF8", "quarn_test_bridge", nullptr};
  // expand_dbname 0: the database name is a name, never connection text.
  Connection connection(PQconnectdbParams(keywords.data(), values.data(), 0), &PQfinish);
  // Null means only that memory ran out; a failed connect still gives an object, which PQfinish
  // must release.
  if (!connection) throw Platform::ExchangeFailure("libpq could not allocate a connection");
  // The message belongs to the connection, so LibpqText copies it before unwinding frees it.
  if (PQstatus(connection.get()) != CONNECTION_OK)
    throw Platform::ExchangeFailure(LibpqText(PQerrorMessage(connection.get())));
  return connection;
}

}  // namespace

std::string LibpqText(const char* message) {
  std::string text = message ? message : "";
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

struct PostgreSqlSessions::Session {
  PostgreSqlTarget Target;
  std::mutex Mutex;
  std::map<std::string, Connection> Connections;
};

PostgreSqlSessions::PostgreSqlSessions() = default;
PostgreSqlSessions::~PostgreSqlSessions() = default;

std::string PostgreSqlSessions::Open(const PostgreSqlTarget& target) {
  auto session = std::make_shared<Session>();
  session->Target = target;
  session->Connections.emplace(target.Database, Connect(target, target.Database));
  auto token = LoginTokens::RandomText(ConnectionTokenBytes);
  std::lock_guard lock(mutex_);
  sessions_.emplace(token, std::move(session));
  return token;
}

// The returned pointer shares ownership, so the session can be used after mutex_ is released and a
// slow connect holds up only its own session.
std::shared_ptr<PostgreSqlSessions::Session> PostgreSqlSessions::Find(const std::string& token) const {
  std::lock_guard lock(mutex_);
  auto found = sessions_.find(token);
  if (found == sessions_.end()) throw Platform::InvalidOperation(UnknownConnectionText);
  return found->second;
}

void PostgreSqlSessions::With(const std::string& token, const std::string& database, const Work& work) {
  auto session = Find(token);
  std::lock_guard lock(session->Mutex);
  const std::string& name = database.empty() ? session->Target.Database : database;
  auto found = session->Connections.find(name);
  // PQstatus asks nothing of the server; it shows a loss only after an earlier call ran into it.
  if (found != session->Connections.end() && PQstatus(found->second.get()) != CONNECTION_OK) {
    session->Connections.erase(found);
    found = session->Connections.end();
  }
  // If this connect throws, no entry is stored and the next call tries again.
  if (found == session->Connections.end()) found = session->Connections.emplace(name, Connect(session->Target, name)).first;
  // Runs under the session's lock, so work must not call With for the same token.
  work(*found->second);
}

}  // namespace QuarnTest
