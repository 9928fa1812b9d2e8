// Device profiles, the screen, the application's launch and reset, the
// bundle's texts, the sandbox and the file helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "UiTest.h"
#include "platform/ApplicationDelegate.h"
#include "platform/Bundle.h"
#include "platform/Device.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/OrientationChange.h"
#include "platform/Sandbox.h"
#include "platform/Screen.h"
#include "platform/TypeRegistry.h"
#include "platform/ViewController.h"
#include "platform/Window.h"
#include "support/TempFolder.h"

using namespace Platform;

namespace {

// Adds nothing to UiTest except a suite name. The tests below work on process-wide objects such as
// Application::Shared(), Bundle::Main() and TypeRegistry::App(), so each one sets up the profile,
// folders or names it depends on at its start.
class DeviceTest : public UiTests::UiTest {};

TEST_F(DeviceTest, ScreenBoundsFollowTheProfileAndTheInterfaceOrientation) {
  struct Case {
    DeviceProfile Profile;
    DeviceOrientation Turn;
    Size Expected;
  } cases[] = {
      {DeviceProfile::Phone(), DeviceOrientation::Portrait, {320, 568}},
      {DeviceProfile::Phone(), DeviceOrientation::LandscapeLeft, {568, 320}},
      {DeviceProfile::Phone(), DeviceOrientation::FaceUp, {320, 568}},
      {DeviceProfile::Pad(), DeviceOrientation::LandscapeRight, {1024, 768}},
      {DeviceProfile::Pad(), DeviceOrientation::PortraitUpsideDown, {768, 1024}},
      {DeviceProfile::PhoneNotch(), DeviceOrientation::Portrait, {375, 812}},
  };
  // SetProfile also puts the interface back to portrait. The third case depends on that: the
  // second case leaves the phone in landscape at 568 x 320, and FaceUp alone would keep that shape
  // instead of giving 320 x 568.
  for (const auto& c : cases) {
    Application::Shared().SetProfile(c.Profile);
    OrientationChange::Perform(c.Turn);
    EXPECT_EQ(Screen::Main().Bounds().Size, c.Expected) << c.Profile.Name;
  }
  // A face keeps the last shape.
  Application::Shared().SetProfile(DeviceProfile::Phone());
  OrientationChange::Perform(DeviceOrientation::LandscapeLeft);
  // From here the two orientations differ: the device reports the face it lies on, while the
  // interface stays in the landscape it had before. The screen bounds follow the interface.
  OrientationChange::Perform(DeviceOrientation::FaceDown);
  EXPECT_EQ(Screen::Main().Bounds().Size, (Size{568, 320}));
  EXPECT_EQ(Device::Current().Orientation(), DeviceOrientation::FaceDown);
  EXPECT_EQ(Application::Shared().InterfaceOrientation(), DeviceOrientation::LandscapeLeft);
}

TEST_F(DeviceTest, DeviceAnswersFromTheProfile) {
  Application::Shared().SetProfile(DeviceProfile::Pad());
  EXPECT_EQ(Device::Current().Idiom(), UserInterfaceIdiom::Pad);
  EXPECT_EQ(Device::Current().SystemVersion(), "16.0");
  // The check means "at least this version": 16.0 passes for 13 and fails for 17.
  EXPECT_TRUE(Device::Current().CheckSystemVersion(13));
  EXPECT_FALSE(Device::Current().CheckSystemVersion(17));
  EXPECT_EQ(Screen::Main().Scale(), 2);
  EXPECT_FALSE(DeviceProfile::Named("watch").has_value());
}

TEST_F(DeviceTest, SafeAreaTopFollowsTheStatusBarAndLandscapeAddsTheLeftInset) {
  Application::Shared().SetProfile(DeviceProfile::PhoneNotch());
  auto window = std::make_shared<Window>(Screen::Main().Bounds());
  EXPECT_EQ(window->SafeAreaInsets(), (EdgeInsets{44, 0, 0, 0}));
  // The same window object is asked again after both changes, so the insets are worked out from
  // the current state and not fixed at construction. The hidden status bar goes with a top inset
  // of 0, and landscape brings 44 on the left.
  Application::Shared().SetStatusBarHidden(true, false);
  OrientationChange::Perform(DeviceOrientation::LandscapeRight);
  EXPECT_EQ(window->SafeAreaInsets(), (EdgeInsets{0, 44, 0, 0}));
}

// Static because Launch creates the delegate through the registry, which leaves the test no chance
// to hand a log to the instance. Its contents outlive a single test, so a test has to clear it
// before launching.
struct LaunchLog {
  static inline std::vector<std::string> Calls;
};

class TestDelegate : public ApplicationDelegate {
 public:
  bool FinishedLaunching(Application&) override {
    LaunchLog::Calls.push_back("launched");
    // The window takes its size from the screen of the launched profile. With the Pad profile in
    // portrait this is 768 x 1024, which the test reads back through the key window.
    auto window = std::make_shared<Platform::Window>(Screen::Main().Bounds());
    SetWindow(window);
    window->SetRootViewController(std::make_shared<ViewController>());
    window->MakeKeyAndVisible();
    return true;
  }
  void WillTerminate(Application&) override { LaunchLog::Calls.push_back("terminate"); }
};

TEST_F(DeviceTest, LaunchCreatesTheDelegateByNameAndResetLeavesNothingBehind) {
  TypeRegistry::App().Clear();
  // The launch options name the delegate as text, and Launch finds this factory under that text.
  // The registration therefore has to come before the launch.
  TypeRegistry::App().Register<TestDelegate>("TestDelegate").WithFactory([] { return std::make_shared<TestDelegate>(); });
  QuarnTest::TempFolder data;
  LaunchLog::Calls.clear();
  Application::Launch(DeviceProfile::Pad(), LaunchOptions{"TestDelegate", data.Path()});
  EXPECT_EQ(LaunchLog::Calls, (std::vector<std::string>{"launched"}));
  ASSERT_NE(Application::Shared().KeyWindow(), nullptr);
  EXPECT_EQ(Application::Shared().KeyWindow()->Frame().Size, (Size{768, 1024}));
  EXPECT_EQ(Application::Shared().Windows().size(), 1u);
  // Launching creates the sandbox folders below the given data path. Nothing in the test makes
  // them beforehand, and the TempFolder starts out without them.
  EXPECT_TRUE(std::filesystem::is_directory(data / "Documents"));
  EXPECT_TRUE(std::filesystem::is_directory(data / "Library/Keys"));
  EXPECT_EQ(Sandbox::SpecialFolderPath(SpecialFolder::Documents), data / "Documents");
  Application::Shared().Terminate();
  // A second Terminate must not reach the delegate again: the log stays at two entries, "launched"
  // and one "terminate".
  Application::Shared().Terminate();
  EXPECT_EQ(LaunchLog::Calls.back(), "terminate");
  EXPECT_EQ(LaunchLog::Calls.size(), 2u);

  Application::Reset();
  EXPECT_EQ(Application::Shared().KeyWindow(), nullptr);
  EXPECT_TRUE(Application::Shared().Windows().empty());
  // An unregistered delegate name is reported by an exception. Launch does not carry on without a
  // delegate.
  EXPECT_THROW(Application::Launch(DeviceProfile::Phone(), LaunchOptions{"NoSuchDelegate", ""}), TypeNotFound);
  // The sandbox and the registry are process-wide, so what this test put there is removed before
  // the next test runs.
  Sandbox::Clear();
  TypeRegistry::App().Clear();
}

TEST_F(DeviceTest, LocalizeFallsBackToTheNeutralTableThenToTheKey) {
  QuarnTest::TempFolder resources;
  resources.WriteFile("texts/TextTable.json", R"({"Save": "Save", "Cancel": "Cancel"})");
  resources.WriteFile("texts/TextTable.de.json", R"({"Save": "Sichern"})");
  Bundle::Main().SetResourceDir(resources.Path());
  auto profile = DeviceProfile::Phone();
  // The language belongs to the profile, and this is a local copy. It takes effect with the
  // SetProfile call below.
  profile.Language = "de";
  Application::Shared().SetProfile(profile);
  // "Save" is in both tables and the German one wins. "Cancel" is missing from the German table
  // and comes from the neutral one. A key in neither table comes back unchanged.
  EXPECT_EQ(Bundle::Main().Localize("Save"), "Sichern");
  EXPECT_EQ(Bundle::Main().Localize("Cancel"), "Cancel");
  EXPECT_EQ(Bundle::Main().Localize("Missing key"), "Missing key");
  // Changing the folder must also drop the tables read from the old one, otherwise "Save" would
  // still give "Sichern".
  Bundle::Main().SetResourceDir(resources / "nothing");
  EXPECT_EQ(Bundle::Main().Localize("Save"), "Save");  // no table at all
  EXPECT_EQ(Bundle::Main().InfoText("AppKindText"), std::optional<std::string>("Quarn"));
  // A text set by code replaces the one the bundle already answers with. An unknown name gives an
  // empty optional here, whereas Localize echoes its key.
  Bundle::Main().SetInfoText("AppKindText", "MySqlBuild");
  EXPECT_EQ(Bundle::Main().InfoText("AppKindText"), std::optional<std::string>("MySqlBuild"));
  EXPECT_FALSE(Bundle::Main().InfoText("Nothing").has_value());
}

TEST_F(DeviceTest, AtomicWriteNeverTruncatesWhatItReplaces) {
  QuarnTest::TempFolder folder;
  auto path = folder / "settings.db";
  FileSystem::AtomicWrite(path, "first");
  EXPECT_EQ(folder.Read("settings.db"), "first");
  // The writer puts out part of the text and then fails. The exception has to reach the caller,
  // the old content has to stay whole, and the partial output must not remain in the folder. The
  // later write of "second" shows that the path is still usable after the failure.
  EXPECT_THROW(FileSystem::AtomicWriteWith(path,
                                           [](std::ostream& out) {
                                             out << "half of the new";
                                             throw std::runtime_error("disk full");
                                           }),
               std::runtime_error);
  EXPECT_EQ(folder.Read("settings.db"), "first");
  EXPECT_EQ(FileSystem::ListDirectory(folder.Path()).size(), 1u);  // no temporary file left
  FileSystem::AtomicWrite(path, "second");
  EXPECT_EQ(folder.Read("settings.db"), "second");
}

TEST_F(DeviceTest, ListingGivesFoldersThenFilesInOrdinalOrder) {
  QuarnTest::TempFolder folder;
  for (const char* file : {"b.txt", "B.txt", "a.csv"}) folder.WriteFile(file, "x");
  for (const char* sub : {"zeta/x", "Alpha/x"}) folder.WriteFile(sub, "x");
  // Ordinal order compares character codes, so "B.txt" (66) comes before "a.csv" (97) and "b.txt"
  // (98). The same rule puts "Alpha" before "zeta". Both folders precede the files whatever their
  // names, and the files inside them are not listed.
  std::vector<DirectoryEntry> expected{
      {"Alpha", true}, {"zeta", true}, {"B.txt", false}, {"a.csv", false}, {"b.txt", false}};
  EXPECT_EQ(FileSystem::ListDirectory(folder.Path()), expected);
  // A missing folder is an error and not an empty listing.
  EXPECT_THROW(FileSystem::ListDirectory(folder / "none"), NotFound);
}

TEST_F(DeviceTest, IsInsideChecksAtASeparatorBoundary) {
  QuarnTest::TempFolder folder;
  std::string root = folder / "Documents";
  // Dot segments are resolved before the comparison, so "/sub/../file" stays inside and
  // "/../escape" does not. "DocumentsX" begins with the same text as the root but is another
  // folder, which is why a plain prefix test would not do. The root counts as inside itself. None
  // of these paths is created, so the answer cannot depend on the files existing.
  struct Case {
    std::string Path;
    bool Inside;
  } cases[] = {
      {root + "/file.csv", true},       {root, true},
      {root + "/sub/../file", true},    {root + "/../escape", false},
      {folder / "DocumentsX/file", false}, {"/etc/passwd", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FileSystem::IsInside(root, c.Path), c.Inside) << c.Path;
}

TEST_F(DeviceTest, OpenUrlRecordsOnlyWebAddresses) {
  auto& app = Application::Shared();
  EXPECT_TRUE(app.OpenUrl("https://example.org/help"));
  EXPECT_TRUE(app.OpenUrl("http://example.org"));
  EXPECT_FALSE(app.OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(app.OpenUrl("javascript:alert(1)"));
  EXPECT_FALSE(app.OpenUrl("not a url"));
  // Accepted addresses are kept in the order they were opened. The three refused ones leave no
  // trace besides the false result.
  EXPECT_EQ(app.OpenedUrls(), (std::vector<std::string>{"https://example.org/help", "http://example.org"}));
}

}  // namespace
