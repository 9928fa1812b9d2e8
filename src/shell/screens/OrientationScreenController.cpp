/*
 * Runs each platform callback as before hook, platform call, after hook, all within Guarded, so a
 * failure in one skips the rest of that callback and is shown to the user. Rotation is observed
 * from ViewDidAppear until AfterViewWillDisappear, with lastOrientation_ filtering out repeats.
 * openPopup_ ties ShowPopup, NavigateBack and the popup's closing handler together: whoever closes
 * a popup on purpose empties it first, and the handler acts on the popup that is still kept.
 */
#include "shell/screens/OrientationScreenController.h"

#include "model/store/AppSettings.h"
#include "records/NodeDescriptor.h"
#include "platform/Application.h"
#include "platform/BusyIndicator.h"
#include "platform/Device.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NotificationCenter.h"
#include "platform/Toolbar.h"
#include "platform/View.h"
#include "platform/Window.h"
#include "platform/graphics/Color.h"
#include "shell/theme/AlertHelper.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ViewDisposer.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"

namespace QuarnLib {

OrientationScreenController::OrientationScreenController() = default;
OrientationScreenController::OrientationScreenController(std::string nibName)
    : Platform::ViewController(std::move(nibName)) {}

OrientationScreenController::~OrientationScreenController() {
  if (orientationObserver_) orientationObserver_->Dispose();
  TearDownViews();
}

// Called from destructors, where an escaping exception would end the program, so failures go to
// the diagnostic output instead of an alert.
void OrientationScreenController::TearDownViews() noexcept {
  try {
    // The check comes first because asking for View() would load a view just to tear it down.
    if (IsViewLoaded()) ViewDisposer::TearDownLater(View());
  } catch (const std::exception& e) {
    ViewDisposer::WriteDiagnostic(std::string("tear-down of a screen failed: ") + e.what());
  } catch (...) {
    ViewDisposer::WriteDiagnostic("tear-down of a screen failed");
  }
}

bool OrientationScreenController::IsInFront() {
  if (!IsViewLoaded()) return false;
  auto view = View();
  if (view->IsDisposed()) return false;
  auto window = view->Window();
  if (!window) return false;
  // Something presented from the window's root covers the whole application, whichever screen
  // presented it.
  if (auto root = window->RootViewController(); root && root->PresentedViewController()) return false;
  auto popup = PopupScreenController::TopShown();
  // With a popup up, just the screens inside it count as in front. A popup whose view is not
  // loaded covers nothing yet.
  return !popup || !popup->IsViewLoaded() || view->IsDescendantOf(*popup->View());
}

void OrientationScreenController::Guarded(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
  }
}

void OrientationScreenController::ViewDidLoad() {
  Guarded([this] {
    if (Platform::Device::Current().CheckSystemVersion(13))
      SetOverrideUserInterfaceStyle(Platform::UserInterfaceStyle::Light);
    BeforeViewDidLoad();
    Platform::ViewController::ViewDidLoad();
    AfterViewDidLoad();
    // Gives OnDeviceOrientationChanged a starting value to compare with. It is set after the
    // hooks, so a value stored by AfterViewDidLoad is replaced.
    lastOrientation_ = InterfaceOrientation();
  });
}

void OrientationScreenController::ViewDidLayoutSubviews() {
  Guarded([this] {
    BeforeLayoutSubviews();
    Platform::ViewController::ViewDidLayoutSubviews();
    AfterLayoutSubviews();
  });
}

void OrientationScreenController::ViewDidAppear(bool animated) {
  Guarded([this, animated] {
    BeforeViewDidAppear();
    Platform::ViewController::ViewDidAppear(animated);
    // Placed before the after hook, so overrides of AfterViewDidAppear run with the observer in
    // place.
    StartOrientationObserver();
    AfterViewDidAppear();
  });
}

void OrientationScreenController::ViewWillAppear(bool animated) {
  Guarded([this, animated] {
    BeforeViewWillAppear();
    Platform::ViewController::ViewWillAppear(animated);
    AfterViewWillAppear();
  });
}

