/*
 * Reads real time from the system's clocks, and derives virtual wall time from a fixed start.
 */
#include "platform/Clock.h"

namespace Platform {

Duration RealClock::Monotonic() const {
  return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

WallTime RealClock::WallNow() const { return std::chrono::system_clock::now(); }

VirtualClock::VirtualClock() {
  using namespace std::chrono;
  start_ = sys_days{year{2025} / January / 1} + hours{12};
}

WallTime VirtualClock::WallNow() const {
  // Advancing 90 seconds from the start gives 12:01:30.
  return start_ + std::chrono::duration_cast<WallTime::duration>(Duration(monotonic_.load()));
}

}  // namespace Platform
