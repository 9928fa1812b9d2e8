/*
 * Runs posted closures and due timers one turn at a time. Posting fills a queue and a timer map
 * under the mutex; the running side takes one item out, runs it with the lock released, then runs
 * the turn phases and frees deferred objects. Exceptions from items and phases are recorded
 * instead of ending the loop. Turn phases and deferred releases are not covered by the mutex, so
 * they must stay on the main thread. With a virtual clock, time moves only by jumps from timer to
 * timer or to a requested end.
 */
#include "platform/Loop.h"

#include <algorithm>
#include <cstdio>

#include "platform/Background.h"
#include "platform/Errors.h"

namespace Platform {

namespace {
// The slot and its lock are never destroyed: objects that go after main
// returns (statics of the application and its screens) may still post or
// check the thread while they go, and the loop must outlive them.
std::unique_ptr<Loop>& MainLoopSlot() {
  static auto* loop = new std::unique_ptr<Loop>();
  return *loop;
}
std::mutex& MainLoopMutex() {
  static auto* m = new std::mutex();
  return *m;
}
}  // namespace

void TimerHandle::Cancel() {
  // Only sets a flag; the entry stays in the timer map until a later pass reaches it and drops it.
  if (state_) state_->Cancelled = true;
}

bool TimerHandle::IsActive() const { return state_ && !state_->Cancelled && !state_->Fired; }

Loop::Loop() : clock_(std::make_shared<RealClock>()), mainThread_(std::this_thread::get_id()) {}

// The thread whose call creates the loop becomes the main thread, so the first call must come from
// there.
Loop& Loop::Main() {
  std::lock_guard lock(MainLoopMutex());
  auto& slot = MainLoopSlot();
  if (!slot) slot.reset(new Loop());
  return *slot;
}

bool Loop::IsMainThread() { return std::this_thread::get_id() == Main().mainThread_; }

void Loop::AssertMain() {
  if (!IsMainThread()) throw WrongThread("a UI call was made off the main thread");
}

// The calling thread becomes the new main thread, and a null clock selects a virtual one.
void Loop::ResetForTest(std::shared_ptr<Clock> clock) {
  auto fresh = std::unique_ptr<Loop>(new Loop());
  fresh->clock_ = clock ? std::move(clock) : std::make_shared<VirtualClock>();
  // Declared outside the locked block so that the old loop dies after the unlock. A destructor
  // that posts goes through Main(), which takes the same mutex and would otherwise block forever.
  std::unique_ptr<Loop> old;
  {
    std::lock_guard lock(MainLoopMutex());
    old = std::move(MainLoopSlot());
    MainLoopSlot() = std::move(fresh);
  }
  // Queued closures of the old loop may own objects whose destructors post;
  // they are dropped after the new loop is in place.
  old.reset();
}

void Loop::SetClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }

void Loop::Post(Closure closure) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(closure));
  }
  wake_.notify_all();
}

TimerHandle Loop::PostDelayed(Duration delay, Closure closure) {
  return AddTimer(delay, {}, false, std::move(closure));
}

TimerHandle Loop::PostDelayedFor(Duration delay, std::weak_ptr<void> target, Closure closure) {
  return AddTimer(delay, std::move(target), true, std::move(closure));
}

TimerHandle Loop::AddTimer(Duration delay, std::weak_ptr<void> target, bool hasTarget, Closure closure) {
  auto state = std::make_shared<TimerHandle::State>();
  {
    std::lock_guard lock(mutex_);
    // A negative delay counts as zero.
    Duration due = clock_->Monotonic() + std::max(delay, Duration::zero());
    uint64_t seq = nextSequence_++;
    // The key sorts by due time and then by sequence number, so begin() is the earliest timer, and
    // timers due at the same moment run in the order they were added.
    timers_.emplace(std::make_pair(due.count(), seq),
                    Timer{due, seq, std::move(closure), std::move(target), hasTarget, state});
  }
  wake_.notify_all();
  return TimerHandle(state);
}

void Loop::Discard() {
  // Repeats because closures destroyed in one round may have posted new ones.
  for (;;) {
    std::deque<Closure> queue;
    std::map<std::pair<Duration::rep, uint64_t>, Timer> timers;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty() && timers_.empty()) break;
      queue.swap(queue_);
      timers.swap(timers_);
    }
    // Dropped outside the lock: what the closures held may post as it goes.
  }
  auto releases = std::move(releases_);
  releases_.clear();
}

