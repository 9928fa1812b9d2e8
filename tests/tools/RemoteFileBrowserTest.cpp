// The remote file browser against a loopback test bridge serving a folder
// of the test's own making: the first level asks for [start path, proposed
// name], a deeper one for [the chosen folder row's path, proposed name];
// a file reaches the caller's completion; a path outside the folder is
// refused by the bridge and shows its message; download saves the
// selected file's exact bytes where the user picks in the local browser.
#include <gtest/gtest.h>

#include <filesystem>

#include "bridge/lib/AccountLogin.h"
#include "bridge/lib/FolderListing.h"
#include "bridge/lib/TestBridge.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/RequestExecutor.h"
#include "records/FileNode.h"
#include "model/store/BridgeProfile.h"
#include "platform/BridgeOperationRegistry.h"
#include "shell/screens/BaseScreenController.h"
#include "FrontFileBrowser.h"
#include "support/FormsDriverTest.h"
#include "support/TempFolder.h"
#include "platform/NavigationController.h"
#include "platform/Sandbox.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/PopupScreenController.h"
#include "tools/ToolTexts.h"
#include "tools/files/FileBrowserOpeners.h"
#include "tools/files/FileBrowserScreenController.h"
#include "tools/files/RemoteFileBrowserScreenController.h"

using namespace QuarnLib;
namespace fs = std::filesystem;

namespace {

// Runs the browser against a real bridge in the same process. The listing and the login share one
// token store: SetUp issues the token from the store that the listing was built with.
class RemoteFileBrowserTest : public QuarnTest::FormsDeviceTest {
 protected:
  // The operations are registered before the bridge is built over them. Endpoint, token and
  // timeout are set last, after ResetForTest and LaunchApp, so that neither step can undo them.
  void SetUp() override {
    fs::create_directories(served_ / "reports/2026");
    served_.Write("reports/2026/q1.mdb", "db");
    served_.Write("top.mdb", "db");
    served_.Write("reports/2026/rows.bin", Binary);
    listing_ = std::make_unique<QuarnTest::FolderListing>(served_.Path(), tokens_);
    BridgeDispatcher::RegisterOperations(operations_);
    listing_->Register(operations_);
    bridge_ = std::make_unique<QuarnTest::TestBridge>(operations_);
    FormsDeviceTest::SetUp();
    RequestExecutor::ResetForTest();
    LaunchApp(Device());
    RequestExecutor::ConfigureEndpoints(bridge_->Profile());
    RequestExecutor::LoginToken = tokens_->Issue();
    RequestExecutor::TimeoutSeconds = 10;
  }
  // The bridge goes last, so it still exists while the base class and the executor shut down.
  void TearDown() override {
    FormsDeviceTest::TearDown();
    RequestExecutor::ResetForTest();
    bridge_.reset();
  }
  // Without a start path the first request carries an empty string. The completion dereferences
  // FullPath, so a chosen file must have one.
  void Open(std::optional<std::string> start) {
    auto root = TopScreen();
    Driver().Run([&] {
      FileBrowserOpeners::OpenRemoteFileBrowser(*root, 1, "Access database", std::move(start),
                                                [this](const std::shared_ptr<FileNode>& file) {
                                                  chosen_.push_back(*file->FullPath);
                                                },
                                                "Server files");
    });
  }
  // Finds the local browser as well as a remote level, so tests compare the returned pointers to
  // tell which one is in front.
  std::shared_ptr<FileBrowserScreenController> Front() { return QuarnTest::FrontFileBrowser(TopScreen()); }
  // A failed ASSERT here leaves only Run; the calling test goes on.
  void Run(int32_t code) {
    auto level = Front();
    ASSERT_TRUE(level) << Render();
    Driver().Run([&] { level->Data->RunCommandHandler(code, nullptr); });
  }
  // Bytes no text reading would keep: a NUL, a lone 0xFF, CR LF.
  static inline const std::string Binary = std::string("a\0b\xff\r\nz", 7);
  // Finds a row by its exact title or by the name followed by " (": "reports" matches "reports
  // (3)" but not "reports2". The first match wins. A missing row fails the test without stopping
  // it, and the empty id goes on to the caller's Tap.
  std::string Row(const std::string& name) {
    const auto scene = Scene();
    for (const auto& item : scene.Front().Items)
      if (item.Title == name || item.Title.rfind(name + " (", 0) == 0) return item.Id;
    ADD_FAILURE() << "no row " << name << "\n" << scene.Render();
    return "";
  }

