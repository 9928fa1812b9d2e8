// The loopback test bridge the table-data benchmark talks to: the bridge's
// login and its PostgreSQL and MySQL backends on one registry, the app's
// request executor pointed at it and logged in. One per process.
#pragma once

#include <memory>
#include <string>

#include "bridge/lib/LoginTokens.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/mysql/MySqlBackend.h"
#include "bridge/postgresql/PostgreSqlBackend.h"
#include "platform/BridgeOperationRegistry.h"

namespace QuarnLib {
struct ConnectionProfile;
class BridgeCommand;
}  // namespace QuarnLib

namespace QuarnBench {

class BenchBridge {
 public:
  static BenchBridge& Shared();

  // Runs a connect command synchronously; the connection token it answers
  // (std::runtime_error with the bridge's message when refused).
  std::string Connect(const std::shared_ptr<QuarnLib::BridgeCommand>& command);

 private:
  BenchBridge();

  Platform::BridgeOperationRegistry operations_;
  std::shared_ptr<QuarnTest::LoginTokens> tokens_ = std::make_shared<QuarnTest::LoginTokens>();
  QuarnTest::PostgreSqlBackend postgreSql_{tokens_};
  QuarnTest::MySqlBackend mySql_{tokens_};
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
};

}  // namespace QuarnBench
