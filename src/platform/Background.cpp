/*
 * Runs background jobs in one of three ways: at once in the caller, on up to four worker threads,
 * or one at a time through RunOne. Submit counts a job as outstanding and Finish uncounts it and
 * wakes the main loop. The mutex guards the queue shared by submitters and workers.
 */
#include "platform/Background.h"

#include <algorithm>

namespace Platform {

Executor& Executor::Default() {
  static Executor executor;
  return executor;
}

Executor::~Executor() { StopWorkers(); }

void Executor::SetMode(Mode mode) {
  if (mode == mode_) return;
  StopWorkers();
  mode_ = mode;
}

void Executor::StartWorkers() {
  if (!workers_.empty()) return;
  stopping_ = false;
  // hardware_concurrency may return 0, which becomes one worker; 16 cores give four.
  unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  for (unsigned i = 0; i < count; ++i) {
    workers_.emplace_back([this] {
      for (;;) {
        std::function<void()> job;
        {
          std::unique_lock lock(mutex_);
          available_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
          // A stopping worker leaves only once the queue is empty, so StopWorkers waits for the
          // queued jobs to run.
          if (jobs_.empty()) return;
          job = std::move(jobs_.front());
          jobs_.pop_front();
        }
        job();
        Finish();
      }
    });
  }
}

void Executor::StopWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  available_.notify_all();
  for (auto& t : workers_)
    if (t.joinable()) t.join();
  workers_.clear();
  stopping_ = false;
}

void Executor::Finish() {
  --outstanding_;
  // Wakes a loop that waits for background work to come back.
  Loop::Main().Post([] {});
}

void Executor::Submit(std::function<void()> job) {
  ++outstanding_;
  if (mode_ == Mode::Inline) {
    job();
    Finish();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (mode_ == Mode::Pool) StartWorkers();
  }
  available_.notify_one();
}

bool Executor::RunOne() {
  if (mode_ != Mode::Manual) return false;
  std::function<void()> job;
  {
    std::lock_guard lock(mutex_);
    if (jobs_.empty()) return false;
    job = std::move(jobs_.front());
    jobs_.pop_front();
  }
  // Run without the lock, so the job may itself call Submit.
  job();
  Finish();
  return true;
}

bool Executor::HasWaitingJobs() const {
  std::lock_guard lock(mutex_);
  return !jobs_.empty();
}

}  // namespace Platform
