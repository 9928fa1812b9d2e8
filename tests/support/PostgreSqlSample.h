// The PostgreSQL road's fixtures: a throwaway server holding the sample
// database (tests/fixtures/postgresql/sample.sql) with a login role that must
// give its password, and a bridge peer's operations (the dispatcher's own,
// one bridge account and the PostgreSQL backend) for the in-process
// dispatcher and the HTTP test bridge alike.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/lib/LoginTokens.h"
#include "bridge/postgresql/PostgreSqlBackend.h"
#include "platform/BridgeOperationRegistry.h"
#include "servers/PostgreSqlServer.h"

namespace QuarnLib {
struct CommandRow;
}

namespace QuarnTest {

// The catalogue's command row of a PostgreSQL node (std::logic_error for none).
const QuarnLib::CommandRow& PostgreSqlCommandOf(std::string_view node);

class PostgreSqlSampleServer : public PostgreSqlServer {
 public:
  static constexpr const char* Database = "shop";
  static constexpr const char* Role = "quarn_reader";
  static constexpr const char* Password = "r3ader pässwörd";

  PostgreSqlSampleServer();
  // The sample database's SQL text.
  static std::string SampleSql();
};

class PostgreSqlPeer {
 public:
  static constexpr const char* BridgeUser = "tester";
  static constexpr const char* BridgePassword = "bridge-pass";

  PostgreSqlPeer();
  Platform::BridgeOperationRegistry& Operations() { return operations_; }

 private:
  std::shared_ptr<LoginTokens> tokens_;
  PostgreSqlBackend backend_;
  Platform::BridgeOperationRegistry operations_;
};

}  // namespace QuarnTest
