// Launching the application on a real temporary data folder: the settings
// row, its three colour hex texts, the theme, and the root screen.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "model/store/AppSettings.h"
#include "model/store/LocalStore.h"
#include "platform/Application.h"
#include "platform/Sandbox.h"
#include "shell/nodes/NodeNames.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"
#include "support/ShellTestApp.h"

using namespace QuarnLib;

namespace {

class LaunchTest : public QuarnTest::ShellDriverTest {
 protected:
  void SetUp() override {
    ShellDriverTest::SetUp();
    QuarnTest::RegisterShellTestTypes({TypeNames::BridgeListModel});
  }
  // The settings row as stored.
  std::shared_ptr<AppSettings> Stored() {
    AppSettings unused;
    return LocalStore::Init(Platform::Sandbox::Documents(), unused);
  }
  std::string DatabaseFile() { return Platform::Sandbox::Documents() + "/" + LocalStore::DatabaseFileName; }
  // Runs a statement on the database file; the first column of the last row.
  std::string Sql(const std::string& statement) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(DatabaseFile().c_str(), &db), SQLITE_OK);
    std::string answer;
    char* error = nullptr;
    auto keep = [](void* target, int columns, char** values, char**) {
      if (columns > 0 && values[0]) *static_cast<std::string*>(target) = values[0];
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, statement.c_str(), keep, &answer, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    return answer;
  }
};

TEST_F(LaunchTest, AFirstLaunchStoresTheDefaultsFillsTheHexTextsAndShowsTheRoot) {
  LaunchApp();
  auto stored = Stored();
  auto defaults = UIHelper::CreateDefaultSettings();
  EXPECT_EQ(stored->BackgroundName, UIHelper::GetBackgroundNames()[8]);
  EXPECT_EQ(stored->ThemeColorName, "Teal");
  EXPECT_EQ(stored->PrimaryColorName, "Blue");
  EXPECT_EQ(stored->SecondaryColorName, "Blue");
  EXPECT_EQ(stored->PanelColorName, "Silver");
  EXPECT_EQ(stored->PrimaryColorHex, "0090DF");
  EXPECT_EQ(stored->SecondaryColorHex, "0090DF");
  EXPECT_EQ(stored->PanelColorHex, "B9BABB");
  EXPECT_TRUE(stored->ShowStatusBar);
  EXPECT_TRUE(stored->SpareSwitch);
  EXPECT_FALSE(stored->InProcessBridge);  // the all-kinds build
  EXPECT_EQ(stored->VisibleRows, 14);     // phone: 568 / 40
  EXPECT_EQ(stored->PageSize, 10);        // phone: one tile column, 8 rows + 2

  auto application = QuarnLibApplication::Current();
  ASSERT_NE(application, nullptr);
  ASSERT_NE(application->Theme, nullptr);
  EXPECT_TRUE(Platform::Color::SameObject(application->Theme->BarColor, application->PrimaryColor()));
  EXPECT_EQ(application->Window(), Platform::Application::Shared().KeyWindow());
  auto scene = Scene();
  EXPECT_EQ(scene.Main.Title, "Bridges");
  EXPECT_FALSE(scene.Alert.has_value());
}

TEST_F(LaunchTest, ASecondLaunchKeepsAHexTextAlreadySetAndRefillsAnEmptyOne) {
  LaunchApp();
  auto stored = Stored();
  stored->PrimaryColorHex = "123456";  // no longer matches its name: kept
  stored->SecondaryColorHex = "";      // empty counts as absent: refilled
  stored->PanelColorHex.reset();
  stored->SecondaryColorName = "Red";
  LocalStore::UpdateSettings(*stored);

  LaunchApp();
  auto again = Stored();
  EXPECT_EQ(again->PrimaryColorHex, "123456");
  EXPECT_EQ(again->SecondaryColorHex, "DC2716");
  EXPECT_EQ(again->PanelColorHex, "B9BABB");
  EXPECT_EQ(QuarnLibApplication::Current()->Settings->PrimaryColorHex, "123456");
}

// SQLite leaves a file alone when an update changes nothing, so a trigger
// counts the updates of the settings row.
TEST_F(LaunchTest, TheSettingsRowIsWrittenOnEveryLaunch) {
  LaunchApp();
  Sql("CREATE TABLE SaveLog (Saved INTEGER)");
  Sql("CREATE TRIGGER CountSaves AFTER UPDATE ON AppSettings BEGIN INSERT INTO SaveLog VALUES (1); END");
  LaunchApp();  // nothing to fill
  LaunchApp();
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM SaveLog"), "2");
}

TEST_F(LaunchTest, AThemeThatCannotBeBuiltFallsBackToTheDefaultNamesForTheSessionAndSaysSo) {
  LaunchApp();
  auto stored = Stored();
  stored->PrimaryColorHex = "Sunset Orange";  // a colour text that no longer resolves
  LocalStore::UpdateSettings(*stored);
  UIHelper::ResetColorCacheForTest();

  LaunchApp();
  auto scene = Scene();
  ASSERT_TRUE(scene.Alert.has_value());
  EXPECT_NE(scene.Alert->Message.find("Sunset Orange"), std::string::npos);
  auto application = QuarnLibApplication::Current();
  ASSERT_NE(application->Theme, nullptr);
  EXPECT_EQ(application->Settings->PrimaryColorHex, "0090DF");
  EXPECT_EQ(Stored()->PrimaryColorHex, "Sunset Orange");  // the stored row is the user's
  ASSERT_TRUE(Alert("0").Ok);
  EXPECT_EQ(Scene().Main.Title, "Bridges");
}

}  // namespace
