// A new Access connection starts from a database file picked on the
// bridge's machine, on a phone and on a pad: add clears the connection
// token and opens the remote file browser, whose listing the bridge
// receives with the login token, the start folder and the Access filter;
// the picked file closes the browser and opens the form on a profile named
// after it (its full path as host, the default user), which the save
// inserts. Leaving the browser opens nothing and the token stays cleared.
#include <gtest/gtest.h>

#include <mutex>

#include "bridge/lib/AccountLogin.h"
#include "bridge/lib/FolderListing.h"
#include "bridge/lib/TestBridge.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "model/store/ConnectionProfile.h"
#include "model/store/LocalStore.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/ValueConvert.h"
#include "platform/data/DataTable.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/KindTable.h"
#include "shell/screens/GridScreenController.h"
#include "support/FormsDriverTest.h"
#include "support/TempFolder.h"
#include "tools/files/RemoteFileBrowserScreenController.h"

using namespace QuarnLib;

namespace {

constexpr const char* User = "ada";
constexpr const char* Password = "bridge pass";

class AccessFilePickTest : public QuarnTest::FormsDeviceTest {
 protected:
  void SetUp() override {
    served_.WriteFile("Sales.accdb", "x");
    BridgeDispatcher::RegisterOperations(operations_);
    QuarnTest::AccountLogin::Register(operations_, User, Password);
    // The listing, recording every parameter it receives (the token too).
    using QuarnTest::FolderListing;
    operations_.RegisterObject(FolderListing::TypeName, FolderListing::MethodName, 3,
                               [this](const std::vector<Platform::Value>& a) -> std::shared_ptr<Platform::Object> {
                                 std::vector<std::string> texts;
                                 for (const auto& value : a)
                                   texts.push_back(value.is_null() ? "" : Platform::ToText(value));
                                 std::lock_guard lock(mutex_);
                                 listings_.push_back(texts);
                                 return listing_.List(texts[1]);
                               });
    bridge_ = std::make_unique<QuarnTest::TestBridge>(operations_);
    FormsDeviceTest::SetUp();
    RequestExecutor::ResetForTest();
    LaunchApp(Device());
    LogInAndChoose(*bridge_, User, Password, "d5");
    ASSERT_EQ(FrontTitle(), "Access") << Render();
    RequestExecutor::ConnectionToken = "earlier-connection";
  }
  void TearDown() override {
    FormsDeviceTest::TearDown();
    RequestExecutor::ResetForTest();
    bridge_.reset();
  }
  std::vector<std::vector<std::string>> Listings() {
    std::lock_guard lock(mutex_);
    return listings_;
  }
  // The row of the browser in front with that title.
  std::string Row(const std::string& title) {
    const auto scene = Scene();
    for (const auto& item : scene.Front().Items)
      if (item.Title == title) return item.Id;
    ADD_FAILURE() << "no row " << title << "\n" << scene.Render();
    return "";
  }
  std::vector<std::shared_ptr<ConnectionProfile>> Stored() {
    return LocalStore::GetConnections(KindTable::Access.Kind);
  }

  QuarnTest::TempFolder served_;
  // Its own listing operation records the tokens and lists without a check.
  QuarnTest::FolderListing listing_{served_.Path(), nullptr};
  Platform::BridgeOperationRegistry operations_;
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
  std::mutex mutex_;
  std::vector<std::vector<std::string>> listings_;
};

TEST_P(AccessFilePickTest, APickedFileOpensTheFormOnItsProfileAndTheSaveInsertsIt) {
  const auto list = TopScreen();
  ASSERT_TRUE(Tap("t1").Ok) << Render();
  EXPECT_FALSE(RequestExecutor::ConnectionToken);
  EXPECT_TRUE(Front<RemoteFileBrowserScreenController>()) << Render();
  EXPECT_EQ(FrontTitle(), "Choose an Access Database");
  const std::vector<std::string> listing = {RequestExecutor::LoginToken.value_or(""), "",
                                            std::string(BridgeProtocol::AccessFileFilter)};
  EXPECT_EQ(Listings(), std::vector<std::vector<std::string>>{listing});

  const std::string path = served_.Path() + "/Sales.accdb";
  ASSERT_TRUE(Tap("d" + Row("Sales.accdb")).Ok) << Render();
  // The browser is gone; the form shows the file's profile.
  EXPECT_FALSE(Front<RemoteFileBrowserScreenController>()) << Render();
  EXPECT_EQ(FrontTitle(), "New Access") << Render();
  EXPECT_EQ(FormRow("Name").Value, "Sales.accdb");
  EXPECT_EQ(FormRow("Database").Value, path);
  EXPECT_EQ(FormRow("User").Value, "Admin");
  EXPECT_EQ(FormRow("Password").Value, "");
  EXPECT_EQ(FormRow("Database Password").Value, "");
  EXPECT_EQ(list->ActionCode, ActionCode::Add);

  ASSERT_TRUE(TapTitle("Save").Ok) << Render();
  ASSERT_FALSE(Scene().Alert) << Render();
  const auto stored = Stored();
  ASSERT_EQ(stored.size(), 1u);
  const auto& saved = *stored.front();
  EXPECT_EQ(saved.Kind, KindTable::Access.Kind);
  EXPECT_EQ(saved.Name, "Sales.accdb");
  EXPECT_EQ(saved.Host, path);
  EXPECT_EQ(saved.UserName, "Admin");
  EXPECT_EQ(saved.Port, 0);
  EXPECT_EQ(FrontTitle(), "Access") << Render();
}

TEST_P(AccessFilePickTest, LeavingTheBrowserOpensNothingAndTheTokenStaysCleared) {
  ASSERT_TRUE(Tap("t1").Ok) << Render();
  ASSERT_TRUE(Front<RemoteFileBrowserScreenController>()) << Render();
  ASSERT_TRUE((IsPad() ? Outside() : Back()).Ok) << Render();
  EXPECT_FALSE(Front<RemoteFileBrowserScreenController>()) << Render();
  EXPECT_EQ(FrontTitle(), "Access") << Render();
  EXPECT_FALSE(RequestExecutor::ConnectionToken);
  EXPECT_TRUE(Stored().empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, AccessFilePickTest, ::testing::Values("phone", "pad"));

}  // namespace
