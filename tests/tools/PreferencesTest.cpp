// The preferences form through the driver, on a phone and on a pad: it edits
// a copy of the live settings; saving stores the copy and swaps it in, and
// only a change of the look (background, colour names, status bar, page
// sizes) reloads the theme; a store that fails keeps the form and the live
// settings as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "model/store/ColorOption.h"
#include "model/store/LocalStore.h"
#include "platform/Bundle.h"
#include "shell/grid/TileAdapter.h"
#include "shell/screens/GridScreenController.h"
#include "shell/nodes/KindTable.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/theme/UIHelper.h"
#include "tools/settings/PreferencesDetailScreenController.h"
#include "SettingsTestSupport.h"

using namespace QuarnLib;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public QuarnTest::SettingsDriverTest {
 protected:
  void TearDown() override {
    Platform::Bundle::Main().Reset();
    SettingsDriverTest::TearDown();
  }
  std::shared_ptr<PreferencesDetailScreenController> Form() {
    return std::dynamic_pointer_cast<PreferencesDetailScreenController>(Front());
  }
  // Saves and says whether the theme was reloaded.
  bool SaveReloads() {
    auto bar = LauncherBar();
    EXPECT_TRUE(TapTitle("Save").Ok) << Render();
    EXPECT_FALSE(Scene().Alert) << Render();
    EXPECT_FALSE(Form()) << "the form stays open\n" << Render();
    return LauncherBar() != bar;
  }
};

// One edit: the verbs typed into the form, what the stored row then holds,
// and whether the save reloads the theme.
struct EditCase {
  const char* Name;
  std::vector<std::string> Verbs;
  std::function<void(const AppSettings& stored)> Expect;
  bool Reloads;
};

}  // namespace

