// Base of the UI layer's unit tests: a fresh application and loop on the
// virtual clock per test, the manual executor, and no exception left in the
// loop at the end.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Background.h"
#include "platform/Loop.h"

namespace UiTests {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Application::Reset();
    Platform::Executor::Default().SetMode(Platform::Executor::Mode::Manual);
  }
  void TearDown() override {
    Platform::Loop::Main().RunUntilIdle();
    EXPECT_TRUE(Platform::Loop::Main().UnhandledErrors().empty())
        << (Platform::Loop::Main().UnhandledErrors().empty() ? "" : Platform::Loop::Main().UnhandledErrors()[0]);
    Platform::Application::Reset();
    Platform::Executor::Default().SetMode(Platform::Executor::Mode::Pool);
  }
  static void Idle() { Platform::Loop::Main().RunUntilIdle(); }
};

// A record of calls, in order.
struct CallLog {
  std::vector<std::string> Calls;
  void Add(std::string call) { Calls.push_back(std::move(call)); }
  std::vector<std::string> Take() { return std::exchange(Calls, {}); }
};

}  // namespace UiTests
