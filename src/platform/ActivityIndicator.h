// An activity indicator: only its animating state matters.
#pragma once

#include "platform/View.h"

namespace Platform {

class ActivityIndicator : public View {
 public:
  using View::View;

  bool IsAnimating() const { return Checked(animating_); }
  void StartAnimating() { Store(animating_, true); }
  void StopAnimating() { Store(animating_, false); }

 private:
  bool animating_ = false;
};

}  // namespace Platform
