// The dated log file and the text of failures with their causes.
#include <gtest/gtest.h>

#include <fstream>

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
  // Each ThrowNested runs inside a catch block, because the exception being handled there is what
  // it attaches as the cause. The innermost failure is therefore thrown first and the outermost
  // leaves last.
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
    // The exception_ptr keeps the whole chain alive after the handlers have ended.
    return std::current_exception();
  }
  return nullptr;
}

// Reads in binary mode, so line breaks are compared as they were written. A file that cannot be
// opened gives an empty text.
std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), {});
}

TEST(ExceptionText, EveryPartOfTheChainEndsWithALineBreak) {
  const auto single = std::make_exception_ptr(Platform::ArgumentError("only"));
  EXPECT_EQ(ExceptionText::Messages(single), "only\n");
  // Full writes two parts per failure, the message and an empty one for the stack trace, each with
  // its own line break. Three failures thus give six parts.
  EXPECT_EQ(ExceptionText::Full(single), "only\n\n");
  EXPECT_EQ(ExceptionText::Messages(Chain()), "outer\nmiddle\ninner\n");
  EXPECT_EQ(ExceptionText::Full(Chain()), "outer\n\nmiddle\n\ninner\n\n") << "six parts; no stack traces";
  EXPECT_EQ(ExceptionText::Messages(nullptr), "");
  EXPECT_EQ(ExceptionText::Full(nullptr), "");
}

class ToolkitLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log's date and time come from this virtual clock, and its folder lies below the
    // temporary one, so the expected names and times are fixed.
    Platform::Loop::ResetForTest(clock_);
    AppPaths::SetBaseFolder((temp_ / "app"));
  }
  void TearDown() override {
    // The base folder and the loop are shared by the whole process; without this the next test
    // would inherit them.
    AppPaths::SetBaseFolder(std::nullopt);
    Platform::Loop::ResetForTest();
  }

  fs::path LogFile(const char* date) const { return temp_ / (std::string("app/Logs/quarn-") + date + ".log"); }

  std::shared_ptr<Platform::VirtualClock> clock_ = std::make_shared<Platform::VirtualClock>();
  QuarnTest::TempFolder temp_;
};

TEST_F(ToolkitLogTest, WritesEntriesIntoOneFilePerDate) {
  ToolkitLog::Write("first");
  EXPECT_TRUE(fs::exists(LogFile("20250101"))) << "folder and file are created";
  ToolkitLog::WriteException(Chain());
  // Write adds no time of its own, WriteException does. "outer" appears twice because the entry
  // gives the outermost message first and then the messages of the whole chain.
  EXPECT_EQ(Read(LogFile("20250101")), "first\n2025-01-01 12:00:00 outer\\nouter\\nmiddle\\ninner\n")
      << "one entry per line";

  // The clock stood at noon, so twelve hours lead exactly to midnight of the next day and to a new
  // file.
  clock_->Advance(12h);
  ToolkitLog::Write("next day");
  EXPECT_EQ(Read(LogFile("20250102")), "next day\n");
  EXPECT_EQ(Read(LogFile("20250101")).find("next day"), std::string::npos);
}

TEST_F(ToolkitLogTest, LineBreaksInsideATextAreEscapedSoNoEntryCanForgeAnother) {
  // The text ends in a backslash and an "n", not in a line break. The backslash is doubled in the
  // file, so it stays distinct from an escaped break.
  ToolkitLog::Write("a\r\n2025-01-01 00:00:00 forged\\n");
  ToolkitLog::WriteEntry("two\nlines");
  EXPECT_EQ(Read(LogFile("20250101")),
            "a\\r\\n2025-01-01 00:00:00 forged\\\\n\n"
            "2025-01-01 12:00:00 two\\nlines\n");
}

TEST_F(ToolkitLogTest, FailuresReachTheCaller) {
  EXPECT_THROW(ToolkitLog::WriteException(nullptr), Platform::ArgumentError);
  EXPECT_FALSE(fs::exists(LogFile("20250101"))) << "nothing is written";
  AppPaths::SetBaseFolder(std::nullopt);
  EXPECT_THROW(ToolkitLog::Write("x"), Platform::InvalidOperation);
  // An ordinary file takes the name of the log folder, so the folder cannot be created and the
  // file system's error reaches the caller.
  temp_.WriteFile("blocked/Logs", "a file where the folder should be");
  AppPaths::SetBaseFolder((temp_ / "blocked"));
  EXPECT_THROW(ToolkitLog::Write("x"), fs::filesystem_error);
}

}  // namespace
