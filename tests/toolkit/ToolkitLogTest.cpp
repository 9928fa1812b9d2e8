// The dated log file and the text of failures with their causes.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Loop.h"
#include "support/TempFolder.h"
#include "toolkit/AppPaths.h"
#include "toolkit/ExceptionText.h"
#include "toolkit/ToolkitLog.h"

using namespace QuarnLib::Toolkit;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// outer <- middle <- inner
std::exception_ptr Chain() {
  try {
    try {
      try {
        throw Platform::NotFound("inner");
      } catch (...) {
        Platform::ThrowNested(Platform::InvalidOperation("middle"));
      }
    } catch (...) {
      Platform::ThrowNested(Platform::Error("outer"));
    }
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

TEST(ExceptionText, EveryPartOfTheChainEndsWithALineBreak) {
  const auto single = std::make_exception_ptr(Platform::ArgumentError("only"));
  EXPECT_EQ(ExceptionText::Messages(single), "only\n");
  EXPECT_EQ(ExceptionText::Full(single), "only\n\n");
  EXPECT_EQ(ExceptionText::Messages(Chain()), "outer\nmiddle\ninner\n");
  EXPECT_EQ(ExceptionText::Full(Chain()), "outer\n\nmiddle\n\ninner\n\n") << "six parts; no stack traces";
  EXPECT_EQ(ExceptionText::Messages(nullptr), "");
  EXPECT_EQ(ExceptionText::Full(nullptr), "");
}

class ToolkitLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Loop::ResetForTest(clock_);
    AppPaths::SetBaseFolder(temp_ / "app");
  }
  void TearDown() override {
    AppPaths::SetBaseFolder(std::nullopt);
    Platform::Loop::ResetForTest();
  }

  fs::path LogFile(const char* date) const {
    return fs::path(temp_.Path()) / "app/Logs" / (std::string("quarn-") + date + ".log");
  }

  std::shared_ptr<Platform::VirtualClock> clock_ = std::make_shared<Platform::VirtualClock>();
  QuarnTest::TempFolder temp_;
};

TEST_F(ToolkitLogTest, WritesEntriesIntoOneFilePerDate) {
  ToolkitLog::Write("first");
  EXPECT_TRUE(fs::exists(LogFile("20250101"))) << "folder and file are created";
  ToolkitLog::WriteException(Chain());
  EXPECT_EQ(QuarnTest::ReadFileBytes(LogFile("20250101").string()), "first\n2025-01-01 12:00:00 outer\nouter\nmiddle\ninner\n\n");

  clock_->Advance(12h);
  ToolkitLog::Write("next day");
  EXPECT_EQ(QuarnTest::ReadFileBytes(LogFile("20250102").string()), "next day\n");
  EXPECT_EQ(QuarnTest::ReadFileBytes(LogFile("20250101").string()).find("next day"), std::string::npos);
}

TEST_F(ToolkitLogTest, FailuresReachTheCaller) {
  EXPECT_THROW(ToolkitLog::WriteException(nullptr), Platform::ArgumentError);
  EXPECT_FALSE(fs::exists(LogFile("20250101"))) << "nothing is written";
  AppPaths::SetBaseFolder(std::nullopt);
  EXPECT_THROW(ToolkitLog::Write("x"), Platform::InvalidOperation);
  temp_.Write("blocked/Logs", "a file where the folder should be");
  AppPaths::SetBaseFolder(temp_ / "blocked");
  EXPECT_THROW(ToolkitLog::Write("x"), fs::filesystem_error);
}

}  // namespace
