// Background work whose continuations come back to the thread that started
// it: started on the main thread, a continuation is posted to the main loop.
// Tests use the manual executor: jobs wait until the loop steps them, one at
// a time in start order.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Loop.h"

namespace Platform {

class Executor {
 public:
  enum class Mode { Pool, Manual, Inline };

  static Executor& Default();

  void SetMode(Mode mode);
  Mode GetMode() const { return mode_; }

  void Submit(std::function<void()> job);
  // Manual mode: runs the oldest waiting job; false when none waits.
  bool RunOne();
  bool HasWaitingJobs() const;
  // Jobs started and not yet finished (all modes).
  size_t Outstanding() const { return outstanding_.load(); }

  ~Executor();

 private:
  Executor() = default;
  void StartWorkers();
  void StopWorkers();
  void Finish();

  Mode mode_ = Mode::Pool;
  mutable std::mutex mutex_;
  std::condition_variable available_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
  std::atomic<size_t> outstanding_{0};
};

// The result of background work: a value or an exception.
template <class T>
class Outcome {
 public:
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  static Outcome Success(Stored v) { Outcome o; o.value_ = std::move(v); return o; }
  static Outcome Failure(std::exception_ptr e) { Outcome o; o.error_ = e; return o; }
  bool Succeeded() const { return !error_; }
  std::exception_ptr Error() const { return error_; }
  // The value, or rethrows the failure.
  const Stored& Get() const {
    if (error_) std::rethrow_exception(error_);
    return *value_;
  }

 private:
  std::optional<Stored> value_;
  std::exception_ptr error_;
};

template <class T>
class TaskSource;

template <class T>
class Task {
 public:
  using Continuation = std::function<void(const Outcome<T>&)>;

  // Sets the continuation; it runs once, on the starting context.
  void Then(Continuation continuation) {
    std::unique_lock lock(state_->Mutex);
    state_->Next = std::move(continuation);
    if (state_->Result) {
      lock.unlock();
      Dispatch(state_);
    }
  }
  bool IsDone() const {
    std::lock_guard lock(state_->Mutex);
    return state_->Result.has_value();
  }

  // Runs `work` in the background.
  template <class Work>
  static Task Run(Work work) {
    auto state = std::make_shared<State>();
    state->OnMain = Loop::IsMainThread();
    Executor::Default().Submit([state, work = std::move(work)]() mutable {
      Outcome<T> result;
      try {
        if constexpr (std::is_void_v<T>) {
          work();
          result = Outcome<T>::Success({});
        } else {
          result = Outcome<T>::Success(work());
        }
      } catch (...) {
        result = Outcome<T>::Failure(std::current_exception());
      }
      {
        std::lock_guard lock(state->Mutex);
        state->Result = std::move(result);
        if (!state->Next) return;
      }
      Dispatch(state);
    });
    return Task(state);
  }

 private:
  friend class TaskSource<T>;
  struct State {
    std::mutex Mutex;
    std::optional<Outcome<T>> Result;
    Continuation Next;
    bool OnMain = false;
    bool Dispatched = false;
  };
  explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}

  static void Dispatch(const std::shared_ptr<State>& state) {
    {
      std::lock_guard lock(state->Mutex);
      if (state->Dispatched) return;
      state->Dispatched = true;
    }
    auto run = [state] { state->Next(*state->Result); };
    if (state->OnMain) Loop::Main().Post(run);
    else run();
  }

  std::shared_ptr<State> state_;
};

// A task its creator completes: the continuation runs on the context that
// made the source (posted to the main loop when made on the main thread).
// Only the first Complete counts.
template <class T>
class TaskSource {
 public:
  TaskSource() : state_(std::make_shared<typename Task<T>::State>()) { state_->OnMain = Loop::IsMainThread(); }
  Task<T> GetTask() const { return Task<T>(state_); }
  void Complete(Outcome<T> outcome) {
    {
      std::lock_guard lock(state_->Mutex);
      if (state_->Result) return;
      state_->Result = std::move(outcome);
      if (!state_->Next) return;
    }
    Task<T>::Dispatch(state_);
  }

 private:
  std::shared_ptr<typename Task<T>::State> state_;
};

// Runs `work` in the background; `continuation` gets its outcome on the
// starting context.
template <class Work>
auto RunInBackground(Work work) {
  using T = std::invoke_result_t<Work>;
  return Task<T>::Run(std::move(work));
}

}  // namespace Platform
