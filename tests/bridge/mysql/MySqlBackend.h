// The test bridge's MySQL side, on a real MariaDB server: the connect
// operation of the MySQL connection type and one query operation per node
// query of the MySQL tree, registered under the catalogue's bridge names so
// that the same handlers serve HTTP and the in-process dispatcher (which
// keeps each answer under its Id and pages it).
//
// Connect [host, port, user, database or "", encrypted password, login
// token]: the login token must be one the bridge's login handed out; the
// password is decrypted with it. The answer is a fresh connection token.
// Node queries [connection token, values in the node's map order...].
// Scripts [connection token, object, database, command text]: the object
// looked up exactly, then the server's SHOW CREATE text in one table, one
// row, one column named by the script prefix, the separator and the
// command text. Run [connection token, text, true or false text, database
// or ""]: the user's own SQL, by design; the true text runs exactly one
// statement and answers its affected count as the message, the false text
// answers every row set. The table designer's commands under the table
// type (MySqlTableDesigner). The parameters are never logged or shown.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Platform {
class BridgeOperationRegistry;
class DataTable;
class Object;
}  // namespace Platform

namespace QuarnTest {

class LoginTokens;
class MySqlSession;

class MySqlBackend {
 public:
  // Connects are checked against the tokens the bridge's login handed out.
  explicit MySqlBackend(std::shared_ptr<LoginTokens> tokens) : tokens_(std::move(tokens)) {}

  // `this` must outlive the registration.
  void Register(Platform::BridgeOperationRegistry& operations);

 private:
  std::string Connect(const std::string& host, int port, const std::string& user, const std::string& database,
                      const std::string& encryptedPassword, const std::string& loginToken);
  // The table designer's data types, create and alter.
  void RegisterDesigner(Platform::BridgeOperationRegistry& operations);
  std::shared_ptr<Platform::DataTable> Script(MySqlSession& session, const std::string& object,
                                              const std::string& database, const std::string& commandText);
  std::shared_ptr<Platform::Object> Run(MySqlSession& session, const std::string& text, bool nonQuery,
                                        const std::string& database);
  std::shared_ptr<MySqlSession> SessionOf(const std::string& connectionToken) const;
  // The table's rows, read from the two names the server gives for it.
  std::shared_ptr<Platform::DataTable> TableRows(MySqlSession& session, const std::string& table,
                                                 const std::string& database);

  std::shared_ptr<LoginTokens> tokens_;
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<MySqlSession>> sessions_;
};

}  // namespace QuarnTest
