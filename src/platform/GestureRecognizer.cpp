/*
 * Runs the action of a recognised tap on the main thread and, on Dispose, detaches the recogniser
 * from its view.
 */
#include "platform/GestureRecognizer.h"

#include "platform/Errors.h"
#include "platform/Loop.h"
#include "platform/View.h"

namespace Platform {

void GestureRecognizer::Fire() {
  Loop::AssertMain();
  if (disposed_ || !enabled_ || !action_) return;
  auto keep = action_;  // the action may remove its own recogniser
  keep(*this);
}

void GestureRecognizer::Dispose() {
  if (disposed_) return;
  if (auto view = view_.lock(); view && !view->IsDisposed())
    view->RemoveGestureRecognizer(std::static_pointer_cast<GestureRecognizer>(shared_from_this()));
  // Releases whatever the action captured, even while others still hold the recogniser.
  action_ = nullptr;
  disposed_ = true;
}

}  // namespace Platform
