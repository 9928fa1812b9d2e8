/*
 * Lays out the bar from the controller's current top item, which is looked up afresh on each call
 * rather than stored. LayoutSubviews makes the Back item on first use, registers the bar with the
 * top item so that later changes mark the bar for layout, then places the item views and fits the
 * title between them. Until a first layout has run, BackItem gives null even on a deep stack.
 */
#include "platform/NavigationBar.h"

#include <algorithm>

#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"

namespace Platform {

namespace {
constexpr double Margin = 8;
}

NavigationBar::NavigationBar(const Rect& frame) : View(frame), title_(std::make_shared<Label>(Rect{})) {
  title_->SetTextAlignment(TextAlignment::Center);
  title_->SetFont(Font::System(17, FontWeight::Medium));
  AddSubview(title_);
}

std::shared_ptr<NavigationItem> NavigationBar::TopItem() const {
  auto nav = controller_.lock();
  auto top = nav ? nav->TopViewController() : nullptr;
  return top ? top->NavigationItem() : nullptr;
}

std::shared_ptr<BarButtonItem> NavigationBar::BackItem() const {
  auto nav = controller_.lock();
  auto item = TopItem();
  if (!nav || !item || item->LeftBarButtonItem() || nav->ViewControllers().size() < 2) return nullptr;
  return back_;
}

std::shared_ptr<BarButtonItem> NavigationBar::ShownLeftItem() const {
  auto item = TopItem();
  if (item && item->LeftBarButtonItem()) return item->LeftBarButtonItem();
  return BackItem();
}

std::shared_ptr<BarButtonItem> NavigationBar::ShownRightItem() const {
  auto item = TopItem();
  return item ? item->RightBarButtonItem() : nullptr;
}

void NavigationBar::LayoutSubviews() {
  if (!back_) {
    std::weak_ptr<NavigationController> nav = controller_;
    // The closure holds the controller weakly: the controller owns the bar and the bar owns this
    // item, so a strong pointer would close a cycle. A BackAction replaces the pop entirely.
    back_ = BarButtonItem::Titled("Back", [nav] {
      auto controller = nav.lock();
      if (!controller) return;
      auto top = controller->TopViewController();
      if (top && top->NavigationItem()->BackAction()) return top->NavigationItem()->BackAction()();
      controller->PopViewController(true);
    });
  }
  auto item = TopItem();
  if (item) item->SetDisplayingBar(SelfAs<View>());
  std::vector<std::shared_ptr<BarButtonItem>> shown;
  auto left = Hidden() ? nullptr : ShownLeftItem();
  auto right = Hidden() ? nullptr : ShownRightItem();
  if (left) shown.push_back(left);
  if (right) shown.push_back(right);
  views_.Show(*this, shown);
  Rect bounds = Bounds();
  double leftEnd = Margin, rightStart = bounds.Width() - Margin;
  if (left)
    if (auto view = views_.ViewFor(left)) {
      double width = BarItemViews::ItemWidth(*left);
      // A custom view keeps its own height and is centred: 30 high in a bar of 44 gives y = 7.
      // Other items take the full height, so y is 0.
      double height = left->CustomView() ? view->Frame().Height() : bounds.Height();
      view->SetFrame(Rect{Margin, (bounds.Height() - height) / 2, width, height});
      leftEnd = Margin + width;
    }
  if (right)
    if (auto view = views_.ViewFor(right)) {
      double width = BarItemViews::ItemWidth(*right);
      double height = right->CustomView() ? view->Frame().Height() : bounds.Height();
      rightStart = bounds.Width() - Margin - width;
      view->SetFrame(Rect{rightStart, (bounds.Height() - height) / 2, width, height});
    }
  // The title is centred in the bar, narrowed to stay clear of the items.
  double inset = std::max(leftEnd, bounds.Width() - rightStart);
  title_->SetText(item ? item->Title() : "");
  // With a bar 320 wide, a left item of 50 and a right item of 30, leftEnd is 58 and rightStart
  // 282. The inset is max(58, 38) = 58, so the title gets x = 58 and width 204. Wide items clamp
  // it to 0.
  title_->SetFrame(Rect{inset, 0, std::max(0.0, bounds.Width() - 2 * inset), bounds.Height()});
}

}  // namespace Platform
