// The driver fixture: launches an application delegate on the platform
// layer in a temporary sandbox, on the virtual clock with the manual
// executor, and drives it as a user would. A test fails when an exception
// escaped the loop; the platform is reset at tear-down.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/driver/Driver.h"
#include "TempFolder.h"

namespace QuarnTest {

class DriverFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Launch(const std::string& delegateName, const Platform::DeviceProfile& profile = Platform::DeviceProfile::Phone());
  std::string Render();
  Platform::Scene Scene();
  Platform::Driver& Driver() { return driver_; }
  const TempFolder& Data() const { return data_; }

  // The verbs; each checks that no exception escaped the loop.
  Platform::VerbOutcome Tap(const std::string& id);
  Platform::VerbOutcome Type(const std::string& text, const std::string& id = "");
  Platform::VerbOutcome Clear(const std::string& id = "");
  Platform::VerbOutcome Return();
  Platform::VerbOutcome Toggle(const std::string& id);
  Platform::VerbOutcome Pick(const std::string& id, const std::string& value);
  Platform::VerbOutcome Search(const std::string& text);
  Platform::VerbOutcome CancelSearch();
  Platform::VerbOutcome Alert(const std::string& action);
  Platform::VerbOutcome Back();
  Platform::VerbOutcome Done();
  Platform::VerbOutcome Outside();
  Platform::VerbOutcome Rotate(const std::string& orientation);
  // Any verb line, as the terminal reads it.
  Platform::VerbOutcome Do(const std::string& line);
  void Advance(int milliseconds);
  void RunUntilIdle();

 private:
  Platform::VerbOutcome Checked(Platform::VerbOutcome outcome);
  TempFolder data_;
  Platform::Driver driver_;
};

}  // namespace QuarnTest
