// The PostgreSQL server stops in the middle of a walk through its tree, on a
// phone and on a pad: the next node shows the server's reason, and the app
// keeps working (back, and the next try says the same).
#include <gtest/gtest.h>

#include "bridge/lib/TestBridge.h"
#include "databases/DatabaseCatalogs.h"
#include "model/protocol/RequestExecutor.h"
#include "model/store/BridgeProfile.h"
#include "model/store/LocalStore.h"
#include "shell/nodes/NodeFactory.h"
#include "support/FormsDriverTest.h"
#include "support/PostgreSqlSample.h"
#include "toolkit/TextHelpers.h"

using namespace QuarnLib;
using QuarnTest::PostgreSqlSampleServer;

namespace {

// The fixture runs one tree walk per device against a throwaway server, with the test bridge
// answering for the app from inside the test process.
class PostgreSqlServerStopsTest : public QuarnTest::FormsDeviceTest {
 protected:
  // The server, then the bridge over the peer's operations, exist before the app launches. The
  // executor is reset and the catalogues registered before launch too, so the walk starts without
  // state from an earlier case.
  void SetUp() override {
    server_ = std::make_unique<PostgreSqlSampleServer>();
    bridge_ = std::make_unique<QuarnTest::TestBridge>(peer_.Operations());
    FormsDeviceTest::SetUp();
    RequestExecutor::ResetForTest();
    RegisterDatabaseCatalogs();
    LaunchApp(Device());
  }
  void TearDown() override {
    // The app is torn down first, while the bridge still exists. The catalogues and the executor
    // are static state shared by both device runs, so they are cleared here.
    FormsDeviceTest::TearDown();
    NodeCatalogs::Clear();
    RequestExecutor::ResetForTest();
    bridge_.reset();
  }

  // The server's reason for a failed node, as the alert shows it.
  void ExpectServerGoneAlert() {
    ASSERT_TRUE(Scene().Alert) << Render();
    const std::string message = Scene().Alert->Message;
    // Either wording passes: a connection that was already open reports that it was closed, while
    // a new attempt at the dead port is refused.
    EXPECT_TRUE(message.find("server closed the connection") != std::string::npos ||
                message.find("Connection refused") != std::string::npos)
        << message;
    ASSERT_TRUE(Alert("OK").Ok);
  }

  // Held by pointer so that the test can end the server in mid-walk.
  std::unique_ptr<PostgreSqlSampleServer> server_;
  QuarnTest::PostgreSqlPeer peer_;
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
};

TEST_P(PostgreSqlServerStopsTest, TheNextNodeShowsTheReasonAndTheAppKeepsWorking) {
  BridgeProfile profile = bridge_->Profile();
  profile.UserName = QuarnTest::PostgreSqlPeer::BridgeUser;
  // The profile goes straight into the store, past its form, so the password is put into Base64
  // text here.
  profile.Password = Toolkit::TextHelpers::ToBase64Text(QuarnTest::PostgreSqlPeer::BridgePassword);
  LocalStore::InsertBridgeProfile(profile);
  ASSERT_TRUE(Tap("t4").Ok);
  ASSERT_TRUE(Tap("d0").Ok) << Render();
  ASSERT_TRUE(Tap("d3").Ok) << Render();
  ASSERT_TRUE(Tap("t1").Ok);
  ASSERT_TRUE(Type("Sample", "f1").Ok);
  ASSERT_TRUE(Type("127.0.0.1", "f2").Ok);
  // The port starts as 5432, so it is cleared before typing; the Type without a field name goes on
  // in the field just cleared.
  ASSERT_TRUE(Clear("f3").Ok);
  ASSERT_TRUE(Type(std::to_string(server_->Port())).Ok);
  ASSERT_TRUE(Clear("f5").Ok);
  ASSERT_TRUE(Type(PostgreSqlSampleServer::Role).Ok);
  ASSERT_TRUE(Type(PostgreSqlSampleServer::Password, "f6").Ok);
  ASSERT_TRUE(Clear("f7").Ok);
  ASSERT_TRUE(Type(PostgreSqlSampleServer::Database).Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_TRUE(Tap("d0").Ok) << Render();
  ASSERT_FALSE(Scene().Alert) << Render();
  ASSERT_TRUE(Tap("d1").Ok) << Render();
  ASSERT_TRUE(Tap("d1").Ok) << Render();
  ASSERT_EQ(FrontTitle(), "Schemas") << Render();
  ASSERT_TRUE(Tap("d2").Ok) << Render();

  // Destroying the object stops the server. The screens up to here were filled while it ran; the
  // next tap is the first to miss it.
  server_.reset();
  ASSERT_TRUE(Tap("d3").Ok) << Render();
  ExpectServerGoneAlert();
  EXPECT_EQ(FrontTitle(), "Tables");
  ASSERT_TRUE(Back().Ok);
  ASSERT_TRUE(Back().Ok);
  EXPECT_EQ(FrontTitle(), "Schemas") << Render();
  // A second try from another screen must fail with the same kind of reason and leave that screen
  // in front.
  ASSERT_TRUE(Tap("t4").Ok) << Render();
  ExpectServerGoneAlert();
  EXPECT_EQ(FrontTitle(), "Schemas") << Render();
}

INSTANTIATE_TEST_SUITE_P(Devices, PostgreSqlServerStopsTest, ::testing::Values("phone", "pad"));

}  // namespace
