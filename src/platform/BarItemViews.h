// The views bars show their items with: an item's custom view, or a button
// the bar makes once per system or titled item, whose tap runs the item's
// handler. Items learn their displaying view while shown.
#pragma once

#include <map>
#include <memory>
#include <vector>

namespace Platform {

class BarButtonItem;
class Button;
class View;

class BarItemViews {
 public:
  // Shows `items` (spaces get no view) as subviews of `bar`; views of items
  // no longer shown leave the bar and their items answer no view.
  void Show(View& bar, const std::vector<std::shared_ptr<BarButtonItem>>& items);
  // The view `item` is shown with (none for spaces).
  std::shared_ptr<View> ViewFor(const std::shared_ptr<BarButtonItem>& item);
  // Fixed spaces their width, custom views their frame width, buttons the
  // measured title + 20 (44 at least); 0 for flexible spaces.
  static double ItemWidth(const BarButtonItem& item);
  void Clear(View& bar);

 private:
  std::map<const BarButtonItem*, std::shared_ptr<Button>> buttons_;
  std::vector<std::weak_ptr<BarButtonItem>> shown_;
  std::vector<std::weak_ptr<View>> shownViews_;
};

}  // namespace Platform