void Loop::AddTurnPhase(int order, std::string name, Closure step) {
  phases_.emplace_back(order, std::move(name), std::move(step));
  // A stable sort keeps phases of equal order in the order they were added.
  std::stable_sort(phases_.begin(), phases_.end(),
                   [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
}

bool Loop::HasTurnPhase(const std::string& name) const {
  return std::any_of(phases_.begin(), phases_.end(), [&](const auto& p) { return std::get<1>(p) == name; });
}

void Loop::RunTurnPhases() { EndTurn(); }

void Loop::DeferRelease(std::shared_ptr<void> object) {
  if (object) releases_.push_back(std::move(object));
}

std::vector<std::string> Loop::UnhandledErrors() const {
  std::lock_guard lock(mutex_);
  return unhandled_;
}

void Loop::ClearUnhandledErrors() {
  std::lock_guard lock(mutex_);
  unhandled_.clear();
}

void Loop::Guard(const Closure& fn) {
  try {
    fn();
  } catch (...) {
    auto messages = ExceptionMessages(std::current_exception());
    std::string text;
    for (const auto& m : messages) text += (text.empty() ? "" : " / ") + m;
    std::fprintf(stderr, "quarn: unhandled error in the run loop: %s\n", text.c_str());
    // Locked only after fn has ended, so fn itself is free to post.
    std::lock_guard lock(mutex_);
    unhandled_.push_back(text);
  }
}

void Loop::RunTurn(const Closure& item) {
  // The depth tells RunUntilIdle, when an item calls it, that a turn is already under way. Guard
  // catches what the item throws, so the count is brought back down.
  ++turnDepth_;
  Guard(item);
  EndTurn();
  --turnDepth_;
}

void Loop::EndTurn() {
  // A phase must not add another phase, since that would change the vector being walked.
  for (const auto& phase : phases_) Guard(std::get<2>(phase));
  // Freed after the layout phase, so a handler that released its own screen
  // ran on live memory.
  auto releases = std::move(releases_);
  // The list is emptied before the objects die, so a destructor that defers another release adds
  // to a fresh list, which a later turn frees.
  releases_.clear();
  releases.clear();
}

bool Loop::RunOneReady() {
  Closure item;
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return false;
    // Taken out under the lock but run after it, because the item may call Post, which locks the
    // same mutex.
    item = std::move(queue_.front());
    queue_.pop_front();
  }
  RunTurn(item);
  return true;
}

bool Loop::RunDueTimer() {
  Timer timer;
  {
    std::lock_guard lock(mutex_);
    auto now = clock_->Monotonic();
    for (;;) {
      if (timers_.empty()) return false;
      auto it = timers_.begin();
      // The map is sorted by due time, so when the first timer is not due, none is.
      if (it->second.Due > now) return false;
      timer = std::move(it->second);
      timers_.erase(it);
      if (!timer.State->Cancelled) break;
    }
  }
  // Set before the closure runs, so its handle already reads inactive inside it.
  timer.State->Fired = true;
  // A timer whose target is gone is used up without a turn; true tells the caller to look again.
  if (timer.HasTarget && timer.Target.expired()) return true;
  RunTurn(timer.Run);
  return true;
}

bool Loop::HasReadyWork() const {
  std::lock_guard lock(mutex_);
  if (!queue_.empty()) return true;
  return !timers_.empty() && timers_.begin()->second.Due <= clock_->Monotonic();
}

size_t Loop::PendingTimers() const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (const auto& [key, t] : timers_)
    if (!t.State->Cancelled) ++n;
  return n;
}

void Loop::RunUntilIdle(bool advanceTimers, const Closure& onWaiting) {
  auto& executor = Executor::Default();
  bool waited = false;
  // Code that ran outside the loop (a test's direct calls) ends like a turn:
  // its transitions complete, layout runs, releases are freed.
  if (turnDepth_ == 0) EndTurn();
  for (;;) {
    // Every item leads back to the queue, so posted closures go ahead of due timers, and both go
    // ahead of executor jobs.
    if (RunOneReady() || RunDueTimer()) continue;
    if (executor.RunOne()) continue;
    if (executor.Outstanding() > 0) {
      // Called at most once per run; the loop then starts over, as the callback may have added
      // work.
      if (onWaiting && !waited) {
        waited = true;
        onWaiting();
        continue;
      }
      // Pool jobs finish on their own threads and post back.
      std::unique_lock lock(mutex_);
      // The wait is capped at 50 ms so that the outstanding count is checked again even when a job
      // ends without posting.
      wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return !queue_.empty(); });
      continue;
    }
    if (advanceTimers && clock_->IsVirtual()) {
      Duration next;
      {
        std::lock_guard lock(mutex_);
        while (!timers_.empty() && timers_.begin()->second.State->Cancelled) timers_.erase(timers_.begin());
        // Cancelled timers were dropped just before, so time is not moved forward for them.
        if (timers_.empty()) return;
        next = timers_.begin()->second.Due;
      }
      auto& virtualClock = static_cast<VirtualClock&>(*clock_);
      auto now = virtualClock.Monotonic();
      // Jumps straight to the next due time; the next round then runs that timer.
      if (next > now) virtualClock.Advance(next - now);
      continue;
    }
    return;
  }
}

void Loop::Advance(Duration d) {
  if (!clock_->IsVirtual()) throw InvalidOperation("Advance needs the virtual clock");
  auto& virtualClock = static_cast<VirtualClock&>(*clock_);
  // From time 0 with timers due at 30 and 70, advancing by 50 runs the first at 30 and ends at 50
  // with the second still pending. If the first adds a timer with a delay of 10, that one runs at
  // 40.
  Duration end = virtualClock.Monotonic() + d;
  RunUntilIdle();
  for (;;) {
    Duration next;
    {
      std::lock_guard lock(mutex_);
      while (!timers_.empty() && timers_.begin()->second.State->Cancelled) timers_.erase(timers_.begin());
      if (timers_.empty() || timers_.begin()->second.Due > end) break;
      next = timers_.begin()->second.Due;
    }
    auto now = virtualClock.Monotonic();
    if (next > now) virtualClock.Advance(next - now);
    RunDueTimer();
    // Finishes everything this timer set off before the next due time is read, so newly added
    // timers are taken in order.
    RunUntilIdle();
  }
  auto now = virtualClock.Monotonic();
  // The clock is never set back, even if a closure has already moved it past the end.
  if (end > now) virtualClock.Advance(end - now);
  RunUntilIdle();
}

void Loop::WaitAndRun(Duration timeout) {
  {
    std::unique_lock lock(mutex_);
    auto wait = timeout;
    if (!timers_.empty()) {
      auto untilTimer = timers_.begin()->second.Due - clock_->Monotonic();
      // With a timeout of 100 ms and a timer due in 30 ms the wait is 30 ms; an overdue timer
      // gives zero instead of a negative wait.
      wait = std::min(wait, std::max(untilTimer, Duration::zero()));
    }
    wake_.wait_for(lock, wait, [this] { return !queue_.empty(); });
  }
  RunUntilIdle();
}

}  // namespace Platform
