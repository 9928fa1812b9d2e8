// The database sessions of the test bridge's PostgreSQL side: what a connect
// opened, kept in memory under a random connection token (the credentials
// never leave this object), with one libpq connection per database, opened
// on demand with keyword arrays (never a connection text built from the
// client's values), a connect timeout and the session time zone UTC. Only
// loopback hosts are reached. Safe from any thread: one session's
// statements run one at a time.
#pragma once

#include <libpq-fe.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "bridge/lib/LoginTokens.h"

namespace QuarnTest {

struct PostgreSqlTarget {
  std::string Host;
  int Port = 5432;
  std::string User;
  std::string Database;
  std::string Password;
};

// A libpq message without its closing line break.
std::string LibpqText(const char* message);

class PostgreSqlSessions {
 public:
  static constexpr int ConnectTimeoutSeconds = 10;
  static constexpr const char* NotLoopbackText = "The test bridge reaches database servers on this machine only";
  static constexpr const char* UnknownConnectionText = LoginTokens::UnknownConnectionText;

  PostgreSqlSessions();
  ~PostgreSqlSessions();
  PostgreSqlSessions(const PostgreSqlSessions&) = delete;
  PostgreSqlSessions& operator=(const PostgreSqlSessions&) = delete;

  // Connects to the target's database (the server's refusal is the
  // exception's text) and answers a new connection token.
  std::string Open(const PostgreSqlTarget& target);

  // Runs `work` on the token's connection to `database` (the connect's
  // database when empty), opening it first when needed. A connection the
  // server dropped is opened anew on the next call.
  using Work = std::function<void(PGconn& connection)>;
  void With(const std::string& token, const std::string& database, const Work& work);

 private:
  struct Session;
  std::shared_ptr<Session> Find(const std::string& token) const;

  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<Session>> sessions_;
};

}  // namespace QuarnTest
