/*
 * Swaps the process-wide services that bridge code reaches for, such as alerts, settings, clock
 * and operation registry, for recorders and fakes before a test, and takes them out again
 * afterwards. A watched command writes its start, finish and completion into one shared log, so a
 * test can compare the order of calls as plain text. RunLoop drives the main loop by hand.
 */
#include "support/BridgeFixture.h"

#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "model/protocol/SharedCache.h"
#include "platform/Background.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/Loop.h"

namespace QuarnTest {

void RecordingAlerts::ShowMessage(const std::string& message, bool isError) {
  std::lock_guard lock(mutex_);
  lines_.push_back((isError ? "error: " : "info: ") + message);
}

void RecordingAlerts::ShowException(std::exception_ptr error) {
  std::string text;
  // The separator goes in only once text holds something, so messages a and b give "exception: a /
  // b".
  for (const auto& m : Platform::ExceptionMessages(error)) text += (text.empty() ? "" : " / ") + m;
  std::lock_guard lock(mutex_);
  lines_.push_back("exception: " + text);
}

void RecordingAlerts::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

std::vector<std::string> RecordingAlerts::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void RecordingObserver::CommandStarting(const QuarnLib::BridgeCommand&) {
  // One call off the main thread turns the flag false for good; ClearRecords does not raise it
  // again.
  AllOnMainThread = AllOnMainThread && Platform::Loop::IsMainThread();
  log_->push_back("starting");
}

void RecordingObserver::CommandFinished(const QuarnLib::ExecutionResult&) {
  AllOnMainThread = AllOnMainThread && Platform::Loop::IsMainThread();
  log_->push_back("finished");
  // Thrown after the push, so the log shows "finished" even when the observer fails.
  if (ThrowOnFinished) throw Platform::InvalidOperation("observer failed");
}

void BridgeFixture::SetUp() {
  Platform::Loop::ResetForTest(clock_);
  Platform::Executor::Default().SetMode(Platform::Executor::Mode::Manual);
  QuarnLib::RequestExecutor::ResetForTest();
  QuarnLib::AlertPresenter::Set(alerts_);
  QuarnLib::BridgeSettingsSource::Set(settings_);
  QuarnLib::SharedCache::SetClock(clock_);
  auto& registry = Platform::BridgeOperationRegistry::Default();
  registry.Clear();
  QuarnLib::RegisterBridgeOperations(registry);
  operations_.Register(registry);
}

void BridgeFixture::TearDown() {
  // Drains the loop while the recorders and the registry are still installed, because late
  // callbacks may use them.
  RunLoop();
  // Checked after the drain to catch errors raised by it; EXPECT, unlike ASSERT, lets the cleanup
  // below go on.
  EXPECT_TRUE(Platform::Loop::Main().UnhandledErrors().empty());
  Platform::BridgeOperationRegistry::Default().Clear();
  QuarnLib::SharedCache::ReleaseRegion(std::string(QuarnLib::BridgeProtocol::DefaultCacheRegion));
  QuarnLib::SharedCache::SetClock(nullptr);
  QuarnLib::BridgeSettingsSource::Set(nullptr);
  QuarnLib::AlertPresenter::Set(nullptr);
  QuarnLib::RequestExecutor::ResetForTest();
  Platform::Executor::Default().SetMode(Platform::Executor::Mode::Pool);
}

void BridgeFixture::Watch(const std::shared_ptr<QuarnLib::BridgeCommand>& command) {
  // The callback holds its own reference to the log rather than the fixture, so it stays valid
  // however long the command keeps it.
  auto log = log_;
  command->SetCallbacks(observer_, [log](const QuarnLib::ExecutionResult&) {
    log->push_back(Platform::Loop::IsMainThread() ? "completed" : "completed off main");
  });
}

void BridgeFixture::RunLoop() { Platform::Loop::Main().RunUntilIdle(); }

void BridgeFixture::ClearRecords() {
  alerts_->Clear();
  log_->clear();
}

}  // namespace QuarnTest
