// The root of every screen: each lifecycle callback runs between two hooks
// that subclasses override, inside one guard that shows any failure; the
// screen follows device rotation, keeps at most one open popup, shows a busy
// indicator while a command runs, and offers navigation helpers.
#pragma once

#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/UiConstants.h"
#include "platform/ViewController.h"

namespace Platform {
class BusyIndicator;
class NotificationToken;
struct Notification;
class View;
}  // namespace Platform

namespace QuarnLib {

class ChildParameter;
class PopupScreenController;

class OrientationScreenController : public Platform::ViewController {
 public:
  OrientationScreenController();
  explicit OrientationScreenController(std::string nibName);
  ~OrientationScreenController() override;

  // The platform's callbacks, each between its two hooks.
  void ViewDidLoad() final;
  void ViewDidLayoutSubviews() final;
  void ViewDidAppear(bool animated) final;
  void ViewWillAppear(bool animated) final;
  void ViewWillDisappear(bool animated) final;
  void ViewWillTransitionToSize(Platform::Size size,
                                const std::shared_ptr<Platform::TransitionCoordinator>& coordinator) final;
  // Portrait, upside down and both landscapes.
  int SupportedInterfaceOrientations() const override { return Platform::InterfaceOrientationMask::All; }
  bool ShouldAutorotate() const override { return true; }
  // Hidden when the settings do not show the status bar.
  bool PrefersStatusBarHidden() const override;

  // The navigation controller pushes the screen, animated.
  void Push(const std::shared_ptr<Platform::ViewController>& screen);
  // Shows `content` in a popup over the application (a previous popup of
  // this screen that is still open is closed first).
  void ShowPopup(const std::shared_ptr<Platform::ViewController>& content, Platform::Size size, int arrow,
                 const std::shared_ptr<Platform::View>& sourceView, Platform::Point point, bool rounded,
                 bool showsDoneButton, bool staysOpen);
  void OnDeviceOrientationChanged(const Platform::Notification& notification);
  virtual void OnPopupClosed();

  Platform::DeviceOrientation LastOrientation() const { return lastOrientation_; }
  void SetLastOrientation(Platform::DeviceOrientation orientation) { lastOrientation_ = orientation; }
  const std::shared_ptr<PopupScreenController>& OpenPopup() const { return openPopup_; }
  void SetOpenPopup(std::shared_ptr<PopupScreenController> popup) { openPopup_ = std::move(popup); }
  // The busy indicator, once ShowBusy made it.
  const std::shared_ptr<Platform::BusyIndicator>& BusyView() const { return busy_; }

  // The user sees this screen: it is on the window (not covered by a screen
  // pushed over it, nor a tab in the background), nothing is presented over
  // the application, and no popup is shown over it. An answer that arrives
  // late shows its message only then, so it never covers a screen the user
  // moved on to.
  bool IsInFront();
  // What every screen this screen opens gets as its parent: none here.
  virtual std::shared_ptr<ChildParameter> GetChildParameter();
  // The size the screen asks for when shown in a popup.
  virtual Platform::Size PreferredSize() { return {500, 500}; }
  virtual void AfterTransitionToSize(Platform::Size size,
                                     const std::shared_ptr<Platform::TransitionCoordinator>& coordinator);
  virtual void BeforeTransitionToSize(Platform::Size size,
                                      const std::shared_ptr<Platform::TransitionCoordinator>& coordinator);
  virtual void UpdateOrientation();
  virtual void StopOrientationObserver();
  virtual void StartOrientationObserver();
  virtual void AfterViewWillDisappear();
  virtual void BeforeViewWillDisappear() {}
  virtual void AfterViewWillAppear() {}
  virtual void BeforeViewWillAppear() {}
  virtual void AfterViewDidAppear() {}
  virtual void BeforeViewDidAppear() {}
  virtual void AfterLayoutSubviews() {}
  virtual void BeforeLayoutSubviews() {}
  virtual void AfterViewDidLoad() {}
  virtual void BeforeViewDidLoad() {}
  // Closes an open popup; otherwise pops to the first stacked list screen
  // showing `nodeName`, or to the screen below the top when it is empty.
  virtual void NavigateBack(const std::string& nodeName);
  virtual void HideBusy();
  virtual void ShowBusy();

 protected:
  // Has the screen's view tree torn down (ViewDisposer, on a later turn)
  // when it was loaded. Runs when the screen is deallocated; screens with
  // outlets run it first in their own destructor and release their outlets
  // after it.
  void TearDownViews() noexcept;

 private:
  // Runs one lifecycle step inside the guard that shows its failure.
  void Guarded(const std::function<void()>& step);

  Platform::DeviceOrientation lastOrientation_ = Platform::DeviceOrientation::Unknown;
  std::shared_ptr<PopupScreenController> openPopup_;
  std::shared_ptr<Platform::BusyIndicator> busy_;
  std::shared_ptr<Platform::NotificationToken> orientationObserver_;
};

}  // namespace QuarnLib