  // Members are destroyed in reverse order, so the served folder outlives the listing and the
  // bridge that read from it.
  QuarnTest::TempFolder served_;
  std::shared_ptr<QuarnTest::LoginTokens> tokens_ = std::make_shared<QuarnTest::LoginTokens>();
  Platform::BridgeOperationRegistry operations_;
  std::unique_ptr<QuarnTest::FolderListing> listing_;
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
  // Full paths in the order the completion got them; empty means it was never called.
  std::vector<std::string> chosen_;
};

TEST_P(RemoteFileBrowserTest, LevelsAskForTheirFolderAndAFileReachesTheCaller) {
  Open(std::nullopt);
  ASSERT_EQ(FrontTitle(), "Server files") << Render();
  // The "d" prefix opens a folder or chooses a file; a tap on the bare row id only selects it.
  ASSERT_TRUE(Tap("d" + Row("reports")).Ok) << Render();
  EXPECT_EQ(FrontTitle(), "reports");
  ASSERT_TRUE(Tap("d" + Row("2026")).Ok) << Render();
  ASSERT_TRUE(Tap("d" + Row("q1.mdb")).Ok) << Render();
  const std::string root = served_.Path();
  // Three levels give exactly three requests; choosing q1.mdb adds none. The proposed name goes
  // along unchanged at each level.
  EXPECT_EQ(listing_->Requests(), (std::vector<std::vector<std::string>>{{"", "Access database"},
                                                                          {root + "/reports", "Access database"},
                                                                          {root + "/reports/2026", "Access database"}}));
  EXPECT_EQ(chosen_, (std::vector<std::string>{root + "/reports/2026/q1.mdb"}));
}

TEST_P(RemoteFileBrowserTest, APathOutsideTheServedFolderIsRefused) {
  // This path begins with the served folder's own path yet leads to its parent, so comparing
  // prefixes alone would accept it.
  Open(served_.Path() + "/..");
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_NE(Scene().Alert->Message.find("outside"), std::string::npos) << Scene().Alert->Message;
  Alert("0");
  EXPECT_TRUE(Scene().Front().Items.empty()) << Render();
}

TEST_P(RemoteFileBrowserTest, DownloadSavesTheSelectedFilesBytesWhereTheUserPicks) {
  Open(std::nullopt);
  ASSERT_TRUE(Tap("d" + Row("reports")).Ok) << Render();
  ASSERT_TRUE(Tap("d" + Row("2026")).Ok) << Render();
  // Kept to check that the download puts another browser in front and later returns to this same
  // screen object.
  auto level = Front();
  ASSERT_TRUE(Tap(Row("rows.bin")).Ok) << Render();
  Run(ActionCode::Download);
  // The local browser in save mode, the remote name proposed.
  auto save = Front();
  ASSERT_TRUE(save) << Render();
  ASSERT_NE(save, level);
  EXPECT_EQ(save->Mode, FileBrowserMode::Save);
  EXPECT_EQ(save->FileName(), "rows.bin");
  ASSERT_TRUE(TapTitle("Save").Ok) << Render();
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, ToolTexts::FileSaved("rows.bin", "Documents"));
  Alert("0");
  // The string comparison covers all seven bytes; a copy cut at the NUL would hold just "a" and
  // fail.
  EXPECT_EQ(QuarnTest::ReadFileBytes(Platform::Sandbox::Documents() + "/rows.bin"), Binary);
  // Back on the remote level the download started from.
  EXPECT_EQ(Front(), level) << Render();
  // Selecting and downloading a file does not count as choosing it.
  EXPECT_TRUE(chosen_.empty());
}

TEST_P(RemoteFileBrowserTest, ARemoteNameThatIsNoSafeFileNameIsRefusedAtSave) {
  // The server's name is only proposed: the file-name rule still decides.
  served_.Write("line\nbreak.txt", "x");
  // The file was added after the bridge started but before this first listing, so the top level
  // shows it.
  Open(std::nullopt);
  // The listing shows the line break as " / ".
  ASSERT_TRUE(Tap(Row("line / break.txt")).Ok) << Render();
  Run(ActionCode::Download);
  ASSERT_TRUE(TapTitle("Save").Ok) << Render();
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, ToolTexts::BadFileNameText());
  Alert("0");
  // Searches the whole sandbox, not just Documents, so a file saved elsewhere or with the line
  // break replaced is found too.
  for (const auto& entry : fs::recursive_directory_iterator(Platform::Sandbox::Root()))
    EXPECT_EQ(entry.path().string().find("break"), std::string::npos) << entry.path();
}

TEST_P(RemoteFileBrowserTest, DownloadWantsASelectedFile) {
  Open(std::nullopt);
  struct Case {
    const char* Name;
    std::string Select;  // empty: nothing selected
    std::string Message;
  };
  // An empty Message means that some alert must appear, whatever its text. The unselected case has
  // to come first, because both cases share one open level and a selection would carry over.
  const Case cases[] = {
      {"nothing selected", "", ""},
      {"a folder", "reports", ToolTexts::ChooseFileText()},
  };
  auto level = Front();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (!c.Select.empty()) {
      ASSERT_TRUE(Tap(Row(c.Select)).Ok) << Render();
    }
    Run(ActionCode::Download);
    ASSERT_TRUE(Scene().Alert) << Render();
    if (!c.Message.empty()) {
      EXPECT_EQ(Scene().Alert->Message, c.Message);
    }
    Alert("0");
    EXPECT_EQ(Front(), level) << Render();
  }
}

TEST(FolderListingRead, ReadsOnlyFilesBelowItsRoot) {
  QuarnTest::TempFolder served;
  fs::create_directories(served / "inner");
  served.Write("inner/a.txt", "abc");
  // Read is called directly, without a bridge or a login, so no token store is needed.
  QuarnTest::FolderListing listing(served.Path(), nullptr);
  // Read returns Base64 text: the three bytes of "abc" become the four characters "YWJj".
  EXPECT_EQ(listing.Read(served.Path() + "/inner/a.txt"), "YWJj");
  // The refused paths are the root's parent, a folder inside the root, a path that enters "inner"
  // and then climbs out past the root, and an absolute path elsewhere.
  for (const std::string& path : {served.Path() + "/..", served.Path() + "/inner", served.Path() + "/inner/../../x",
                                 std::string("/etc/passwd")}) {
    SCOPED_TRACE(path);
    EXPECT_THROW(listing.Read(path), Platform::ArgumentError);
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, RemoteFileBrowserTest, ::testing::Values("phone", "pad"));

}  // namespace
