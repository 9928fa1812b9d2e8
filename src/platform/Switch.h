// A switch: a user toggle flips On and sends value-changed; code changes
// send nothing.
#pragma once

#include "platform/Control.h"

namespace Platform {

class Switch : public Control {
 public:
  Switch();
  explicit Switch(const Rect& frame);

  bool On() const { return Checked(on_); }
  void SetOn(bool on, bool animated = false);

  void PerformUserTap(const Touch& touch) override;

 private:
  bool on_ = false;
};

}  // namespace Platform
