// What the bridge protocol tests share: alerts and observer calls recorded
// in order, a switch for the in-process setting, and a fixture with a fresh
// main loop on a virtual clock, the manual background executor, clean
// executor state and the dispatcher's allow-list holding the area's
// operations and the test operations.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bridge/lib/TestOperations.h"
#include "model/protocol/AlertPresenter.h"
#include "model/protocol/BridgeSettingsSource.h"
#include "model/protocol/CommandObserver.h"
#include "platform/Clock.h"

namespace QuarnLib {
class BridgeCommand;
}

namespace QuarnTest {

// Lines: "info: <text>", "error: <text>", "exception: <messages joined by ' / '>".
class RecordingAlerts : public QuarnLib::AlertPresenter {
 public:
  void ShowMessage(const std::string& message, bool isError) override;
  void ShowException(std::exception_ptr error) override;
  std::vector<std::string> Lines() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// Appends "starting", "finished", "completed" to a shared log, and notes
// whether each call came on the main thread.
class RecordingObserver : public QuarnLib::CommandObserver {
 public:
  explicit RecordingObserver(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
  void CommandStarting(const QuarnLib::BridgeCommand& command) override;
  void CommandFinished(const QuarnLib::ExecutionResult& result) override;

  bool ThrowOnFinished = false;
  bool AllOnMainThread = true;

 private:
  std::shared_ptr<std::vector<std::string>> log_;
};

class SwitchableSettings : public QuarnLib::BridgeSettingsSource {
 public:
  bool InProcessBridge() const override { return InProcess; }
  bool InProcess = false;
};

class BridgeFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Observer and completion on `command`, both logging into Log.
  void Watch(const std::shared_ptr<QuarnLib::BridgeCommand>& command);
  void RunLoop();
  // Forgets the alerts and calls recorded so far (between cases of a table).
  void ClearRecords();

  std::shared_ptr<Platform::VirtualClock> clock_ = std::make_shared<Platform::VirtualClock>();
  std::shared_ptr<RecordingAlerts> alerts_ = std::make_shared<RecordingAlerts>();
  std::shared_ptr<SwitchableSettings> settings_ = std::make_shared<SwitchableSettings>();
  std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<RecordingObserver> observer_ = std::make_shared<RecordingObserver>(log_);
  TestOperations operations_;
};

}  // namespace QuarnTest