TEST_P(PreferencesTest, OnlyALookChangeReloadsTheTheme) {
  const EditCase cases[] = {
      {.Name = "no change stores the row and closes", .Verbs = {}, .Expect = [](const AppSettings&) {}, .Reloads = false},
      {.Name = "logging alone",
       .Verbs = {"toggle f9"},
       .Expect = [](const AppSettings& s) { EXPECT_TRUE(s.LogExceptions); },
       .Reloads = false},
      {.Name = "rounded controls and the extra option",
       .Verbs = {"show 1.4", "toggle f10", "toggle f11"},
       .Expect =
           [](const AppSettings& s) {
             EXPECT_TRUE(s.UseButtonImage);
             EXPECT_NE(s.SpareSwitch, UIHelper::CreateDefaultSettings()->SpareSwitch);
           },
       .Reloads = false},
      {.Name = "the status bar",
       .Verbs = {"toggle f5"},
       .Expect = [](const AppSettings& s) { EXPECT_TRUE(s.ShowStatusBar); },
       .Reloads = true},
      {.Name = "rows per page to 0",
       .Verbs = {"clear f7", "type 0"},
       .Expect = [](const AppSettings& s) { EXPECT_EQ(s.PageSize, 0); },
       .Reloads = true},
      {.Name = "a background from the list",
       .Verbs = {"tap f1", "tap d1#"},
       .Expect = [](const AppSettings& s) { EXPECT_EQ(s.BackgroundName, UIHelper::GetBackgroundNames()[1]); },
       .Reloads = true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto before = Platform::CopyRecord(*Live());
    before->ShowStatusBar = false;
    before->LogExceptions = false;
    before->UseButtonImage = false;
    before->SpareSwitch = UIHelper::CreateDefaultSettings()->SpareSwitch;
    before->PageSize = 20;
    LocalStore::UpdateSettings(*before);
    QuarnLibApplication::Current()->ReplaceSettings(before);
    OpenPreferences();
    ASSERT_TRUE(Form()) << Render();
    for (auto verb : c.Verbs) {
      // A trailing # names the front popup's element on a pad.
      if (verb.back() == '#') verb = IsPad() ? verb + "2" : verb.substr(0, verb.size() - 1);
      if (verb.rfind("show ", 0) == 0) {
        ShowRow(verb.substr(5));
        continue;
      }
      ASSERT_TRUE(Do(verb).Ok) << verb << "\n" << Render();
    }
    EXPECT_EQ(SaveReloads(), c.Reloads) << Render();
    auto stored = StoredSettings();
    ASSERT_TRUE(stored);
    c.Expect(*stored);
    // The stored copy is the live object now.
    EXPECT_EQ(Platform::ToJsonText(*stored), Platform::ToJsonText(*Live()));
    EXPECT_NE(Live(), before);
    ASSERT_TRUE(Back().Ok);
  }
}

TEST_P(PreferencesTest, PickingAFirstColourChangesNameAndValueAndReloads) {
  OpenPreferences();
  ASSERT_TRUE(Tap("f2").Ok) << Render();
  // The choice screen lists the stored colours; the third one is picked.
  auto colours = LocalStore::GetColorOptions();
  ASSERT_GE(colours.size(), 3u);
  ASSERT_TRUE(Tap(DetailId(2)).Ok) << Render();
  auto form = Form();
  ASSERT_TRUE(form) << Render();
  auto edited = std::dynamic_pointer_cast<AppSettings>(form->Item());
  EXPECT_EQ(edited->PrimaryColorName, colours[2]->Name);
  EXPECT_EQ(edited->PrimaryColorHex, colours[2]->Value);
  EXPECT_EQ(FormRow("Bar colour").Value, colours[2]->Name.value_or(""));
  // Nothing reaches the live settings before the save.
  EXPECT_NE(Live()->PrimaryColorName, colours[2]->Name);
  EXPECT_TRUE(SaveReloads());
  EXPECT_EQ(Live()->PrimaryColorHex, colours[2]->Value);
  EXPECT_EQ(StoredSettings()->PrimaryColorName, colours[2]->Name);
}

TEST_P(PreferencesTest, CancellingLeavesTheLiveSettingsUntouched) {
  auto live = Live();
  const std::string before = Platform::ToJsonText(*live);
  OpenPreferences();
  ASSERT_TRUE(Toggle("f9").Ok);
  ASSERT_TRUE(Clear("f7").Ok);
  ASSERT_TRUE(Type("7").Ok);
  CloseForm();
  EXPECT_EQ(Live(), live);
  EXPECT_EQ(Platform::ToJsonText(*Live()), before);
  EXPECT_EQ(Platform::ToJsonText(*StoredSettings()), before);
}

TEST_P(PreferencesTest, TheInProcessSwitchIsOfferedOnlyWhereTheBuildHasIt) {
  OpenPreferences();
  EXPECT_EQ(Form()->Items.size(), 12u);
  CloseForm();
  ASSERT_TRUE(Back().Ok);
  Platform::Bundle::Main().SetInfoText(QuarnLibApplication::AppKindInfoKey, std::string(KindTable::MySql.AppKindText));
  OpenPreferences();
  ASSERT_EQ(Form()->Items.size(), 13u);
  EXPECT_EQ(Form()->Items.back()->Key, "InProcessBridge");
  // Turning it on stores it, takes effect for the next command, and
  // changes nothing of the look.
  const bool was = Live()->InProcessBridge;
  ShowRow("1.5");
  ASSERT_TRUE(Toggle("f12").Ok);
  EXPECT_FALSE(SaveReloads());
  EXPECT_EQ(Live()->InProcessBridge, !was);
  EXPECT_EQ(StoredSettings()->InProcessBridge, !was);
}

TEST_P(PreferencesTest, APageSizeOfZeroOrBelowAsksForAllRows) {
  struct Case {
    int Typed;
    int PageSize;
  };
  for (const Case c : {Case{0, -1}, Case{-5, -1}, Case{25, 25}}) {
    SCOPED_TRACE(c.Typed);
    OpenPreferences();
    ASSERT_TRUE(Clear("f7").Ok);
    ASSERT_TRUE(Type(std::to_string(c.Typed)).Ok);
    EXPECT_TRUE(SaveReloads());
    // Stored as typed; the grid's page request never carries a negative size.
    EXPECT_EQ(StoredSettings()->PageSize, c.Typed);
    auto grid = std::dynamic_pointer_cast<GridScreenController>(launcher_);
    ASSERT_TRUE(grid);
    EXPECT_EQ(TileAdapter(grid).PageSize(), c.PageSize);
    ASSERT_TRUE(Back().Ok);
  }
}

TEST_P(PreferencesTest, AFailedStoreKeepsTheFormOpenAndTheLiveSettings) {
  auto live = Live();
  const std::string before = Platform::ToJsonText(*live);
  const bool statusBar = live->ShowStatusBar;
  OpenPreferences();
  ASSERT_TRUE(Toggle("f5").Ok);
  // The database is replaced by a folder: every store operation fails.
  const fs::path database = LocalStore::DatabasePath();
  ASSERT_TRUE(fs::exists(database));
  fs::rename(database, database.string() + ".away");
  fs::create_directory(database);
  auto bar = LauncherBar();
  ASSERT_TRUE(TapTitle("Save").Ok);
  EXPECT_TRUE(Scene().Alert) << Render();
  ASSERT_TRUE(Alert("0").Ok);
  EXPECT_TRUE(Form()) << Render();
  EXPECT_EQ(Live(), live);
  EXPECT_EQ(Platform::ToJsonText(*Live()), before);
  EXPECT_EQ(LauncherBar(), bar);
  fs::remove(database);
  fs::rename(database.string() + ".away", database);
  // With the store back, the same form saves.
  EXPECT_TRUE(SaveReloads());
  EXPECT_NE(Live()->ShowStatusBar, statusBar);
}

INSTANTIATE_TEST_SUITE_P(Devices, PreferencesTest, ::testing::Values("phone", "pad"));
