// Driver tests of the settings: the application launched on the test's
// device profile, with the launcher, the preferences form and the named
// colours reached as a user reaches them from the root screen.
#pragma once

#include <memory>
#include <string>

#include "model/store/AppSettings.h"
#include "model/store/LocalStore.h"
#include "shell/app/QuarnLibApplication.h"
#include "platform/NavigationController.h"
#include "platform/Window.h"
#include "shell/nodes/CommandTable.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/theme/UIHelper.h"
#include "support/FormsDriverTest.h"

namespace QuarnTest {

class SettingsDriverTest : public FormsDeviceTest {
 protected:
  void SetUp() override {
    FormsDeviceTest::SetUp();
    LaunchApp(Device());
  }

  // The settings row as stored.
  static std::shared_ptr<QuarnLib::AppSettings> StoredSettings() {
    return QuarnLib::LocalStore::Init(QuarnLib::UIHelper::GetDocumentsPath(), *QuarnLib::UIHelper::CreateDefaultSettings());
  }
  static std::shared_ptr<QuarnLib::AppSettings> Live() {
    return QuarnLib::QuarnLibApplication::Current()->LiveSettings();
  }
  // The controller on top of the navigation stack, or inside the popup of
  // the screen under it (a pad's forms and pickers).
  std::shared_ptr<Platform::ViewController> Front() {
    auto window = QuarnLib::QuarnLibApplication::Current()->Window();
    auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(window->RootViewController());
    auto top = navigation->TopViewController();
    auto screen = std::dynamic_pointer_cast<QuarnLib::OrientationScreenController>(top);
    if (!screen || !screen->OpenPopup()) return top;
    auto content = screen->OpenPopup()->Content();
    if (auto inner = std::dynamic_pointer_cast<Platform::NavigationController>(content)) return inner->TopViewController();
    return content;
  }
  // A row's open button on the front screen (a popup's ids come second).
  std::string DetailId(int row) const { return "d" + std::to_string(row) + (IsPad() ? "#2" : ""); }
  // Scrolls the front form to the row at "section.row" (a phone shows few).
  void ShowRow(const std::string& path) {
    if (!Scene().Keyboard.empty()) {
      ASSERT_TRUE(Tap("acc:Hide keyboard").Ok);
    }
    auto rows = Scene().Front().FormRows;
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(Driver().Scroll(rows.front().Id, path).Ok) << Render();
  }
  // The root's menu, then its settings entry.
  void OpenLauncher() {
    ASSERT_TRUE(Tap("t30").Ok) << Render();
    ASSERT_TRUE(TapTitle("Settings").Ok) << Render();
    ASSERT_EQ(FrontTitle(), "Settings") << Render();
    launcher_ = TopScreen();
  }
  void OpenPreferences() {
    OpenLauncher();
    ASSERT_TRUE(Tap("d0").Ok) << Render();
    ASSERT_FALSE(Scene().Alert) << Render();
  }
  // The launcher's toolbar is built again whenever the theme reloads.
  std::shared_ptr<QuarnLib::CommandTable> LauncherBar() const { return launcher_ ? launcher_->ActionBar : nullptr; }
  // Leaves the form without saving.
  void CloseForm() {
    if (IsPad()) {
      ASSERT_TRUE(TapTitle("Cancel").Ok) << Render();
    } else {
      ASSERT_TRUE(Back().Ok) << Render();
    }
  }

  std::shared_ptr<QuarnLib::BaseScreenController> launcher_;
};

}  // namespace QuarnTest