void OrientationScreenController::ViewWillDisappear(bool animated) {
  Guarded([this, animated] {
    BeforeViewWillDisappear();
    Platform::ViewController::ViewWillDisappear(animated);
    AfterViewWillDisappear();
  });
}

void OrientationScreenController::ViewWillTransitionToSize(
    Platform::Size size, const std::shared_ptr<Platform::TransitionCoordinator>& coordinator) {
  // Capturing `coordinator` by reference is fine because Guarded runs the step before it returns.
  Guarded([this, size, &coordinator] {
    BeforeTransitionToSize(size, coordinator);
    Platform::ViewController::ViewWillTransitionToSize(size, coordinator);
    AfterTransitionToSize(size, coordinator);
  });
}

// The bar stays visible while there is no application object or its settings are not set.
bool OrientationScreenController::PrefersStatusBarHidden() const {
  auto application = QuarnLibApplication::Current();
  return application && application->Settings && !application->Settings->ShowStatusBar;
}

std::shared_ptr<ChildParameter> OrientationScreenController::GetChildParameter() { return nullptr; }

void OrientationScreenController::AfterTransitionToSize(Platform::Size,
                                                        const std::shared_ptr<Platform::TransitionCoordinator>&) {}
void OrientationScreenController::BeforeTransitionToSize(Platform::Size,
                                                         const std::shared_ptr<Platform::TransitionCoordinator>&) {}

// An override should still store the orientation; otherwise repeated notices for the same one are
// no longer filtered out.
void OrientationScreenController::UpdateOrientation() { lastOrientation_ = Platform::Device::Current().Orientation(); }

void OrientationScreenController::StopOrientationObserver() {
  Platform::Device::Current().EndGeneratingDeviceOrientationNotifications();
  if (orientationObserver_) {
    Platform::NotificationCenter::Default().RemoveObserver(orientationObserver_);
    orientationObserver_->Dispose();
    // Cleared so that StartOrientationObserver registers again the next time the screen appears.
    orientationObserver_.reset();
  }
}

void OrientationScreenController::StartOrientationObserver() {
  // Keeps a repeated ViewDidAppear from adding a second observer, which would handle each rotation
  // twice.
  if (orientationObserver_) return;
  Platform::Device::Current().BeginGeneratingDeviceOrientationNotifications();
  // Weak so that the notification centre's handler does not keep a closed screen alive.
  std::weak_ptr<OrientationScreenController> weak = SelfAs<OrientationScreenController>();
  orientationObserver_ = Platform::NotificationCenter::Default().AddObserver(
      Platform::NotificationNames::DeviceOrientationDidChange, [weak](const Platform::Notification& notification) {
        if (auto self = weak.lock()) self->OnDeviceOrientationChanged(notification);
      });
}

// Unlike the other after hooks here, this one does work: an override that leaves out this call
// keeps the observer running while the screen is away.
void OrientationScreenController::AfterViewWillDisappear() { StopOrientationObserver(); }

void OrientationScreenController::OnDeviceOrientationChanged(const Platform::Notification&) {
  Guarded([this] {
    auto orientation = Platform::Device::Current().Orientation();
    // Lying flat says nothing about which way the screen is turned, so the stored value stays. A
    // device in landscape that is laid down and picked up in the same landscape causes no update.
    if (orientation == Platform::DeviceOrientation::Unknown || orientation == Platform::DeviceOrientation::FaceUp ||
        orientation == Platform::DeviceOrientation::FaceDown || orientation == lastOrientation_)
      return;
    UpdateOrientation();
  });
}

void OrientationScreenController::Push(const std::shared_ptr<Platform::ViewController>& screen) {
  auto navigation = NavigationController();
  if (!navigation) throw Platform::InvalidOperation("the screen is in no navigation controller");
  navigation->PushViewController(screen, true);
}

