#include "support/MySqlDeviceTest.h"

#include "bridge/lib/AccountLogin.h"
#include "databases/DatabaseCatalogs.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/RequestExecutor.h"
#include "shell/app/AppUtil.h"
#include "shell/nodes/NodeFactory.h"
#include "support/MySqlSample.h"

namespace QuarnTest {

void MySqlDeviceTest::StartServer() {
  try {
    server_ = std::make_unique<MariaDbServer>();
    MySqlSample::Load(*server_);
  } catch (const std::exception& error) {
    server_.reset();
    startError_ = error.what();
  }
}

void MySqlDeviceTest::SetUp() {
  ASSERT_TRUE(server_) << "The test server did not start: " << startError_;
  QuarnLib::BridgeDispatcher::RegisterOperations(operations_);
  AccountLogin::Register(operations_, BridgeUser, BridgePassword, tokens_);
  backend_.Register(operations_);
  bridge_ = std::make_unique<TestBridge>(operations_);
  FormsDeviceTest::SetUp();
  QuarnLib::RequestExecutor::ResetForTest();
  QuarnLib::RegisterDatabaseCatalogs();
  LaunchApp(Device());
}

void MySqlDeviceTest::TearDown() {
  FormsDeviceTest::TearDown();
  QuarnLib::AppUtil::SetCompactNavigation(false);
  QuarnLib::NodeCatalogs::Clear();
  QuarnLib::RequestExecutor::ResetForTest();
  bridge_.reset();
}

}  // namespace QuarnTest
