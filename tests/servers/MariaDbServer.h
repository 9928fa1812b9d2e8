// A throwaway MariaDB server for one test suite: system tables bootstrapped
// into a fresh folder with the server package's own scripts, the server
// started on a free loopback port (its socket in the same folder), the user
// `root` without a password and an empty utf8mb4 database `quarn`. Stopped,
// and the folder removed, when the object goes. A missing server program
// fails with the Debian package that brings it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>

#include "servers/QueryRows.h"
#include "servers/ServerAccount.h"
#include "servers/ServerFolder.h"

namespace QuarnTest {

class MariaDbServer {
 public:
  MariaDbServer();
  ~MariaDbServer();
  MariaDbServer(const MariaDbServer&) = delete;
  MariaDbServer& operator=(const MariaDbServer&) = delete;

  std::string Host() const { return "127.0.0.1"; }
  int Port() const { return port_; }
  std::string User() const { return "root"; }
  std::string Database() const { return "quarn"; }
  std::string SocketPath() const { return folder_ / "mariadb.sock"; }

  // Runs one SQL statement through libmariadb (utf8mb4); the number of rows
  // it changed. std::runtime_error with the server's message when it fails.
  int64_t Execute(const std::string& sql) const;
  QueryRows Query(const std::string& sql) const;

 private:
  struct Client;
  void Bootstrap(const std::string& server);
  bool TryStart(const std::string& server);
  void Stop();

  ServerAccount account_;
  ServerFolder folder_;
  int port_ = 0;
  pid_t process_ = 0;
  std::unique_ptr<Client> client_;
};

}  // namespace QuarnTest
