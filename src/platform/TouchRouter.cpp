/*
 * Simulates taps and drags from screen points. A point picks a window, is shifted into that
 * window's coordinates and hit-tested once; the view found then starts the search for a receiver
 * in a tap, or gets the whole sequence in a drag. The outcome is filled in before any handler
 * runs, and a view disposed by its own handler gets no further touches.
 */
#include "platform/TouchRouter.h"

#include "platform/Application.h"
#include "platform/GestureRecognizer.h"
#include "platform/Touch.h"
#include "platform/View.h"
#include "platform/Window.h"

namespace Platform {

// Walks the window list backwards because the last window is the topmost. Null when no visible
// window contains the point.
std::shared_ptr<Window> TouchRouter::WindowAt(Point screenPoint) {
  auto windows = Application::Shared().Windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    const auto& window = *it;
    if (window->IsDisposed() || window->Hidden() || !window->IsVisible()) continue;
    if (window->Frame().Contains(screenPoint)) return window;
  }
  return nullptr;
}

namespace {
struct Began {
  TouchOutcome Outcome;
  std::shared_ptr<Touch> TouchPoint;
  Event TouchEvent;
};

// The shared start of a tap and a drag. Without a window TouchPoint stays null, so callers must
// check Outcome.Hit before using it.
Began Begin(Point screenPoint) {
  Began began;
  auto window = TouchRouter::WindowAt(screenPoint);
  began.Outcome.Window = window;
  if (!window) return began;
  Rect frame = window->Frame();
  // A screen point (110, 70) in a window at (100, 50) becomes (10, 20).
  Point local{screenPoint.X - frame.X(), screenPoint.Y - frame.Y()};
  // The hit test gets a non-null event, still without touches, which tells it apart from the query
  // in HitAt. The touch needs the hit view, so the full event can be built only afterwards.
  began.Outcome.Hit = window->HitTest(local, &began.TouchEvent);
  began.TouchPoint = std::make_shared<Touch>(window, local, began.Outcome.Hit);
  began.TouchEvent = Event(EventType::Touches, {began.TouchPoint});
  return began;
}
}  // namespace

std::shared_ptr<View> TouchRouter::HitAt(Point screenPoint) {
  auto window = WindowAt(screenPoint);
  if (!window) return nullptr;
  return window->HitTest(Point{screenPoint.X - window->Frame().X(), screenPoint.Y - window->Frame().Y()}, nullptr);
}

TouchOutcome TouchRouter::Tap(Point screenPoint) {
  auto began = Begin(screenPoint);
  auto& outcome = began.Outcome;
  if (!outcome.Hit) return outcome;
  for (auto view = outcome.Hit; view; view = view->IsDisposed() ? nullptr : view->Superview()) {
    if (view->TakesUserTap()) {
      outcome.Receiver = view;
      outcome.Taken = TouchOutcome::Route::View;
      view->PerformUserTap(*began.TouchPoint);
      return outcome;
    }
    // Iterates over a copy, which keeps the recogniser alive during Fire even if its action
    // removes it from the view.
    for (const auto& recognizer : std::vector<std::shared_ptr<GestureRecognizer>>(view->GestureRecognizers())) {
      if (!recognizer->Enabled() || !std::dynamic_pointer_cast<TapGestureRecognizer>(recognizer)) continue;
      outcome.Receiver = view;
      outcome.Taken = TouchOutcome::Route::Recognizer;
      recognizer->Fire();
      return outcome;
    }
  }
  // No view up the chain took the tap, so the hit view itself gets began and ended.
  outcome.Receiver = outcome.Hit;
  outcome.Taken = TouchOutcome::Route::Responder;
  TouchSet touches{began.TouchPoint};
  outcome.Hit->TouchesBegan(touches, began.TouchEvent);
  if (!outcome.Hit->IsDisposed()) outcome.Hit->TouchesEnded(touches, began.TouchEvent);
  return outcome;
}

// Skips the tap checks: controls and recognisers are not asked. A single point gives began and
// ended with no move; no points give an empty outcome.
TouchOutcome TouchRouter::Drag(const std::vector<Point>& screenPoints) {
  if (screenPoints.empty()) return {};
  auto began = Begin(screenPoints.front());
  auto& outcome = began.Outcome;
  if (!outcome.Hit) return outcome;
  outcome.Receiver = outcome.Hit;
  outcome.Taken = TouchOutcome::Route::Responder;
  Rect frame = outcome.Window->Frame();
  TouchSet touches{began.TouchPoint};
  auto hit = outcome.Hit;
  hit->TouchesBegan(touches, began.TouchEvent);
  for (std::size_t i = 1; i < screenPoints.size() && !hit->IsDisposed(); ++i) {
    // The event shares this Touch, so moving it also updates what the event carries. The window's
    // frame was read once, at the start.
    began.TouchPoint->MoveTo(Point{screenPoints[i].X - frame.X(), screenPoints[i].Y - frame.Y()});
    hit->TouchesMoved(touches, began.TouchEvent);
  }
  if (!hit->IsDisposed()) hit->TouchesEnded(touches, began.TouchEvent);
  return outcome;
}

}  // namespace Platform
