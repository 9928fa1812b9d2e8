// The main run loop: one main thread with a queue, timers on a clock that
// tests advance, and the turn structure the UI layer relies on. All UI code
// runs on the main thread; other threads only Post to it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/Clock.h"

namespace Platform {

class TimerHandle {
 public:
  TimerHandle() = default;
  void Cancel();
  bool IsActive() const;

 private:
  friend class Loop;
  struct State {
    std::atomic<bool> Cancelled{false};
    std::atomic<bool> Fired{false};
  };
  explicit TimerHandle(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

class Loop {
 public:
  using Closure = std::function<void()>;

  // The process's main loop. The thread that first calls Main() (or
  // ResetForTest) is the main thread.
  static Loop& Main();
  static bool IsMainThread();
  // Throws WrongThread off the main thread. Every UI entry point calls it.
  static void AssertMain();

  // Test set-up: a fresh loop on the calling thread with the given clock
  // (a VirtualClock when null); drops queued work and errors.
  static void ResetForTest(std::shared_ptr<Clock> clock = nullptr);

  Clock& GetClock() const { return *clock_; }
  std::shared_ptr<Clock> ClockPtr() const { return clock_; }
  void SetClock(std::shared_ptr<Clock> clock);

  // FIFO, thread-safe.
  void Post(Closure closure);
  // Runs after `delay` on the loop's clock. With a weak target, does nothing
  // once the target is gone. Timers run in due order, then in posting order.
  TimerHandle PostDelayed(Duration delay, Closure closure);
  TimerHandle PostDelayedFor(Duration delay, std::weak_ptr<void> target, Closure closure);

  // Runs turns while work is ready (posts, due timers, background jobs that
  // tests step). Called outside a turn, it first ends the current one (the
  // end-of-turn steps run for the code that ran before it). Never moves a virtual clock unless advanceTimers is true, in
  // which case it also jumps to each next timer. Jobs running on other
  // threads are waited for; `onWaiting` runs once, the first time nothing
  // else is left to do but wait for them.
  void RunUntilIdle(bool advanceTimers = false, const Closure& onWaiting = {});
  // Moves the virtual clock by `d`, running each timer that falls due as its
  // own turn, in order, with ready work drained in between.
  void Advance(Duration d);
  // Real clock: waits up to `timeout` for work to arrive, then runs it.
  void WaitAndRun(Duration timeout);
  // Drops the queued work, the timers and the pending releases without
  // running them (the end of the program).
  void Discard();

  // Steps run at the end of every turn, in order of their phase number (the
  // UI layer adds transitions, layout and presentation here).
  void AddTurnPhase(int order, std::string name, Closure step);
  bool HasTurnPhase(const std::string& name) const;
  // Runs the end-of-turn steps now, outside a turn (layout and the like
  // after code that ran outside the loop, as in tests).
  void RunTurnPhases();
  // Keeps `object` alive until the end of the current turn.
  void DeferRelease(std::shared_ptr<void> object);

  // Exceptions that escaped an item run by the loop. Test fixtures assert it
  // is empty at tear-down.
  std::vector<std::string> UnhandledErrors() const;
  void ClearUnhandledErrors();
  // Runs `fn` as the loop runs its items: an escaping exception is recorded,
  // one diagnostic line is written, and the loop goes on.
  void Guard(const Closure& fn);

  bool HasReadyWork() const;
  size_t PendingTimers() const;

 private:
  struct Timer {
    Duration Due;
    uint64_t Sequence;
    Closure Run;
    std::weak_ptr<void> Target;
    bool HasTarget;
    std::shared_ptr<TimerHandle::State> State;
  };

  Loop();
  TimerHandle AddTimer(Duration delay, std::weak_ptr<void> target, bool hasTarget, Closure closure);
  bool RunOneReady();
  bool RunDueTimer();
  void RunTurn(const Closure& item);
  void EndTurn();

  std::shared_ptr<Clock> clock_;
  std::thread::id mainThread_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Closure> queue_;
  std::map<std::pair<Duration::rep, uint64_t>, Timer> timers_;
  uint64_t nextSequence_ = 0;
  std::vector<std::tuple<int, std::string, Closure>> phases_;
  std::vector<std::shared_ptr<void>> releases_;
  std::vector<std::string> unhandled_;
  int turnDepth_ = 0;
};

}  // namespace Platform