void OrientationScreenController::NavigateBack(const std::string& nodeName) {
  if (openPopup_) {
    // The move empties openPopup_ before Close runs the closing handler, and the local pointer
    // keeps the popup alive meanwhile. OnPopupClosed is then called once, from here.
    auto popup = std::move(openPopup_);
    popup->Close();
    // The popup's own closing notice skips a popup no longer kept.
    OnPopupClosed();
    return;
  }
  auto navigation = NavigationController();
  if (!navigation) return;
  auto stack = navigation->ViewControllers();
  std::shared_ptr<Platform::ViewController> target;
  if (!nodeName.empty()) {
    // Searches from the bottom of the stack, so the earliest match wins. A name that is not found
    // leaves `target` empty and nothing is popped.
    for (const auto& controller : stack) {
      auto screen = std::dynamic_pointer_cast<BaseScreenController>(controller);
      if (screen && screen->Node && screen->Node->Name == nodeName) {
        target = controller;
        break;
      }
    }
  } else if (stack.size() >= 2) {
    // In a stack of three this is index 1, the screen just under the visible one.
    target = stack[stack.size() - 2];
  } else if (auto popup = PopupScreenController::Hosting(*navigation)) {
    // Alone in a popup: Back leaves the popup, as its Done would.
    popup->Close();
    return;
  }
  if (target) navigation->PopToViewController(target, true);
}

void OrientationScreenController::ShowBusy() {
  Guarded([this] {
    // Made on first use and then reused; HideBusy takes it out of the view but keeps the object.
    if (!busy_) {
      busy_ = std::make_shared<Platform::BusyIndicator>(View()->Bounds());
      busy_->SetAnimationType(2);
      if (auto application = QuarnLibApplication::Current(); application && application->Theme)
        busy_->SetColor(application->Theme->IconColor);
      busy_->SetViewBoxWidth(70);
      busy_->SetViewBoxHeight(70);
      busy_->SetBackgroundColor(Platform::Color::Clear());
    }
    // Adding it again also brings it in front of views added since the last time.
    View()->AddSubview(busy_);
    busy_->SetBusy(true);
  });
}

void OrientationScreenController::HideBusy() {
  Guarded([this] {
    if (!busy_) return;
    busy_->SetBusy(false);
    busy_->RemoveFromSuperview();
  });
}

void OrientationScreenController::ShowPopup(const std::shared_ptr<Platform::ViewController>& content,
                                            Platform::Size size, int arrow,
                                            const std::shared_ptr<Platform::View>& sourceView, Platform::Point point,
                                            bool rounded, bool showsDoneButton, bool staysOpen) {
  // One popup per screen: a previous one still open is closed first.
  if (auto previous = std::move(openPopup_)) previous->Close();
  // The content gets a navigation controller of its own, so it can push further screens inside the
  // popup, and NavigateBack from its first screen can find the popup through Hosting.
  auto navigation = std::make_shared<Platform::NavigationController>(content);
  auto popup = std::make_shared<PopupScreenController>(navigation, rounded, showsDoneButton, size.Width, size.Height);
  openPopup_ = popup;
  popup->SetArrowDirection(arrow);
  popup->SetStaysOpen(staysOpen);
  std::weak_ptr<OrientationScreenController> weak = SelfAs<OrientationScreenController>();
  // The popup stores this handler, so a shared pointer to itself would keep it from being freed.
  std::weak_ptr<PopupScreenController> weakPopup = popup;
  popup->SetClosed([weak, weakPopup](PopupScreenController&) {
    auto self = weak.lock();
    // A popup that has been replaced or moved out no longer equals openPopup_, so its late notice
    // does not clear the one now open.
    if (self && self->openPopup_ == weakPopup.lock()) self->OnPopupClosed();
  });
  // With a source view, `point` is not used.
  if (sourceView)
    popup->ShowFrom(sourceView);
  else
    popup->ShowAt(point);
  UIHelper::StyleNavigationBar(*navigation->NavigationBar());
  UIHelper::ApplyViewStyle(*navigation->Toolbar());
}

// When the user closes the popup, this is what clears openPopup_. An override has to call it, or
// NavigateBack would close the old popup again instead of going back.
void OrientationScreenController::OnPopupClosed() { openPopup_.reset(); }

}  // namespace QuarnLib
