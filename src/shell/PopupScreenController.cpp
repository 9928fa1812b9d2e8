/*
 * Shows another controller's view in a panel over the first subview of the application's first
 * window. ShowFrom and ShowAt store a source view or a point and attach the popup's view to that
 * host; LayoutPopup then sizes and places the panel, and runs again after subview layout and on a
 * change of orientation. LoadView nests the content in the panel, and the panel in a touch view
 * whose own touches close the popup unless staysOpen_ is set. Close detaches the view and calls
 * closed_, while contentShown_ keeps the content's appear and disappear calls paired.
 */
#include "shell/PopupScreenController.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Window.h"
#include "platform/graphics/Color.h"
#include "shell/QuarnLibApplication.h"
#include "shell/Theme.h"
#include "shell/TouchView.h"

namespace QuarnLib {

namespace {

constexpr int Flexible = Platform::Autoresizing::FlexibleWidth | Platform::Autoresizing::FlexibleHeight;

// NaN wins whichever argument holds it, which std::max does not promise. As NaN equals nothing,
// PositionAtView's comparisons with the result are then false.
double NanMax(double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : std::max(a, b); }

// LayoutPopup runs after layout passes too; leaving an equal frame alone avoids setting off
// further passes for nothing.
void SetFrameIfChanged(Platform::View& view, const Platform::Rect& frame) {
  if (!(view.Frame() == frame)) view.SetFrame(frame);
}

}  // namespace

PopupScreenController::PopupScreenController(std::shared_ptr<Platform::ViewController> content, bool rounded,
                                             bool showsDoneButton, double width, double height)
    : content_(std::move(content)), showsDoneButton_(showsDoneButton), contentSize_{width, height},
      rounded_(rounded) {}

// The preparation: the popup's view, the touch view over all of it, and the
// panel holding the content's view.
void PopupScreenController::LoadView() {
  auto view = std::make_shared<Platform::View>(Platform::Rect{0, 0, contentSize_.Width, contentSize_.Height});
  view->SetUserInteractionEnabled(true);
  SetView(view);
  background_ = std::make_shared<TouchView>(view->Bounds());
  background_->SetBackgroundColor(Platform::Color::Clear());
  background_->SetAutoresizingMask(Flexible);
  background_->SetClipsToBounds(false);
  // The controller owns the touch view and that view holds the action, so a strong reference here
  // would form a cycle.
  std::weak_ptr<PopupScreenController> weak = SelfAs<PopupScreenController>();
  background_->SetSelfTouched([weak] {
    auto self = weak.lock();
    if (self && !self->staysOpen_) self->Close();
  });
  view->AddSubview(background_);

  auto contentView = content_->View();
  contentView->SetFrame({0, 0, contentSize_.Width, contentSize_.Height});
  contentView->SetAutoresizingMask(Flexible);
  container_ = std::make_shared<Platform::View>(Platform::Rect{0, 0, contentSize_.Width, contentSize_.Height});
  if (rounded_) {
    auto& layer = container_->Layer();
    layer.CornerRadius = 5;
    if (auto application = QuarnLibApplication::Current(); application && application->Theme)
      layer.BorderColor = application->Theme->BarColor;
    layer.BorderWidth = 5;
    layer.ShadowOpacity = 0.7;
    layer.ShadowRadius = 5;
    layer.ShadowOffset = {-3, 3};
    layer.ShouldRasterize = true;
  }
  background_->AddSubview(container_);
  container_->AddSubview(contentView);
  view->SetAutoresizingMask(Flexible);
  view->SetClipsToBounds(false);
}

// background_ is set in LoadView and null until then, so the view is asked for first.
const std::shared_ptr<TouchView>& PopupScreenController::BackgroundView() {
  View();
  return background_;
}

// IsViewLoaded is tested first so that the question does not itself load the view.
bool PopupScreenController::IsShown() const {
  return IsViewLoaded() && !host_.expired() && const_cast<PopupScreenController*>(this)->View()->Superview();
}

void PopupScreenController::ShowFrom(const std::shared_ptr<Platform::View>& sourceView) {
  source_ = sourceView;
  ShowAt({0, 0});
}

void PopupScreenController::ShowAt(Platform::Point point) {
  anchor_ = point;
  auto view = View();
  view->RemoveFromSuperview();
  auto windows = Platform::Application::Shared().Windows();
  // Without a window the attempt ends as a close, so closed_ still runs.
  if (windows.empty()) {
    Close();
    return;
  }
  host_.reset();
  window_ = windows.front();
  // In a window without subviews host_ stays empty: LayoutPopup returns at once and the content
  // gets no appear calls.
  if (!windows.front()->Subviews().empty()) {
    auto host = windows.front()->Subviews().front();
    host_ = host;
    host->AddSubview(view);
    // Showing again without a Close in between moves the popup but does not repeat the appear
    // calls.
    if (!contentShown_) {
      contentShown_ = true;
      Platform::ViewController::DispatchWillAppear(content_, true);
      Platform::ViewController::DispatchDidAppear(content_, true);
    }
  }
  LayoutPopup();
}

double PopupScreenController::HostWidth() const {
  auto host = host_.lock();
  return host ? host->Bounds().Size.Width : 0;
}

double PopupScreenController::HostHeight() const {
  auto host = host_.lock();
  return host ? host->Bounds().Size.Height : 0;
}

void PopupScreenController::LayoutPopup() {
  if (host_.expired()) return;
  auto view = View();
  SetFrameIfChanged(*view, {0, 0, HostWidth(), HostHeight()});
  SetFrameIfChanged(*background_, view->Bounds());
  // The panel is capped to the host: content 500 wide in a host of 320 gives w = 320.
  double w = std::min(contentSize_.Width, HostWidth());
  double h = std::min(contentSize_.Height, HostHeight());
  double x = anchor_.X, y = anchor_.Y;
  // Zero on an axis means centred on that axis, not the edge.
  if (anchor_.X == 0) x = view->Center().X - w / 2;
  if (anchor_.Y == 0) y = view->Center().Y - h / 2;
  // Shifts left by the overhang: x = 250 and w = 100 in a width of 320 gives x = 220.
  if (x + w > view->Frame().Size.Width) x -= x + w - view->Frame().Size.Width;
  if (auto source = source_.lock())
    PositionAtView(source);
  else
    SetFrameIfChanged(*container_, {x, y, w, h});
  container_->LayoutIfNeeded();
  background_->LayoutIfNeeded();
  AddDoneButton();
}

void PopupScreenController::PositionAtView(const std::shared_ptr<Platform::View>& sourceView) {
  if (host_.expired()) return;
  double W = HostWidth(), H = HostHeight();
  double ax = anchor_.X, ay = anchor_.Y, sw = 0, sh = 0;
  if (sourceView) {
    auto view = View();
    Platform::Rect frame = sourceView->Frame();
    // A frame is in its superview's coordinates, so the superview converts it; a source without
    // one converts its own origin.
    Platform::Point origin = sourceView->Superview()
                                 ? sourceView->Superview()->ConvertPointTo(frame.Origin, view.get())
                                 : sourceView->ConvertPointTo({0, 0}, view.get());
    ax = origin.X;
    ay = origin.Y;
    sw = frame.Size.Width;
    sh = frame.Size.Height;
  }
  // The free space on each side of the source decides the place. With H = 480, ay = 300 and sh =
  // 40, above is 300 and below 140, so a vertical popup goes above.
  double above = ay, below = H - (ay + sh), vertical = NanMax(above, below);
  double left = ax, right = W - (ax + sw), horizontal = NanMax(left, right);
  double w = contentSize_.Width, h = contentSize_.Height, x, y;
  if (arrowDirection_ & (Platform::PopoverArrow::Up | Platform::PopoverArrow::Down | AboveOrBelow)) {
    x = ax + sw / 2 - w / 2;
    y = (above == vertical || arrowDirection_ == Platform::PopoverArrow::Down) ? ay - h : ay + sh;
  } else {
    // A Right arrow forces the left side and a Left arrow the right side; otherwise the roomier
    // side is taken, the left one on a tie.
    bool leftSide = (left == horizontal || arrowDirection_ == Platform::PopoverArrow::Right) &&
                    arrowDirection_ != Platform::PopoverArrow::Left;
    x = leftSide ? ax - w : ax + sw;
    y = ay + sh / 2 - h / 2;
  }
  if (x + w > W)
    x = W - w;
  else if (x < 0)
    x = 0;
  // Cuts off what lies above the top and keeps the lower edge: y = -30 with h = 200 becomes y = 0
  // with h = 170.
  if (y < 0) {
    h += y;
    y = 0;
  }
  if (x + w > W) w = W - x;
  if (y + h > H) h = H - y;
  if (!Platform::Application::Shared().StatusBarHidden() && y <= 20) y += 20;
  SetFrameIfChanged(*container_, {x, y, w, h});
  // Keeps the source's centre, so that a later LayoutPopup still has a point to work from once the
  // source view is gone.
  anchor_ = {ax + sw / 2, ay + sh / 2};
}

void PopupScreenController::AddDoneButton() {
  // LayoutPopup calls this on each run; the flag limits it to one button.
  if (!showsDoneButton_ || doneButtonAdded_) return;
  doneButtonAdded_ = true;
  auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(content_);
  if (!navigation) throw Platform::InvalidCast("the popup's content is no navigation controller");
  std::weak_ptr<PopupScreenController> weak = SelfAs<PopupScreenController>();
  auto done = Platform::BarButtonItem::System(Platform::BarButtonSystemItem::Done, [weak] {
    if (auto self = weak.lock()) self->Close();
  });
  if (auto top = navigation->TopViewController()) top->NavigationItem()->SetRightBarButtonItem(done, true);
}

void PopupScreenController::Close() {
  // Closing a popup that is not showing sends no disappear calls, but closed_ still runs.
  if (contentShown_) {
    contentShown_ = false;
    Platform::ViewController::DispatchWillDisappear(content_, true);
    Platform::ViewController::DispatchDidDisappear(content_, true);
  }
  if (IsViewLoaded()) View()->RemoveFromSuperview();
  host_.reset();
  if (closed_) {
    // Runs a copy, because the action may replace closed_ while it executes; it comes last, when
    // the popup is already detached and can be shown again.
    ClosedAction closed = closed_;
    closed(*this);
  }
}

void PopupScreenController::AfterLayoutSubviews() { LayoutPopup(); }

void PopupScreenController::UpdateOrientation() {
  // The base handles the turn first, then the panel is placed by the host's current bounds.
  OrientationScreenController::UpdateOrientation();
  LayoutPopup();
}

}  // namespace QuarnLib
