// The test bridge's MySQL side, on a real MariaDB server: the connect
// operation of the MySQL connection type and one query operation per node
// query of the MySQL tree, registered under the catalogue's bridge names so
// that the same handlers serve HTTP and the in-process dispatcher (which
// keeps each answer under its Id and pages it).
//
// Connect [host, port, user, database or "", encrypted password, login
// token]: the login token must be one the bridge's login handed out; the
// password is decrypted with it. The answer is a fresh connection token.
// Node queries [connection token, values in the node's map order...]. The
// table designer's commands under the table type (MySqlTableDesigner). The
// parameters are never logged or shown.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Platform {
class BridgeOperationRegistry;
class DataTable;
}  // namespace Platform

namespace QuarnTest {

class LoginTokens;
class MySqlSession;

class MySqlBackend {
 public:
  // Connects are checked against the tokens the bridge's login handed out.
  explicit MySqlBackend(std::shared_ptr<const LoginTokens> tokens) : tokens_(std::move(tokens)) {}

  // `this` must outlive the registration.
  void Register(Platform::BridgeOperationRegistry& operations);

 private:
  std::string Connect(const std::string& host, int port, const std::string& user, const std::string& database,
                      const std::string& encryptedPassword, const std::string& loginToken);
  // The table designer's data types, create and alter.
  void RegisterDesigner(Platform::BridgeOperationRegistry& operations);
  std::shared_ptr<MySqlSession> SessionOf(const std::string& connectionToken) const;
  // The table's rows, read from the two names the server gives for it.
  std::shared_ptr<Platform::DataTable> TableRows(MySqlSession& session, const std::string& table,
                                                 const std::string& database);

  std::shared_ptr<const LoginTokens> tokens_;
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<MySqlSession>> sessions_;
};

}  // namespace QuarnTest
