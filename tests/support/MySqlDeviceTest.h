// The app on a phone and on a pad behind a loopback test bridge whose
// MySQL side talks to a real MariaDB server holding the sample (one server
// per test suite unless a test stops it; a server that did not start fails
// every test with the reason). The bridge's login takes one account.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/lib/LoginTokens.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/mysql/MySqlBackend.h"
#include "platform/BridgeOperationRegistry.h"
#include "servers/MariaDbServer.h"
#include "support/FormsDriverTest.h"

namespace QuarnTest {

class MySqlDeviceTest : public FormsDeviceTest {
 protected:
  static constexpr const char* BridgeUser = "ada";
  static constexpr const char* BridgePassword = "bridge pass";

  static void SetUpTestSuite() { StartServer(); }
  static void TearDownTestSuite() { StopServer(); }
  // A fresh server holding the sample (none, with the reason kept, when it
  // does not start); stopping it is what a server going away looks like.
  static void StartServer();
  static void StopServer() { server_.reset(); }
  static bool HasServer() { return server_ != nullptr; }
  // The bridge, then the app launched with the database catalogues.
  void SetUp() override;
  void TearDown() override;

  // Further peers behind the same bridge (another kind's scripted side),
  // registered before it starts; they accept the logins it hands out.
  virtual void RegisterPeers(Platform::BridgeOperationRegistry&, const std::shared_ptr<LoginTokens>&) {}

  static MariaDbServer& Server() { return *server_; }
  const TestBridge& Bridge() const { return *bridge_; }
  TestBridge& Bridge() { return *bridge_; }

  // Logs into the bridge and chooses the MySQL kind.
  void LogIn();
  // Adds a connection to the sample's database through the MySQL form.
  void AddConnection(const std::string& name, const std::string& password);
  // The titles of the front screen's rows: grid cells' first column, or
  // tiles and menu entries.
  std::vector<std::string> Listed();
  // Opens the row titled `title` with its open button.
  void Open(const std::string& title);
  static bool Has(const std::vector<std::string>& titles, const std::string& title);

 private:
  static inline std::unique_ptr<MariaDbServer> server_;
  static inline std::string startError_;
  Platform::BridgeOperationRegistry operations_;
  std::shared_ptr<LoginTokens> tokens_ = std::make_shared<LoginTokens>();
  MySqlBackend backend_{tokens_};
  std::unique_ptr<TestBridge> bridge_;
};

}  // namespace QuarnTest
