// The test bridge's PostgreSQL side on libpq: the connect of a saved
// PostgreSQL connection, the query of every node of the PostgreSQL tree
// (under the bridge types and methods of the app's own catalogue, so the two
// cannot drift apart), the nodes' scripts and the query studio's
// statements. Each answer is a table for the dispatcher, which caches it
// under the answer's Id and pages, filters and sorts it in memory.
//
// Never logs a parameter: the encrypted password travels with the login
// token that is its key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/postgresql/PostgreSqlSessions.h"
#include "platform/Value.h"

namespace Platform {
class BridgeOperationRegistry;
class DataTable;
class Object;
}  // namespace Platform
namespace QuarnLib {
struct CommandRow;
}

namespace QuarnTest {

class LoginTokens;

class PostgreSqlBackend {
 public:
  static constexpr const char* PasswordUnreadableText = "The database password could not be decrypted";
  static constexpr const char* UnknownScriptText = "This object has no script";
  static constexpr const char* ObjectGoneText = "The object is not there any more";
  static constexpr const char* NoRelationText = "The table is not there any more";

  // Connects check their login token against `tokens`.
  explicit PostgreSqlBackend(std::shared_ptr<LoginTokens> tokens);

  // Registers every operation; `this` must outlive the registry's use.
  void Register(Platform::BridgeOperationRegistry& operations);

 private:
  using Arguments = std::vector<Platform::Value>;

  std::string Connect(const Arguments& a);
  std::shared_ptr<Platform::DataTable> NodeQuery(const QuarnLib::CommandRow& row, const Arguments& a);
  std::shared_ptr<Platform::DataTable> TableRows(const Arguments& a);
  std::shared_ptr<Platform::DataTable> NodeScript(const Arguments& a);
  std::shared_ptr<Platform::Object> Run(const Arguments& a);

  std::shared_ptr<LoginTokens> tokens_;
  PostgreSqlSessions sessions_;
};

}  // namespace QuarnTest
