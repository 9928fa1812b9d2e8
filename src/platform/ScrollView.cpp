/*
 * Scrolling from code and by the user both pass through SetContentOffset, which takes the offset
 * unclamped and does nothing when it is unchanged. A scroll made inside a callback only sets a
 * pending flag, and LayoutSubviews later sends one did-scroll for however many were held back.
 */
#include "platform/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace Platform {

Point ScrollView::ContentOffset() const { return Bounds().Origin; }

void ScrollView::SetContentOffset(Point offset, bool) {
  CheckUsable();
  Rect bounds = Bounds();
  if (bounds.Origin == offset) return;
  SetBounds(Rect{offset, bounds.Size});
  NotifyDidScroll();
}

Point ScrollView::ClampOffset(Point offset) const {
  Rect bounds = Bounds();
  double minX = -contentInset_.Left, minY = -contentInset_.Top;
  // The outer max keeps the range valid when the content is smaller than the view. Content 600
  // high in a 400 high view, with insets 20 above and 50 below, gives -20 to 250.
  double maxX = std::max(minX, contentSize_.Width - bounds.Width() + contentInset_.Right);
  double maxY = std::max(minY, contentSize_.Height - bounds.Height() + contentInset_.Bottom);
  return Point{std::clamp(offset.X, minX, maxX), std::clamp(offset.Y, minY, maxY)};
}

void ScrollView::UserScroll(Point target, int steps) {
  CheckUsable();
  auto keep = shared_from_this();
  steps = std::max(1, steps);
  Point start = ContentOffset();
  Point end = ClampOffset(target);
  for (int i = 1; i <= steps; ++i) {
    Point step{start.X + (end.X - start.X) * i / steps, start.Y + (end.Y - start.Y) * i / steps};
    SetContentOffset(step);
  }
  // Rounds to the nearest page, then clamps again: at width 320 an end of 500 settles at 640 if
  // the content reaches that far.
  if (paging_) {
    Rect bounds = Bounds();
    Point settled = end;
    if (bounds.Width() > 0) settled.X = std::round(end.X / bounds.Width()) * bounds.Width();
    if (bounds.Height() > 0) settled.Y = std::round(end.Y / bounds.Height()) * bounds.Height();
    SetContentOffset(ClampOffset(settled));
  }
  if (auto* delegate = ActiveScrollDelegate()) delegate->DidEndDecelerating(*this);
}

void ScrollView::NotifyDidScroll() {
  if (InCallback()) {
    pendingDidScroll_ = true;
    SetNeedsLayout();
    return;
  }
  if (auto* delegate = ActiveScrollDelegate()) delegate->DidScroll(*this);
}

void ScrollView::LayoutSubviews() {
  if (pendingDidScroll_ && !InCallback()) {
    pendingDidScroll_ = false;
    if (auto* delegate = ActiveScrollDelegate()) delegate->DidScroll(*this);
  }
}

void ScrollView::ReleaseReferences() { delegate_.reset(); }

}  // namespace Platform
