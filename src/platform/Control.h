// Controls: views with an enabled state and event handlers. A user action
// (through the touch routing) sends the control's events; values set in
// code send none.
#pragma once

#include <functional>
#include <vector>

#include "platform/View.h"

namespace Platform {

class Control : public View {
 public:
  using Handler = std::function<void()>;

  using View::View;

  bool Enabled() const { return Checked(enabled_); }
  void SetEnabled(bool enabled) { Store(enabled_, enabled); }

  // Handlers of one event run in the order they were added. Returns a token
  // for RemoveTarget.
  int AddTarget(Handler handler, ControlEvent event);
  void RemoveTarget(int token);
  void RemoveTargets(ControlEvent event);
  bool HasTargets(ControlEvent event) const;
  // Runs the handlers of `event`.
  void SendActions(ControlEvent event);

  // The touch routing gives a tap to an enabled control.
  bool TakesUserTap() const override;
  void PerformUserTap(const Touch& touch) override;

 protected:
  void ReleaseReferences() override;

 private:
  struct Target {
    int Token;
    ControlEvent Event;
    std::shared_ptr<Handler> Run;
  };
  bool enabled_ = true;
  std::vector<Target> targets_;
  int nextToken_ = 1;
};

}  // namespace Platform
