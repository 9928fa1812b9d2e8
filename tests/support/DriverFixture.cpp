/*
 * Drives a launched application through user-level verbs and turns errors that escaped the main
 * loop into test failures. Each verb goes to the driver first, and its outcome then passes through
 * Checked, which looks at the loop. Launching, advancing time and idling go through the same check
 * with an empty outcome.
 */
#include "DriverFixture.h"

#include <chrono>

#include "platform/Background.h"
#include "platform/Loop.h"
#include "platform/Sandbox.h"

namespace QuarnTest {

using namespace Platform;

void DriverFixture::SetUp() {
  Application::Reset();
  Executor::Default().SetMode(Executor::Mode::Manual);
}

void DriverFixture::TearDown() {
  // Work still queued runs before the errors are read and the application is reset, so a late
  // error still fails the test that caused it.
  Loop::Main().RunUntilIdle();
  for (const auto& error : Loop::Main().UnhandledErrors()) ADD_FAILURE() << "escaped the loop: " << error;
  Application::Reset();
  Sandbox::Clear();
  Executor::Default().SetMode(Executor::Mode::Pool);
}

void DriverFixture::Launch(const std::string& delegateName, const DeviceProfile& profile) {
  LaunchSettings settings;
  settings.Profile = profile;
  settings.Options = LaunchOptions{delegateName, data_.Path()};
  // The virtual clock lets Advance move time by a set number of milliseconds instead of waiting
  // for it.
  settings.VirtualClock = true;
  driver_.Launch(settings);
  Checked(VerbOutcome{});
}

std::string DriverFixture::Render() { return driver_.Render(); }

Platform::Scene DriverFixture::Scene() { return driver_.Scene(); }

// The argument is evaluated before the body, so the verb has already run here. The outcome is
// returned unchanged and is not judged: a verb that reports failure fails the test only if the
// test asserts on it.
VerbOutcome DriverFixture::Checked(VerbOutcome outcome) {
  for (const auto& error : Loop::Main().UnhandledErrors()) ADD_FAILURE() << "escaped the loop: " << error;
  // Clearing reports each error once, next to the verb that raised it, and keeps TearDown from
  // repeating it.
  Loop::Main().ClearUnhandledErrors();
  return outcome;
}

VerbOutcome DriverFixture::Tap(const std::string& id) { return Checked(driver_.Tap(id)); }
VerbOutcome DriverFixture::Type(const std::string& text, const std::string& id) { return Checked(driver_.Type(text, id)); }
VerbOutcome DriverFixture::Clear(const std::string& id) { return Checked(driver_.Clear(id)); }
VerbOutcome DriverFixture::Return() { return Checked(driver_.Return()); }
VerbOutcome DriverFixture::Toggle(const std::string& id) { return Checked(driver_.Toggle(id)); }
VerbOutcome DriverFixture::Pick(const std::string& id, const std::string& value) {
  return Checked(driver_.Pick(id, value));
}
VerbOutcome DriverFixture::Search(const std::string& text) { return Checked(driver_.Search(text)); }
VerbOutcome DriverFixture::CancelSearch() { return Checked(driver_.CancelSearch()); }
VerbOutcome DriverFixture::Alert(const std::string& action) { return Checked(driver_.Alert(action)); }
VerbOutcome DriverFixture::Back() { return Checked(driver_.Back()); }
VerbOutcome DriverFixture::Done() { return Checked(driver_.Done()); }
VerbOutcome DriverFixture::Outside() { return Checked(driver_.Outside()); }
VerbOutcome DriverFixture::Rotate(const std::string& orientation) { return Checked(driver_.Rotate(orientation)); }
VerbOutcome DriverFixture::Do(const std::string& line) { return Checked(driver_.Execute(line)); }

void DriverFixture::Advance(int milliseconds) {
  Loop::Main().Advance(std::chrono::milliseconds(milliseconds));
  Checked(VerbOutcome{});
}

void DriverFixture::RunUntilIdle() {
  Loop::Main().RunUntilIdle();
  Checked(VerbOutcome{});
}

}  // namespace QuarnTest
