// Driver tests of the forms, menus, tabs and the bridge list: the real
// types of the shell and the data tools in a fresh registry (dropped again
// at tear-down, so other tests register their stand-ins), on the device
// profile of the test's parameter where a test runs on both.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/driver/Scene.h"
#include "support/ShellTestApp.h"

namespace QuarnLib {
class BaseScreenController;
}

namespace QuarnTest {

class TestBridge;

class FormsDriverTest : public ShellDriverTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The screen on top of the navigation stack.
  std::shared_ptr<QuarnLib::BaseScreenController> TopScreen();
  // The screen or form in front: on top of the stack, or on top of the
  // popup that the screen in front shows (popups inside popups followed).
  std::shared_ptr<Platform::ViewController> FrontController();
  template <class T>
  std::shared_ptr<T> Front() {
    return std::dynamic_pointer_cast<T>(FrontController());
  }
  // The frontmost screen's form row with that caption (a failure when none).
  Platform::SceneFormRow FormRow(const std::string& caption);
  std::vector<std::string> FormCaptions();
  // The frontmost screen's title.
  std::string FrontTitle();
  // Taps an element by its visible title.
  Platform::VerbOutcome TapTitle(const std::string& title);
  // Leaves the front form unsaved as a user does: Cancel on a pad; Back on
  // a phone, answering a changed form's question with Discard.
  Platform::VerbOutcome LeaveFormUnsaved(bool pad);
  // Answers Yes to the question a list without form fields asks on Add (make
  // them from the columns). Add then goes on: its form, when it opens, is
  // left unsaved; the message that no field is a key is answered OK.
  void MakeFormFieldsOnAdd(bool pad);
  // Stores a profile of the bridge with the account, logs in with its
  // detail icon (no alert, a login token) and opens the chooser row of a
  // database kind.
  void LogInAndChoose(const TestBridge& bridge, const std::string& user, const std::string& password,
                      const std::string& chooserRow);
};

// The same on a phone and on a pad.
class FormsDeviceTest : public FormsDriverTest, public ::testing::WithParamInterface<std::string> {
 protected:
  Platform::DeviceProfile Device() const { return *Platform::DeviceProfile::Named(GetParam()); }
  bool IsPad() const { return GetParam() == "pad"; }
};

}  // namespace QuarnTest
