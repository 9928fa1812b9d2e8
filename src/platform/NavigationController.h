// The navigation controller: a stack of controllers (bottom first), the
// navigation bar and the toolbar. Push and pop run the transition halves of
// the platform's order; a push onto a controller that is not visible only
// updates the stack. Layout: the bar at (0, s, W, 44) with s the status bar
// height when the bar sits under the shown status bar, the toolbar at
// (0, H - 44, W, 44), the top controller's view between them.
#pragma once

#include <memory>
#include <vector>

#include "platform/ViewController.h"

namespace Platform {

class NavigationBar;
class Toolbar;

class NavigationController : public ViewController {
 public:
  NavigationController();
  explicit NavigationController(std::shared_ptr<ViewController> root);

  // Bottom first.
  std::vector<std::shared_ptr<ViewController>> ViewControllers() const;
  std::shared_ptr<ViewController> TopViewController() const;

  void PushViewController(std::shared_ptr<ViewController> controller, bool animated);
  // None (and nothing happens) when only the root is left.
  std::shared_ptr<ViewController> PopViewController(bool animated);
  // The popped controllers, in stack order; empty when `controller` is the
  // top or not on the stack.
  std::vector<std::shared_ptr<ViewController>> PopToViewController(const std::shared_ptr<ViewController>& controller,
                                                                   bool animated);
  std::vector<std::shared_ptr<ViewController>> PopToRootViewController(bool animated);

  bool NavigationBarHidden() const { return barHidden_; }
  void SetNavigationBarHidden(bool hidden, bool animated = false);
  bool ToolbarHidden() const { return toolbarHidden_; }
  void SetToolbarHidden(bool hidden, bool animated = false);
  std::shared_ptr<Platform::NavigationBar> NavigationBar();
  std::shared_ptr<Platform::Toolbar> Toolbar();

  // The bars show the top controller's items again.
  void RefreshBars();
  // The rectangle between the bars, in the navigation view's coordinates.
  Rect ContentFrame();

  void LoadView() override;
  void ViewWillAppear(bool animated) override;
  void ViewWillTransitionToSize(Platform::Size size,
                                const std::shared_ptr<TransitionCoordinator>& coordinator) override;
  void WillAnimateRotation(DeviceOrientation toOrientation, double duration) override;
  int SupportedInterfaceOrientations() const override;
  bool ShouldAutorotate() const override;
  bool PrefersStatusBarHidden() const override;
  std::vector<std::shared_ptr<ViewController>> AppearanceChildren() override;
  bool ManagesChildAppearance() const override { return true; }

  // Platform internals: the navigation view's layout.
  void LayoutNavigationView();

 private:
  void Wire() const;
  void InstallTop();
  void RemoveLeavingView(const std::shared_ptr<ViewController>& leaving);
  void FinishPop(std::vector<std::shared_ptr<ViewController>> popped, std::shared_ptr<ViewController> top,
                 bool animated, bool visible);

  mutable std::shared_ptr<ViewController> pendingRoot_;
  std::shared_ptr<Platform::NavigationBar> bar_;
  std::shared_ptr<Platform::Toolbar> toolbar_;
  bool barHidden_ = false;
  bool toolbarHidden_ = true;
};

}  // namespace Platform
