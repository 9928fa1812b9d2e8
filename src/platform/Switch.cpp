/*
 * A tap flips the state before sending value-changed, so a handler that reads On sees the new
 * value.
 */
#include "platform/Switch.h"

namespace Platform {

Switch::Switch() : Switch(Rect{0, 0, 51, 31}) {}

Switch::Switch(const Rect& frame) : Control(frame) {}

void Switch::SetOn(bool on, bool) {
  CheckUsable();
  on_ = on;
}

void Switch::PerformUserTap(const Touch&) {
  CheckUsable();
  on_ = !on_;
  SendActions(ControlEvent::ValueChanged);
}

}  // namespace Platform
