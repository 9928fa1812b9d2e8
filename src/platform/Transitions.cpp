#include "platform/Transitions.h"

#include <deque>

#include "platform/Loop.h"
#include "platform/UiRuntime.h"

namespace Platform {

namespace {
std::deque<std::function<void()>>& Queue() {
  static std::deque<std::function<void()>> queue;
  return queue;
}
}  // namespace

void Transitions::Begin() {
  Loop::AssertMain();
  Flush();
}

void Transitions::AddDidHalf(std::function<void()> didHalf) {
  Loop::AssertMain();
  UiRuntime::EnsureInstalled();
  Queue().push_back(std::move(didHalf));
}

void Transitions::Flush() {
  // One at a time: a did half that starts a transition flushes the ones
  // queued before it first.
  while (!Queue().empty()) {
    auto next = std::move(Queue().front());
    Queue().pop_front();
    next();
  }
}

bool Transitions::Pending() { return !Queue().empty(); }

void Transitions::Reset() { Queue().clear(); }

}  // namespace Platform
