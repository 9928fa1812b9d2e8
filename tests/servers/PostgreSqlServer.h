// A throwaway PostgreSQL server for one test suite: initdb in a fresh
// folder, started with pg_ctl on a free loopback port (its socket in the
// same folder), trust authentication for the superuser `quarn`. Stopped, and
// the folder removed, when the object goes. A missing server program fails
// with the Debian package that brings it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "servers/QueryRows.h"
#include "servers/ServerAccount.h"
#include "servers/ServerFolder.h"

namespace QuarnTest {

class PostgreSqlServer {
 public:
  PostgreSqlServer();
  ~PostgreSqlServer();
  PostgreSqlServer(const PostgreSqlServer&) = delete;
  PostgreSqlServer& operator=(const PostgreSqlServer&) = delete;

  std::string Host() const { return "127.0.0.1"; }
  int Port() const { return port_; }
  std::string User() const { return "quarn"; }
  std::string Database() const { return "postgres"; }
  // The folder of the server's socket (a libpq host that is a path).
  const std::string& SocketFolder() const { return folder_.Path(); }
  // The libpq connection text of the loopback port.
  std::string ConnectionText() const;

  // Runs SQL text through libpq; the number of rows it changed.
  // std::runtime_error with the server's message when it fails.
  int64_t Execute(const std::string& sql) const;
  QueryRows Query(const std::string& sql) const;
  // Runs SQL text (several statements may follow each other) in another
  // database of the server, on a connection of its own.
  void ExecuteIn(const std::string& database, const std::string& sql) const;
  // The same, answering the rows of a query.
  QueryRows QueryIn(const std::string& database, const std::string& sql) const;

  // Makes the server ask this role for its password on loopback connections
  // (the superuser stays trusted), from the next connection on.
  void RequirePasswordFor(const std::string& role) const;

 private:
  struct Client;
  void Stop();

  ServerAccount account_;
  ServerFolder folder_;
  std::string bin_;
  int port_ = 0;
  bool running_ = false;
  std::unique_ptr<Client> client_;
};

}  // namespace QuarnTest
