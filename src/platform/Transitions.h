// Controller transitions run in two halves: the will half inside the call,
// the did half at the end of the turn (before layout). A transition that
// starts while did halves are pending completes them first, so callback
// sequences never interleave.
#pragma once

#include <functional>

namespace Platform {

class Transitions {
 public:
  // Call at the start of every transition.
  static void Begin();
  static void AddDidHalf(std::function<void()> didHalf);
  // Runs the pending did halves in the order their transitions started.
  static void Flush();
  static bool Pending();
  static void Reset();
};

}  // namespace Platform
