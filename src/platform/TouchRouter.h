// Touch routing: a touch is hit-tested once, at touch-began, on the topmost
// visible window under it. Walking up from the hit view, the first view that
// takes a tap wins: an enabled control or editable input, a view with an
// enabled tap recogniser, a table or collection cell. Anything else gets the
// touches through the responder chain.
#pragma once

#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace Platform {

class View;
class Window;

struct TouchOutcome {
  enum class Route { None, View, Recognizer, Responder };
  std::shared_ptr<Platform::Window> Window;
  // What the hit test answered (none when nothing was hit).
  std::shared_ptr<Platform::View> Hit;
  // Who took the touch.
  std::shared_ptr<Platform::View> Receiver;
  Route Taken = Route::None;
};

class TouchRouter {
 public:
  // The topmost visible window containing the screen point.
  static std::shared_ptr<Window> WindowAt(Point screenPoint);
  // The view a touch at the screen point would hit; no touch is delivered
  // (the hit test runs without an event, so views that act on a touch's
  // hit test stay still).
  static std::shared_ptr<View> HitAt(Point screenPoint);
  static TouchOutcome Tap(Point screenPoint);
  // Began at the first point, moved through the others, ended at the last;
  // through the responder chain of the hit view.
  static TouchOutcome Drag(const std::vector<Point>& screenPoints);
};

}  // namespace Platform
