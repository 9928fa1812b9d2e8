/*
 * Runs the real shell, tool and database types under the driver and gives tests helpers to look at
 * and operate the front form. TopScreen and FrontController walk the live controllers, while the
 * form row, caption and title helpers read a freshly taken scene. The larger helpers chain verbs
 * as a user would and stop at their first failed assertion. That ends the helper only, so a test
 * that must not go on has to check for a fatal failure itself.
 */
#include "support/FormsDriverTest.h"

#include "bridge/lib/TestBridge.h"
#include "model/protocol/RequestExecutor.h"
#include "model/store/BridgeProfile.h"
#include "model/store/LocalStore.h"
#include "shell/screens/PopupScreenController.h"
#include "toolkit/TextHelpers.h"

#include "databases/DatabaseTypes.h"
#include "platform/NavigationController.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypes.h"
#include "tools/ToolTypes.h"

namespace QuarnTest {

using namespace QuarnLib;

// The registry is shared by the whole process, so it is emptied before the real types go in;
// nothing registered earlier can then stand in for them.
void FormsDriverTest::SetUp() {
  ShellDriverTest::SetUp();
  auto& registry = Platform::TypeRegistry::App();
  registry.Clear();
  RegisterShellTypes(registry);
  RegisterToolTypes(registry);
  RegisterDatabaseTypes(registry);
}

void FormsDriverTest::TearDown() {
  ShellDriverTest::TearDown();
  Platform::TypeRegistry::App().Clear();
}

// Gives null when the top controller is not a BaseScreenController. The window's root must be a
// navigation controller, since the cast is used unchecked.
std::shared_ptr<BaseScreenController> FormsDriverTest::TopScreen() {
  auto window = QuarnLibApplication::Current()->Window();
  auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(window->RootViewController());
  return std::dynamic_pointer_cast<BaseScreenController>(navigation->TopViewController());
}

std::shared_ptr<Platform::ViewController> FormsDriverTest::FrontController() {
  auto window = QuarnLibApplication::Current()->Window();
  auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(window->RootViewController());
  std::shared_ptr<Platform::ViewController> front = navigation->TopViewController();
  // Each round goes one popup deeper. A screen whose popup holds a navigation controller leads to
  // that controller's top form; if the form shows no popup, the next round returns it.
  for (;;) {
    auto screen = std::dynamic_pointer_cast<OrientationScreenController>(front);
    if (!screen || !screen->OpenPopup()) return front;
    auto content = screen->OpenPopup()->Content();
    auto inner = std::dynamic_pointer_cast<Platform::NavigationController>(content);
    front = inner ? inner->TopViewController() : content;
  }
}

Platform::SceneFormRow FormsDriverTest::FormRow(const std::string& caption) {
  auto scene = Scene();
  for (const auto& row : scene.Front().FormRows)
    if (row.Caption == caption) return row;
  // The rendered scene goes into the message, so a wrong caption can be told from a wrong screen.
  ADD_FAILURE() << "no form row " << caption << " in\n" << scene.Render();
  return {};
}

std::vector<std::string> FormsDriverTest::FormCaptions() {
  std::vector<std::string> captions;
  // The scene is kept: its front screen is a reference into it.
  auto scene = Scene();
  for (const auto& row : scene.Front().FormRows) captions.push_back(row.Caption);
  return captions;
}

std::string FormsDriverTest::FrontTitle() { return Scene().Front().Title; }

// The added quotes make the verb look for a title instead of an element id such as t1.
Platform::VerbOutcome FormsDriverTest::TapTitle(const std::string& title) { return Tap("\"" + title + "\""); }

Platform::VerbOutcome FormsDriverTest::LeaveFormUnsaved(bool pad) {
  if (pad) return TapTitle("Cancel");
  auto outcome = Back();
  // The question appears only for a changed form; without an alert the outcome of Back is already
  // the answer.
  if (outcome.Ok && Scene().Alert) return Alert("Discard");
  return outcome;
}

void FormsDriverTest::MakeFormFieldsOnAdd(bool pad) {
  RunUntilIdle();
  // Remembered before the answer, so that a form opened by Add can be told from the list itself.
  auto before = TopScreen();
  ASSERT_TRUE(Alert("Yes").Ok) << Render();
  RunUntilIdle();
  // An alert at this point is the message about the missing key; no form is left open, so there is
  // nothing to leave.
  if (Scene().Alert) {
    ASSERT_TRUE(Alert("OK").Ok) << Render();
    return;
  }
  if (FrontController() != before) {
    ASSERT_TRUE(LeaveFormUnsaved(pad).Ok) << Render();
  }
  ASSERT_FALSE(Scene().Alert) << Render();
}

void FormsDriverTest::LogInAndChoose(const TestBridge& bridge, const std::string& user, const std::string& password,
                                     const std::string& chooserRow) {
  QuarnLib::BridgeProfile profile = bridge.Profile();
  profile.UserName = user;
  // The profile holds its password as Base64 text, so the plain one has to be encoded before it is
  // stored.
  profile.Password = QuarnLib::Toolkit::TextHelpers::ToBase64Text(password);
  QuarnLib::LocalStore::InsertBridgeProfile(profile);
  ASSERT_TRUE(Tap("t4").Ok);
  // Taps the detail icon of the first row, so the new profile has to be the first one listed.
  ASSERT_TRUE(Tap("d0").Ok) << Render();
  ASSERT_FALSE(Scene().Alert) << Render();
  ASSERT_TRUE(QuarnLib::RequestExecutor::LoginToken);
  ASSERT_TRUE(Tap(chooserRow).Ok) << Render();
}

}  // namespace QuarnTest
