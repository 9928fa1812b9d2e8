/*
 * Floats a content screen's view in a panel above the application's first view. The view tree is
 * nested: a view as large as the host, the touch layer filling it, the panel, then the content's
 * view. Both ways of showing end in ShowAt, which attaches the tree to the host and hands over to
 * LayoutPopup, where the panel is placed from the anchor or the source view. Layout passes and
 * orientation changes run LayoutPopup again, so its steps must bear repetition. Close detaches the
 * tree but keeps it, and the static lookups find popups by walking the windows' views, not a list.
 */
#include "shell/screens/PopupScreenController.h"

#include <optional>

#include "platform/Application.h"
#include "platform/BarButtonItem.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Window.h"
#include "platform/graphics/Color.h"
#include "shell/menus/PopupPlacement.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/Theme.h"
#include "shell/theme/TouchView.h"

namespace QuarnLib {

namespace {

constexpr int Flexible = Platform::Autoresizing::FlexibleWidth | Platform::Autoresizing::FlexibleHeight;

// LayoutPopup itself runs after a layout pass, so an unchanged frame is left alone: setting it
// each time could start the next pass.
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
  // The popup owns the touch view, which owns this callback; a strong pointer here would be a
  // cycle that keeps the popup alive.
  std::weak_ptr<PopupScreenController> weak = SelfAs<PopupScreenController>();
  background_->SetSelfTouched([weak] {
    auto self = weak.lock();
    // The flag is read at the touch, so SetStaysOpen also works on a popup that is already shown.
    if (self && !self->staysOpen_) self->Close();
  });
  view->AddSubview(background_);

  auto contentView = content_->View();
  contentView->SetFrame({0, 0, contentSize_.Width, contentSize_.Height});
  contentView->SetAutoresizingMask(Flexible);
  container_ = std::make_shared<Platform::View>(Platform::Rect{0, 0, contentSize_.Width, contentSize_.Height});
  // The panel is opaque: content with a clear background never shows the
  // screen under the popup through it.
  container_->SetBackgroundColor(Platform::Color::White());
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

const std::shared_ptr<TouchView>& PopupScreenController::BackgroundView() {
  // Called for its effect: loading the view runs LoadView, which creates background_.
  View();
  return background_;
}

bool PopupScreenController::IsShown() const {
  // The loaded test comes first so that merely asking does not build the view.
  return IsViewLoaded() && !host_.expired() && const_cast<PopupScreenController*>(this)->View()->Superview();
}

void PopupScreenController::ShowFrom(const std::shared_ptr<Platform::View>& sourceView) {
  // The source must be stored before ShowAt, which lays the popup out at once.
  source_ = sourceView;
  ShowAt({0, 0});
}

void PopupScreenController::ShowAt(Platform::Point point) {
  anchor_ = point;
  auto view = View();
  // Taking the view out first means a second showing adds it again as the host's last subview,
  // above its siblings.
  view->RemoveFromSuperview();
  auto windows = Platform::Application::Shared().Windows();
  // With no window nothing can be shown, but Close still runs the closed action, so a caller
  // waiting for the end hears of it.
  if (windows.empty()) {
    Close();
    return;
  }
  host_.reset();
  window_ = windows.front();
  // A window without subviews leaves host_ empty; LayoutPopup then returns at once and IsShown
  // answers false.
  if (!windows.front()->Subviews().empty()) {
    auto host = windows.front()->Subviews().front();
    host_ = host;
    host->AddSubview(view);
    // The flag pairs the content's events: showing again without a close sends no second
    // appearance, and Close sends the disappearance only after one.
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
  // Sizes go from the outside in: AtPoint reads the view's frame as the visible area, and a source
  // view's place is converted into this view's coordinates.
  SetFrameIfChanged(*view, {0, 0, HostWidth(), HostHeight()});
  SetFrameIfChanged(*background_, view->Bounds());
  // If the source view has been released since, the panel is placed by the anchor alone.
  if (auto source = source_.lock())
    PositionAtView(source);
  else
    SetFrameIfChanged(*container_, PopupPlacement::AtPoint(anchor_, contentSize_, view->Frame().Size));
  container_->LayoutIfNeeded();
  background_->LayoutIfNeeded();
  AddDoneButton();
}

void PopupScreenController::PositionAtView(const std::shared_ptr<Platform::View>& sourceView) {
  if (host_.expired()) return;
  std::optional<Platform::Rect> source;
  if (sourceView) {
    auto view = View();
    Platform::Rect frame = sourceView->Frame();
    // A frame's origin is in its superview's coordinates, so the conversion starts there. A source
    // at {20, 300} in a superview lying at {0, 64} of the popup's view gives {20, 364}. A view
    // without a superview converts its own corner instead.
    Platform::Point origin = sourceView->Superview()
                                 ? sourceView->Superview()->ConvertPointTo(frame.Origin, view.get())
                                 : sourceView->ConvertPointTo({0, 0}, view.get());
    source = Platform::Rect(origin, frame.Size);
  }
  auto placed = PopupPlacement::Beside(anchor_, source, contentSize_, {HostWidth(), HostHeight()}, arrowDirection_,
                                       Platform::Application::Shared().StatusBarHidden());
  SetFrameIfChanged(*container_, placed.Frame);
  // The anchor that was worked out is kept, so the next layout starts from it.
  anchor_ = placed.Anchor;
}

void PopupScreenController::AddDoneButton() {
  if (!showsDoneButton_ || doneButtonAdded_) return;
  // Layout calls this repeatedly; the flag goes up before the cast, so unsuitable content throws
  // on the first pass only.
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
  if (contentShown_) {
    // Cleared before the events go out, so a Close called from one of them does not send them
    // again.
    contentShown_ = false;
    Platform::ViewController::DispatchWillDisappear(content_, true);
    Platform::ViewController::DispatchDidDisappear(content_, true);
  }
  if (IsViewLoaded()) View()->RemoveFromSuperview();
  host_.reset();
  if (closed_) {
    // The action runs from a copy, because it may replace closed_ through SetClosed while it is
    // still running.
    ClosedAction closed = closed_;
    closed(*this);
  }
}

std::vector<std::shared_ptr<PopupScreenController>> PopupScreenController::Shown() {
  std::vector<std::shared_ptr<PopupScreenController>> shown;
  for (const auto& window : Platform::Application::Shared().Windows()) {
    if (window->Subviews().empty()) continue;
    for (const auto& view : window->Subviews().front()->Subviews())
      if (auto popup = std::dynamic_pointer_cast<PopupScreenController>(view->OwningController()))
        shown.push_back(popup);
  }
  return shown;
}

void PopupScreenController::CloseAll() {
  // Each close removes its popup from the host: the list is taken first.
  for (const auto& popup : Shown()) popup->Close();
}

std::shared_ptr<PopupScreenController> PopupScreenController::Hosting(const Platform::ViewController& content) {
  for (const auto& popup : Shown())
    if (popup->Content().get() == &content) return popup;
  return nullptr;
}

std::shared_ptr<PopupScreenController> PopupScreenController::TopShown() {
  auto shown = Shown();
  // Windows are walked in order, so with popups in several windows the last such window's topmost
  // one is returned.
  return shown.empty() ? nullptr : shown.back();
}

void PopupScreenController::AfterLayoutSubviews() { LayoutPopup(); }

void PopupScreenController::UpdateOrientation() {
  OrientationScreenController::UpdateOrientation();
  LayoutPopup();
}

}  // namespace QuarnLib
