/*
 * Picks which stored action to run from the view that the platform's own hit test returns.
 */
#include "shell/theme/TouchView.h"

#include "platform/Touch.h"
#include "shell/theme/AlertHelper.h"

namespace QuarnLib {

TouchView::TouchView(const Platform::Rect& frame) : Platform::View(frame) {}

std::shared_ptr<Platform::View> TouchView::HitTest(Platform::Point point, const Platform::Event* event) {
  auto hit = Platform::View::HitTest(point, event);
  // A call without an event, such as a plain query for a point, leaves both actions alone.
  if (!event || event->Type() != Platform::EventType::Touches || !hit) return hit;
  try {
    // Copies: the action may replace itself or close the view.
    Action action = hit.get() == this ? selfTouched_ : subviewTouched_;
    if (action) action();
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
    return nullptr;
  }
  return hit;
}

void TouchView::ReleaseReferences() {
  // An action may capture an owner of this view; emptying both ends such a cycle.
  selfTouched_ = nullptr;
  subviewTouched_ = nullptr;
  Platform::View::ReleaseReferences();
}

}  // namespace QuarnLib
