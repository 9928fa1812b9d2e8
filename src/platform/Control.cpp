/*
 * Keeps the handlers in the order they were added and runs those of one event, for code and for
 * user taps alike. Tokens count up and are not reused, so an old one cannot remove a later
 * handler.
 */
#include "platform/Control.h"

#include <algorithm>

#include "platform/Errors.h"

namespace Platform {

int Control::AddTarget(Handler handler, ControlEvent event) {
  CheckUsable();
  if (!handler) throw ArgumentError("AddTarget needs a handler");
  int token = nextToken_++;
  targets_.push_back(Target{token, event, std::make_shared<Handler>(std::move(handler))});
  return token;
}

void Control::RemoveTarget(int token) {
  CheckUsable();
  std::erase_if(targets_, [token](const Target& t) { return t.Token == token; });
}

void Control::RemoveTargets(ControlEvent event) {
  CheckUsable();
  std::erase_if(targets_, [event](const Target& t) { return t.Event == event; });
}

bool Control::HasTargets(ControlEvent event) const {
  CheckUsable();
  return std::any_of(targets_.begin(), targets_.end(), [event](const Target& t) { return t.Event == event; });
}

void Control::SendActions(ControlEvent event) {
  CheckUsable();
  // A handler may change targets_ or drop the last outside reference to this control. So the
  // control is held and the matching handlers are copied first; one removed during the run still
  // runs.
  auto keep = shared_from_this();
  std::vector<std::shared_ptr<Handler>> runs;
  for (const auto& t : targets_)
    if (t.Event == event) runs.push_back(t.Run);
  for (const auto& run : runs) (*run)();
}

bool Control::TakesUserTap() const { return !IsDisposed() && enabled_; }

void Control::PerformUserTap(const Touch&) { SendActions(ControlEvent::TouchUpInside); }

void Control::ReleaseReferences() { targets_.clear(); }

}  // namespace Platform
