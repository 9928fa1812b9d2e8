/*
 * Lays bar items out from left to right in two passes. The first adds up the fixed widths and
 * counts the flexible spaces; the second places the views. SetItems only stores the items and asks
 * for layout, where their views are then shown.
 */
#include "platform/Toolbar.h"

#include <algorithm>

#include "platform/BarButtonItem.h"

namespace Platform {

Toolbar::Toolbar() : Toolbar(Rect{0, 0, 320, 44}) {}

Toolbar::Toolbar(const Rect& frame) : View(frame) {}

const std::vector<std::shared_ptr<BarButtonItem>>& Toolbar::Items() const {
  CheckUsable();
  return items_;
}

void Toolbar::SetItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
  CheckUsable();
  items_ = std::move(items);
  SetNeedsLayout();
}

void Toolbar::LayoutSubviews() {
  if (Hidden()) {
    views_.Clear(*this);
    return;
  }
  views_.Show(*this, items_);
  Rect bounds = Bounds();
  double used = 0;
  int flexible = 0;
  for (const auto& item : items_) {
    // A flexible space with a custom view counts as a fixed item, here and in the second pass.
    if (item->SystemItem() == BarButtonSystemItem::FlexibleSpace && !item->CustomView()) ++flexible;
    else used += BarItemViews::ItemWidth(*item);
  }
  // With 320 wide, 200 used and two flexible spaces, each gets 60. Overfull bars give them 0.
  double share = flexible > 0 ? std::max(0.0, bounds.Width() - used) / flexible : 0;
  double x = 0;
  for (const auto& item : items_) {
    bool flexibleSpace = item->SystemItem() == BarButtonSystemItem::FlexibleSpace && !item->CustomView();
    double width = flexibleSpace ? share : BarItemViews::ItemWidth(*item);
    if (auto view = views_.ViewFor(item)) {
      // A custom view keeps its height and is centred: 30 high in a 44 bar starts at 7.
      double height = item->CustomView() ? view->Frame().Height() : bounds.Height();
      view->SetFrame(Rect{x, (bounds.Height() - height) / 2, width, height});
    }
    x += width;
  }
}

void Toolbar::ReleaseReferences() {
  views_.Clear(*this);
  items_.clear();
}

}  // namespace Platform
