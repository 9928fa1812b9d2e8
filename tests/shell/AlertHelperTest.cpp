// Alerts and the display of failures, on a launched application.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/store/AppSettings.h"
#include "platform/AlertController.h"
#include "platform/Application.h"
#include "platform/Window.h"
#include "shell/theme/AlertHelper.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "support/ShellTestApp.h"

using namespace QuarnLib;

namespace {

// Starts the shell application for each test and collects in log_ what AlertHelper sends to its
// log writer, so tests can compare the alert on the scene with the log entry.
class AlertHelperTest : public QuarnTest::ShellDriverTest {
 protected:
  void SetUp() override {
    ShellDriverTest::SetUp();
    QuarnTest::RegisterShellTestTypes({TypeNames::BridgeListModel});
    AlertHelper::SetLogWriter([this](const std::string& entry) { log_.push_back(entry); });
    LaunchApp();
  }
  void TearDown() override {
    // The writer set in SetUp captures this fixture, so it is taken out before the fixture is
    // destroyed.
    AlertHelper::SetLogWriter(nullptr);
    ShellDriverTest::TearDown();
  }
  // Builds a real nested chain: each inner catch block wraps the failure in flight in a new one,
  // so the outermost is "Connecting failed" and the innermost "connection refused".
  static std::exception_ptr ThreeLevels() {
    try {
      try {
        try {
          throw Platform::ExchangeFailure("connection refused");
        } catch (...) {
          Platform::ThrowNested(Platform::InvalidOperation("The bridge could not be reached"));
        }
      } catch (...) {
        Platform::ThrowNested(Platform::Error("Connecting failed"));
      }
    } catch (...) {
      return std::current_exception();
    }
    // Not reached, since the try block always throws; it gives the function a return value on
    // every path.
    return nullptr;
  }
  std::vector<std::string> log_;
};

TEST_F(AlertHelperTest, AThreeLevelChainShowsThreeLinesAndIsLoggedOnlyWhenTheSettingAsks) {
  Driver().Run([] { AlertHelper::ShowException(ThreeLevels()); });
  auto alert = Scene().Alert;
  ASSERT_TRUE(alert.has_value());
  EXPECT_EQ(alert->Title, "Error");
  EXPECT_EQ(alert->Message, "Connecting failed\nThe bridge could not be reached\nconnection refused");
  EXPECT_EQ(alert->Actions, (std::vector<std::string>{"OK"}));
  EXPECT_TRUE(log_.empty());
  ASSERT_TRUE(Alert("0").Ok);

  // The first call ran with the setting as launched and left the log empty; from here the same
  // chain gives one entry, with a type line under each message.
  QuarnLibApplication::Current()->Settings->LogExceptions = true;
  Driver().Run([] { AlertHelper::ShowException(ThreeLevels()); });
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0],
            "Connecting failed\n   at Platform::Error\n"
            "The bridge could not be reached\n   at Platform::InvalidOperation\n"
            "connection refused\n   at Platform::ExchangeFailure");
  EXPECT_EQ(Scene().Alert->Message.find("   at "), std::string::npos);  // no stack in the alert
}

TEST_F(AlertHelperTest, MessagesUseTheErrorOrTheInformationTitleAndNoneIsLost) {
  Driver().Run([] {
    AlertHelper::ShowMessage("Saved.", false);
    AlertHelper::ShowMessage("Not saved.", true);
    AlertHelper::ShowFormattedMessage(42, false);
  });
  // Three messages were shown in one run: the first is on screen and the other two wait, each
  // appearing when the one before is closed.
  auto first = Scene();
  EXPECT_EQ(first.Alert->Title, "Information");
  EXPECT_EQ(first.QueuedPresentations, 2u);
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_EQ(Scene().Alert->Title, "Error");
  EXPECT_EQ(Scene().Alert->Message, "Not saved.");
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_EQ(Scene().Alert->Message, "The value 42 cannot be used here.");
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_FALSE(Scene().Alert.has_value());
  // A server's text with an empty detail after it ends with the text.
  Driver().Run([] {
    AlertHelper::ShowMessage("Access denied\n", true);
    AlertHelper::ShowMessages({"Access denied", ""}, true);
  });
  // Both forms, a trailing line break and an empty second message, come out as the same text, with
  // no separator left at the end.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Scene().Alert->Message, "Access denied") << i;
    EXPECT_EQ(Render().find("Access denied / "), std::string::npos) << Render();
    ASSERT_TRUE(Alert("OK").Ok);
  }
}

TEST_F(AlertHelperTest, ConfirmPutsTheConfirmButtonFirstAndCancelSecondInTheCancelStyle) {
  int confirmed = 0;
  auto ask = [&](std::function<void()> action) {
    Driver().Run([&] { AlertHelper::Confirm("Delete?", "The profile goes.", "Delete", "Keep", action); });
  };
  // The action must run only for the confirm button: Keep leaves the counter at 0, and Delete in
  // the second round takes it to 1.
  ask([&] { ++confirmed; });
  auto alert = Scene().Alert;
  ASSERT_TRUE(alert.has_value());
  EXPECT_EQ(alert->Title, "Delete?");
  EXPECT_EQ(alert->Actions, (std::vector<std::string>{"Delete", "Keep"}));
  EXPECT_EQ(alert->Cancel, (std::vector<bool>{false, true}));
  ASSERT_TRUE(Alert("Keep").Ok);
  EXPECT_EQ(confirmed, 0);
  ask([&] { ++confirmed; });
  ASSERT_TRUE(Alert("Delete").Ok);
  EXPECT_EQ(confirmed, 1);
  ask(nullptr);  // no action: either button just closes
  ASSERT_TRUE(Alert("Delete").Ok);
  EXPECT_FALSE(Scene().Alert.has_value());
}

TEST_F(AlertHelperTest, GetExceptionTextOfASingleFailureIsItsMessage) {
  // A failure without a nested one gives a single message, plus its type line when the second
  // argument is true; a null pointer gives an empty text.
  auto single = std::make_exception_ptr(Platform::NotFound("no such row"));
  EXPECT_EQ(AlertHelper::GetExceptionText(single, false), "no such row");
  EXPECT_EQ(AlertHelper::GetExceptionText(single, true), "no such row\n   at Platform::NotFound");
  EXPECT_EQ(AlertHelper::GetExceptionText(nullptr, false), "");
}

}  // namespace
