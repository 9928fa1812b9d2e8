// The launch points the toolkit's log at the sandbox: the in-process
// dispatcher's failures and, when the settings ask, the shown exceptions
// land in the dated log file, one entry per line with its line breaks
// escaped, and without the request's parameters.
#include <gtest/gtest.h>

#include <filesystem>

#include "records/bridge/InvokeResponse.h"
#include "records/bridge/MethodCallRequest.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/store/AppSettings.h"
#include "platform/Errors.h"
#include "platform/Sandbox.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/theme/AlertHelper.h"
#include "support/ShellTestApp.h"

using namespace QuarnLib;
namespace fs = std::filesystem;

namespace {

class LogFileTest : public QuarnTest::ShellDriverTest {
 protected:
  void SetUp() override {
    ShellDriverTest::SetUp();
    QuarnTest::RegisterShellTestTypes({TypeNames::BridgeListModel});
    LaunchApp();
  }
  // The lines of the log files in the sandbox's log folder.
  static std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    const fs::path folder = Platform::Sandbox::Documents() + "/Logs";
    if (!fs::exists(folder)) return lines;
    for (const auto& file : fs::directory_iterator(folder)) {
      const std::string text = QuarnTest::ReadFileBytes(file.path().string());
      for (std::size_t at = 0; at < text.size();) {
        const auto end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
      }
    }
    return lines;
  }
};

TEST_F(LogFileTest, ADispatcherFailureReachesTheLogFileAsOneLineWithoutItsParameters) {
  Bridge::MethodCallRequest request;
  request.TypeName = "No\r\nSuchType";
  request.MethodName = "Login";
  request.Parameters = std::vector<Platform::Value>{"ada", "secret-password"};
  auto answer = BridgeDispatcher::Invoke(request);
  ASSERT_FALSE(answer.Success);

  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 1u) << "one entry, one line";
  EXPECT_NE(lines[0].find("No\\r\\nSuchType"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].find('\r'), std::string::npos);
  EXPECT_EQ(lines[0].find("secret-password"), std::string::npos);
}

TEST_F(LogFileTest, AShownExceptionIsLoggedOnlyWhenTheSettingAsks) {
  const auto failure = std::make_exception_ptr(Platform::InvalidOperation("first line\nsecond line"));
  Driver().Run([&] { AlertHelper::ShowException(failure); });
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_TRUE(LogLines().empty());

  QuarnLibApplication::Current()->Settings->LogExceptions = true;
  Driver().Run([&] { AlertHelper::ShowException(failure); });
  ASSERT_TRUE(Alert("OK").Ok);
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("first line\\nsecond line\\n   at Platform::InvalidOperation"), std::string::npos) << lines[0];
}

}  // namespace
