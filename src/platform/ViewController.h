// The view controller: lazy view loading (from the nib registry or a plain
// view), the lifecycle callbacks in the platform's order, containment,
// presentation, bars and rotation.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Responder.h"
#include "platform/UiConstants.h"

namespace Platform {

class BarButtonItem;
class NavigationController;
class NavigationItem;
class TransitionCoordinator;
class View;

class ViewController : public Responder {
 public:
  enum class AppearanceState { Disappeared, Appearing, Appeared, Disappearing };

  ViewController();
  // The nib builder registered under `nibName` makes the view.
  explicit ViewController(std::string nibName);
  ~ViewController() override;

  // The first read loads the view: LoadView, the outlets, then ViewDidLoad
  // exactly once.
  std::shared_ptr<Platform::View> View();
  bool IsViewLoaded() const { return view_ != nullptr; }
  // For LoadView overrides.
  void SetView(std::shared_ptr<Platform::View> view);
  const std::string& NibName() const { return nibName_; }

  const std::string& Title() const { return title_; }
  // Also sets the navigation item's title.
  void SetTitle(std::string title);
  std::shared_ptr<Platform::NavigationItem> NavigationItem();
  // The nearest navigation controller among the parents.
  std::shared_ptr<Platform::NavigationController> NavigationController() const;

  std::shared_ptr<ViewController> ParentViewController() const { return parent_.lock(); }
  const std::vector<std::shared_ptr<ViewController>>& ChildViewControllers() const { return children_; }
  // Neither sends callbacks; appearance follows the child's view entering
  // or leaving a visible parent's view tree.
  void AddChildViewController(std::shared_ptr<ViewController> child);
  void RemoveFromParentViewController();

  // Presentation goes through the window's queue (nothing is lost). Before
  // any window is key, the request waits for one.
  void PresentViewController(std::shared_ptr<ViewController> controller, bool animated,
                             std::function<void()> completion = {});
  // On the presented controller (or one inside it) or its presenter:
  // dismisses the top presentation.
  void DismissViewController(bool animated, std::function<void()> completion = {});
  std::shared_ptr<ViewController> PresentedViewController() const { return presented_; }
  std::shared_ptr<ViewController> PresentingViewController() const { return presenting_.lock(); }

  const std::vector<std::shared_ptr<BarButtonItem>>& ToolbarItems() const { return toolbarItems_; }
  void SetToolbarItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated);

  // True during the will/did-disappear of a popped controller, and the
  // will/did-appear of a pushed one.
  bool IsMovingFromParentViewController() const { return movingFromParent_; }
  bool IsMovingToParentViewController() const { return movingToParent_; }

  DeviceOrientation InterfaceOrientation() const;
  UserInterfaceStyle OverrideUserInterfaceStyle() const { return interfaceStyle_; }
  void SetOverrideUserInterfaceStyle(UserInterfaceStyle style) { interfaceStyle_ = style; }

  // Lifecycle. The appearance defaults record the state and forward to the
  // controllers this one contains (a navigation controller: its top).
  virtual void LoadView();
  virtual void ViewDidLoad() {}
  virtual void ViewWillAppear(bool animated);
  virtual void ViewDidAppear(bool animated);
  virtual void ViewWillDisappear(bool animated);
  virtual void ViewDidDisappear(bool animated);
  virtual void ViewDidLayoutSubviews() {}
  // The default forwards to every child (a navigation controller: its top).
  virtual void ViewWillTransitionToSize(Platform::Size size, const std::shared_ptr<TransitionCoordinator>& coordinator);
  virtual void WillAnimateRotation(DeviceOrientation toOrientation, double duration);
  virtual int SupportedInterfaceOrientations() const { return InterfaceOrientationMask::All; }
  virtual bool ShouldAutorotate() const { return true; }
  virtual bool PrefersStatusBarHidden() const { return false; }
  void SetNeedsStatusBarAppearanceUpdate();

  std::shared_ptr<Responder> NextResponder() const override;

  // Platform internals ------------------------------------------------------
  AppearanceState Appearance() const { return appearance_; }
  bool IsVisible() const {
    return appearance_ == AppearanceState::Appearing || appearance_ == AppearanceState::Appeared;
  }
  // Sends the callback unless the controller is already in that state.
  static void DispatchWillAppear(const std::shared_ptr<ViewController>& controller, bool animated);
  static void DispatchDidAppear(const std::shared_ptr<ViewController>& controller, bool animated);
  static void DispatchWillDisappear(const std::shared_ptr<ViewController>& controller, bool animated);
  static void DispatchDidDisappear(const std::shared_ptr<ViewController>& controller, bool animated);
  // The controllers the appearance calls are forwarded to.
  virtual std::vector<std::shared_ptr<ViewController>> AppearanceChildren();
  // Containers that send their children's appearance themselves.
  virtual bool ManagesChildAppearance() const { return false; }
  // Presented full screen, or centred at the view's own size.
  virtual bool WantsFullScreenPresentation() const { return true; }
  // After the root view was laid out: the nib layout, then
  // ViewDidLayoutSubviews.
  void RootViewLaidOut();
  // Child view controllers whose root view entered or is leaving a visible
  // parent's view tree appear or disappear.
  static void ViewTreeEntered(Platform::View& subtree);
  static void ViewTreeWillLeave(Platform::View& subtree);
  void SetMovingToParent(bool moving) { movingToParent_ = moving; }
  void SetMovingFromParent(bool moving) { movingFromParent_ = moving; }
  void SetParent(const std::shared_ptr<ViewController>& parent) { parent_ = parent; }
  void SetPresented(std::shared_ptr<ViewController> presented) { presented_ = std::move(presented); }
  void SetPresenting(const std::shared_ptr<ViewController>& presenting) { presenting_ = presenting; }
  std::vector<std::shared_ptr<ViewController>>& MutableChildren() { return children_; }
  template <class T>
  std::shared_ptr<T> SelfAs() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

 private:
  static void WalkSubtree(Platform::View& view, bool entering);

  std::string nibName_;
  std::shared_ptr<Platform::View> view_;
  std::function<void(Object&, Platform::View&)> nibLayout_;
  bool loading_ = false;
  std::string title_;
  std::shared_ptr<Platform::NavigationItem> navigationItem_;
  std::weak_ptr<ViewController> parent_;
  std::vector<std::shared_ptr<ViewController>> children_;
  std::shared_ptr<ViewController> presented_;
  std::weak_ptr<ViewController> presenting_;
  std::vector<std::shared_ptr<BarButtonItem>> toolbarItems_;
  bool movingFromParent_ = false;
  bool movingToParent_ = false;
  UserInterfaceStyle interfaceStyle_ = UserInterfaceStyle::Unspecified;
  AppearanceState appearance_ = AppearanceState::Disappeared;
};

}  // namespace Platform
