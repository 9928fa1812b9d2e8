// Clocks: monotonic time for timers, wall time for the app's dates, log lines
// and mail headers. Tests and scripted runs use the virtual clock, which moves
// only when told.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>

namespace Platform {

using Duration = std::chrono::nanoseconds;
using WallTime = std::chrono::system_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Duration Monotonic() const = 0;
  virtual WallTime WallNow() const = 0;
  virtual bool IsVirtual() const { return false; }
};

class RealClock final : public Clock {
 public:
  Duration Monotonic() const override;
  WallTime WallNow() const override;
};

// Starts at 2025-01-01T12:00:00Z; only Advance moves it.
class VirtualClock final : public Clock {
 public:
  VirtualClock();
  Duration Monotonic() const override { return Duration(monotonic_.load()); }
  WallTime WallNow() const override;
  bool IsVirtual() const override { return true; }
  void Advance(Duration d) { monotonic_ += d.count(); }

 private:
  std::atomic<Duration::rep> monotonic_{0};
  WallTime start_;
};

}  // namespace Platform
