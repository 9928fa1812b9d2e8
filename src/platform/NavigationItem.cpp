/*
 * Stores what a controller shows in the bar and marks the displaying bar for layout after each
 * change.
 */
#include "platform/NavigationItem.h"

#include "platform/Loop.h"
#include "platform/View.h"

namespace Platform {

void NavigationItem::SetTitle(std::string title) {
  title_ = std::move(title);
  Changed();
}

void NavigationItem::SetLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool) {
  // The old item may be the one whose action is calling this, so it is kept alive until the turn
  // ends.
  if (left_ && left_ != item) Loop::Main().DeferRelease(left_);
  left_ = std::move(item);
  Changed();
}

void NavigationItem::SetRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool) {
  if (right_ && right_ != item) Loop::Main().DeferRelease(right_);
  right_ = std::move(item);
  Changed();
}

void NavigationItem::Changed() {
  Loop::AssertMain();
  if (auto bar = bar_.lock(); bar && !bar->IsDisposed()) bar->SetNeedsLayout();
}

}  // namespace Platform
