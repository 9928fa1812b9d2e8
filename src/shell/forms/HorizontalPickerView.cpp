/*
 * Shows a row of titles as pages of a horizontal scroll view, keeping labels only for the pages
 * near the current offset. ReloadData asks the data source for the item count and starts again at
 * page 0; scrolling then calls TileLabels through PickerScrollDelegate, and the end of a
 * deceleration calls UpdateSelectedIndex, which informs the delegate. Setup must come before
 * reloading, selecting or changing the insets, since these use the scroll view it creates.
 */
#include "shell/forms/HorizontalPickerView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "colours/ColorHelper.h"
#include "platform/Label.h"
#include "platform/graphics/GraphicsContext.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/ShellImages.h"
#include "shell/theme/Theme.h"

namespace QuarnLib {

using ColorPicker::ColorHelper;

namespace {

// Null when the bundle has no such image; DrawRect then leaves that layer out.
Platform::ImagePtr TintedBundleImage(const char* name, const Platform::ColorPtr& color) {
  auto image = Platform::Image::FromBundle(name);
  return image ? ColorHelper::TintImage(image, color) : nullptr;
}

}  // namespace

// Construction takes two steps because Setup passes on a shared pointer to the picker, which does
// not exist yet while the constructor runs.
std::shared_ptr<HorizontalPickerView> MakeHorizontalPicker(const Platform::Rect& frame) {
  auto picker = std::make_shared<HorizontalPickerView>(frame);
  picker->Setup();
  return picker;
}

HorizontalPickerView::HorizontalPickerView(const Platform::Rect& frame) : Platform::View(frame) {
  textColor_ = Platform::Color::Black();
  auto application = QuarnLibApplication::Current();
  auto theme = application ? application->Theme : nullptr;
  Platform::ColorPtr bar = theme ? theme->BarColor : nullptr;
  Platform::ColorPtr tint = theme ? theme->BarTintColor : nullptr;
  if (auto image = TintedBundleImage(ShellImages::PickerBackgroundImageName, bar))
    background_ = image->CreateResizable({5, 0, 5, 0}, Platform::ResizingMode::Stretch);
  if (auto image = TintedBundleImage(ShellImages::PickerIndicatorImageName, bar))
    indicator_ = image->CreateResizable({0, 1, 0, 1}, Platform::ResizingMode::Stretch);
  overlay_ = TintedBundleImage(ShellImages::PickerOverlayImageName, tint);
  Layer().CornerRadius = 3;
  Layer().BorderColor = tint;
  Layer().BorderWidth = 1;
  SetClipsToBounds(true);
}

void HorizontalPickerView::Setup() {
  // A second call keeps the existing scroll view.
  if (scrollView_) return;
  scrollView_ = std::make_shared<Platform::ScrollView>(Bounds().Inset(edgeInsets_));
  // Lets neighbouring titles show in the margins beside the page; the picker itself clips at its
  // own bounds.
  scrollView_->SetClipsToBounds(false);
  scrollView_->SetShowsHorizontalScrollIndicator(false);
  scrollView_->SetShowsVerticalScrollIndicator(false);
  scrollView_->SetPagingEnabled(true);
  scrollView_->SetBounces(false);
  scrollView_->SetScrollDelegate(std::make_shared<PickerScrollDelegate>(SelfAs<HorizontalPickerView>()));
  AddSubview(scrollView_);
}

double HorizontalPickerView::PageWidth() const { return scrollView_ ? scrollView_->Frame().Size.Width : 0; }

void HorizontalPickerView::SetFont(const Platform::Font& font) {
  font_ = font;
  // Recycled labels are updated too, because reuse sets only their text and position.
  for (auto* labels : {&visible_, &recycled_})
    for (auto& label : *labels) label->SetFont(font);
}

void HorizontalPickerView::SetTextColor(Platform::ColorPtr color) {
  textColor_ = std::move(color);
  for (auto* labels : {&visible_, &recycled_})
    for (auto& label : *labels) label->SetTextColor(textColor_);
}

// New insets change the page width, and with it each label's place, so the picker reloads and
// returns to item 0. A picker 300 wide with 50 on the left and right has pages of 200.
void HorizontalPickerView::SetEdgeInsets(const Platform::EdgeInsets& insets) {
  if (insets == edgeInsets_) return;
  edgeInsets_ = insets;
  scrollView_->SetFrame(Bounds().Inset(insets));
  ReloadData();
  scrollView_->LayoutIfNeeded();
}

void HorizontalPickerView::SetShowsSelectionIndicator(bool shows) {
  if (shows == showsIndicator_) return;
  showsIndicator_ = shows;
  SetNeedsDisplay();
}

void HorizontalPickerView::ReloadData() {
  selectedIndex_ = 0;
  itemCount_ = 0;
  // Labels are dropped here and not recycled: their size was fixed when they were made and may not
  // fit the present page.
  for (auto* labels : {&visible_, &recycled_})
    for (auto& label : *labels) label->RemoveFromSuperview();
  visible_.clear();
  recycled_.clear();
  if (auto source = DataSource()) itemCount_ = source->NumberOfItems(*this);
  // The new count is already set, so tiling caused by this scroll works with it.
  SelectIndex(0, false);
  scrollView_->SetContentSize({PageWidth() * itemCount_, scrollView_->Frame().Size.Height});
  TileLabels();
}

// Only scrolls; selectedIndex_ is written by ReloadData and UpdateSelectedIndex.
void HorizontalPickerView::SelectIndex(int index, bool animated) {
  scrollView_->SetContentOffset({PageWidth() * index, 0}, animated);
}

void HorizontalPickerView::Configure(Platform::Label& label, int index) {
  if (auto source = DataSource()) label.SetText(source->TitleForItem(*this, index));
  Platform::Rect frame = label.Frame();
  // The x position also records the label's index, which TileLabels reads back by dividing by the
  // page width.
  label.SetFrame({PageWidth() * index, frame.Origin.Y, frame.Size.Width, frame.Size.Height});
}

// Keeps labels for the current page and two on either side. With pages of 100, ten items and an
// offset of 350, the current page is 3 and the window is 1 to 5; a label for page 0 moves to the
// recycled list and is reused for a page without one.
void HorizontalPickerView::TileLabels() {
  double width = PageWidth();
  // A picker without width shows its first pages.
  // The page under the offset, within the items; counted in 64 bits, so
  // the pages beside the last of 2^31-1 items need no int above its range.
  const double offsetPage = width > 0 ? std::floor(scrollView_->ContentOffset().X / width) : 0;
  const int64_t lastItem = int64_t{itemCount_} - 1;
  // Clamping happens before the cast, because converting a double outside the integer's range is
  // undefined. The inner max keeps the bounds in order when there are no items; last is then -1,
  // so the visible labels are recycled and none is added.
  const int64_t current = static_cast<int64_t>(std::clamp(offsetPage, 0.0, static_cast<double>(std::max<int64_t>(lastItem, 0))));
  const int first = static_cast<int>(std::max<int64_t>(current - 2, 0));
  const int last = static_cast<int>(std::min<int64_t>(current + 2, lastItem));
  auto indexOf = [width](const Platform::Label& label) {
    // Rounds to the nearest page, so a small floating-point error in x cannot give the index
    // below.
    return width > 0 ? static_cast<int>(std::lround(label.Frame().Origin.X / width)) : 0;
  };
  std::vector<std::shared_ptr<Platform::Label>> kept;
  for (auto& label : visible_) {
    int index = indexOf(*label);
    if (index < first || index > last) {
      label->RemoveFromSuperview();
      recycled_.push_back(label);
    } else {
      kept.push_back(label);
    }
  }
  visible_ = std::move(kept);
  for (int i = first; i <= last; ++i) {
    bool shown = std::any_of(visible_.begin(), visible_.end(), [&](const auto& label) { return indexOf(*label) == i; });
    if (shown) continue;
    std::shared_ptr<Platform::Label> label;
    if (!recycled_.empty()) {
      label = recycled_.front();
      recycled_.erase(recycled_.begin());
    } else {
      Platform::Size size = scrollView_->Frame().Size;
      label = std::make_shared<Platform::Label>(Platform::Rect{0, 0, size.Width, size.Height});
      label->SetBackgroundColor(Platform::Color::Clear());
      label->SetFont(font_);
      label->SetTextColor(textColor_);
      label->SetTextAlignment(Platform::TextAlignment::Center);
    }
    Configure(*label, i);
    scrollView_->AddSubview(label);
    visible_.push_back(label);
  }
}

void HorizontalPickerView::UpdateSelectedIndex() {
  double width = PageWidth();
  // Uses the nearest page, unlike the floor in TileLabels: with pages of 100, an offset of 260
  // selects 3. The delegate is called even if the index has not changed.
  selectedIndex_ = width > 0 ? static_cast<int>(std::lround(scrollView_->ContentOffset().X / width)) : 0;
  if (auto delegate = Delegate()) delegate->DidSelectItem(*this, selectedIndex_);
}

std::shared_ptr<Platform::View> HorizontalPickerView::HitTest(Platform::Point point, const Platform::Event* event) {
  if (Hidden() || IsDisposed() || !PointInside(point, event)) return nullptr;
  // Touches in the margins also go to the scroll view, so a drag may start anywhere inside the
  // picker.
  return scrollView_;
}

// The order sets the layers: background, the base view's drawing, overlay, then the indicator. The
// indicator is 60 wide and centred, so in a picker 300 wide it covers 120 to 180.
void HorizontalPickerView::DrawRect(Platform::GraphicsContext& context, const Platform::Rect& rect) {
  Platform::Rect bounds = Bounds();
  if (background_) context.DrawImage(*background_, bounds);
  Platform::View::DrawRect(context, rect);
  if (overlay_) context.DrawImage(*overlay_, bounds);
  if (showsIndicator_ && indicator_)
    context.DrawImage(*indicator_, {bounds.Size.Width / 2 - 30, 0, 60, bounds.Size.Height});
}

void PickerScrollDelegate::DidScroll(Platform::ScrollView&) {
  if (auto picker = Picker()) picker->TileLabels();
}

// Selection is reported once the scroll has come to rest, not for the pages passed on the way.
void PickerScrollDelegate::DidEndDecelerating(Platform::ScrollView&) {
  if (auto picker = Picker()) picker->UpdateSelectedIndex();
}

}  // namespace QuarnLib
