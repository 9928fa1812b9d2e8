/*
 * Turns a bar's items into subviews and keeps the two in step. Show takes the full new list each
 * time: it detaches items that left, gets a view for each remaining one through ViewFor, then
 * removes views no longer used. Items and views from the last Show are remembered weakly, so this
 * class does not keep them alive, while the buttons it made are owned by its map.
 */
#include "platform/BarItemViews.h"

#include <algorithm>

#include "platform/BarButtonItem.h"
#include "platform/Button.h"
#include "platform/graphics/TextMeasurer.h"

namespace Platform {

namespace {
const Font& ItemFont() {
  static const Font font = Font::System(17);
  return font;
}
}  // namespace

double BarItemViews::ItemWidth(const BarButtonItem& item) {
  if (item.CustomView()) return item.CustomView()->Frame().Width();
  if (item.SystemItem() == BarButtonSystemItem::FlexibleSpace) return 0;
  if (item.SystemItem() == BarButtonSystemItem::FixedSpace) return item.Width();
  if (item.Width() > 0) return item.Width();
  // A title measured at 20 gives 40 and is raised to 44; one measured at 60 gives 80.
  double text = TextMeasurer::Current()->Measure(item.DisplayTitle(), ItemFont()).Width;
  return std::max(44.0, text + 20);
}

std::shared_ptr<View> BarItemViews::ViewFor(const std::shared_ptr<BarButtonItem>& item) {
  if (item->CustomView()) return item->CustomView();
  if (item->IsSpace()) return nullptr;
  auto& button = buttons_[item.get()];
  if (!button) {
    button = std::make_shared<Button>(ButtonType::System);
    // The button holds its item weakly, so a button still on screen does not keep a released item
    // alive; its tap then does nothing.
    std::weak_ptr<BarButtonItem> weak = item;
    button->AddTarget(
        [weak] {
          if (auto item = weak.lock()) item->Tap();
        },
        ControlEvent::TouchUpInside);
  }
  // Refreshed on every call, so a changed title or enabled flag reaches an existing button at the
  // next Show.
  button->SetTitle(item->DisplayTitle());
  button->SetEnabled(item->Enabled());
  return button;
}

void BarItemViews::Show(View& bar, const std::vector<std::shared_ptr<BarButtonItem>>& items) {
  auto showsItem = [&](const BarButtonItem* item) {
    return std::any_of(items.begin(), items.end(), [&](const auto& i) { return i.get() == item; });
  };
  // Items that left the bar answer no view.
  for (const auto& weak : shown_)
    if (auto item = weak.lock(); item && !showsItem(item.get())) item->SetDisplayView(nullptr);
  // An item that leaves and later returns gets a new button.
  std::erase_if(buttons_, [&](const auto& entry) { return !showsItem(entry.first); });
  std::vector<std::shared_ptr<View>> views;
  for (const auto& item : items)
    if (auto view = ViewFor(item); view && !view->IsDisposed()) {
      views.push_back(view);
      // A view already in this bar is not added a second time.
      if (view->Superview().get() != &bar) bar.AddSubview(view);
      item->SetDisplayView(view);
    }
  // Views shown before and not now leave the bar.
  for (const auto& weak : shownViews_)
    if (auto view = weak.lock(); view && !view->IsDisposed() && view->Superview().get() == &bar &&
                                 std::find(views.begin(), views.end(), view) == views.end())
      view->RemoveFromSuperview();
  shown_.assign(items.begin(), items.end());
  shownViews_.assign(views.begin(), views.end());
}

void BarItemViews::Clear(View& bar) { Show(bar, {}); }

}  // namespace Platform
