/*
 * Keeps the stack in the inherited child list and turns pushes and pops into view changes and
 * appearance callbacks. Both change the stack at once; when visible, they then send the will
 * callbacks, install the new top view, and leave the removal of old views and the did callbacks to
 * a step given to Transitions::AddDidHalf. Frames are set in the layout pass, where NavigationView
 * calls back into LayoutNavigationView. A root given to the constructor joins the child list only
 * when Wire runs, so code that needs the stack goes through Wire first.
 */
#include "platform/NavigationController.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/LayoutEngine.h"
#include "platform/Loop.h"
#include "platform/NavigationBar.h"
#include "platform/Screen.h"
#include "platform/Toolbar.h"
#include "platform/Transitions.h"
#include "platform/View.h"

namespace Platform {

namespace {
// Hands its layout to the controller. The pointer is weak because the controller holds this view.
class NavigationView : public View {
 public:
  NavigationView(const Rect& frame, std::weak_ptr<NavigationController> controller)
      : View(frame), controller_(std::move(controller)) {}
  void LayoutSubviews() override {
    if (auto controller = controller_.lock()) controller->LayoutNavigationView();
  }

 private:
  std::weak_ptr<NavigationController> controller_;
};
}  // namespace

NavigationController::NavigationController() = default;

NavigationController::NavigationController(std::shared_ptr<ViewController> root) : pendingRoot_(std::move(root)) {
  if (!pendingRoot_) throw ArgumentError("a navigation controller needs a root controller");
}

// Attaches the constructor's root on first use, since a constructor cannot yet hand out a shared
// pointer to its own object. The field is emptied before the calls below, so a nested call returns
// at once and cannot add the root twice. It is mutable so that const getters can trigger this.
void NavigationController::Wire() const {
  if (!pendingRoot_) return;
  auto self = const_cast<NavigationController*>(this)->SelfAs<NavigationController>();
  auto root = std::move(pendingRoot_);
  pendingRoot_.reset();
  root->RemoveFromParentViewController();
  self->MutableChildren().push_back(root);
  root->SetParent(self);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::ViewControllers() const {
  Wire();
  return ChildViewControllers();
}

std::shared_ptr<ViewController> NavigationController::TopViewController() const {
  Wire();
  const auto& stack = ChildViewControllers();
  return stack.empty() ? nullptr : stack.back();
}

// The View() call is there for its effect: LoadView creates the bar.
std::shared_ptr<Platform::NavigationBar> NavigationController::NavigationBar() {
  View();
  return bar_;
}

std::shared_ptr<Platform::Toolbar> NavigationController::Toolbar() {
  View();
  return toolbar_;
}

// The hidden flags may have been set before the bars existed, so they are applied here. The bar's
// y of 0 is provisional; LayoutNavigationView moves it below the status bar where needed.
void NavigationController::LoadView() {
  Wire();
  const auto& profile = Application::Shared().Profile();
  Rect bounds = Screen::Main().Bounds();
  auto view = std::make_shared<NavigationView>(bounds, SelfAs<NavigationController>());
  view->SetAutoresizingMask(Autoresizing::FlexibleWidth | Autoresizing::FlexibleHeight);
  bar_ = std::make_shared<Platform::NavigationBar>(Rect{0, 0, bounds.Width(), profile.NavigationBarHeight});
  bar_->SetController(SelfAs<NavigationController>());
  toolbar_ = std::make_shared<Platform::Toolbar>(
      Rect{0, bounds.Height() - profile.ToolbarHeight, bounds.Width(), profile.ToolbarHeight});
  toolbar_->SetHidden(toolbarHidden_);
  bar_->SetHidden(barHidden_);
  view->AddSubview(bar_);
  view->AddSubview(toolbar_);
  SetView(view);
}

// The flag is stored even when no view is loaded, for LoadView to apply. A loaded navigation view
// is laid out again because ContentFrame depends on the flag. The animation argument is ignored.
void NavigationController::SetNavigationBarHidden(bool hidden, bool) {
  Loop::AssertMain();
  barHidden_ = hidden;
  if (bar_) bar_->SetHidden(hidden);
  if (IsViewLoaded()) View()->SetNeedsLayout();
  if (bar_) bar_->SetNeedsLayout();
}

void NavigationController::SetToolbarHidden(bool hidden, bool) {
  Loop::AssertMain();
  toolbarHidden_ = hidden;
  if (toolbar_) {
    toolbar_->SetHidden(hidden);
    toolbar_->SetNeedsLayout();
  }
  if (IsViewLoaded()) View()->SetNeedsLayout();
}

// The toolbar is handed its items here, while the bar looks up its own during layout and only
// needs marking.
void NavigationController::RefreshBars() {
  if (!IsViewLoaded()) return;
  auto top = TopViewController();
  toolbar_->SetItems(top ? top->ToolbarItems() : std::vector<std::shared_ptr<BarButtonItem>>{});
  bar_->SetNeedsLayout();
  View()->SetNeedsLayout();
}

// In a view 480 high, with the bar at y = 20 and both bars 44 high, top is 64 and bottom 436, so
// the content is 372 high. A hidden bar gives its space to the content, and a view too short for
// both bars yields height 0.
Rect NavigationController::ContentFrame() {
  auto view = View();
  Rect bounds = view->Bounds();
  double top = barHidden_ ? 0 : bar_->Frame().MaxY();
  double bottom = toolbarHidden_ ? bounds.Height() : bounds.Height() - toolbar_->Frame().Height();
  return Rect{0, top, bounds.Width(), std::max(0.0, bottom - top)};
}

// Index 0 puts the view before the bars in the subview list. A view already in place is left
// alone, so repeated calls do no harm.
void NavigationController::InstallTop() {
  auto top = TopViewController();
  if (!top || !IsViewLoaded()) return;
  auto view = View();
  auto topView = top->View();
  if (topView->Superview() != view) view->InsertSubview(topView, 0);
}

void NavigationController::LayoutNavigationView() {
  auto view = View();
  const auto& profile = Application::Shared().Profile();
  Rect bounds = view->Bounds();
  // The bar sits below the status bar when the view reaches under it.
  double statusBar = Application::Shared().StatusBarHidden() ? 0 : profile.StatusBarHeight;
  double screenTop = view->ScreenFrame().Y();
  // With a status bar of 20, a view at screen y = 0 gets s = 20, one at 5 gets 15, and one at 20
  // or lower down gets 0.
  double s = screenTop < statusBar ? statusBar - screenTop : 0;
  bar_->SetFrame(Rect{0, s, bounds.Width(), profile.NavigationBarHeight});
  toolbar_->SetFrame(Rect{0, bounds.Height() - profile.ToolbarHeight, bounds.Width(), profile.ToolbarHeight});
  // ContentFrame reads the frames of both bars, so they must be set before this point. The
  // superview test below skips children whose views are not installed here, without loading any
  // view.
  InstallTop();
  Rect content = ContentFrame();
  for (const auto& controller : ChildViewControllers())
    if (controller->IsViewLoaded() && controller->View()->Superview() == view) controller->View()->SetFrame(content);
}

void NavigationController::ViewWillAppear(bool animated) {
  ViewController::ViewWillAppear(animated);
  InstallTop();
  RefreshBars();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::AppearanceChildren() {
  auto top = TopViewController();
  if (!top) return {};
  return {top};
}

void NavigationController::PushViewController(std::shared_ptr<ViewController> controller, bool animated) {
  Loop::AssertMain();
  if (!controller) throw ArgumentError("PushViewController needs a controller");
  Wire();
  const auto& stack = ChildViewControllers();
  // Checked before the push changes anything, so a throw leaves the stack as it was.
  if (std::find(stack.begin(), stack.end(), controller) != stack.end())
    throw InvalidOperation("the controller is already on the navigation stack");
  Transitions::Begin();
  auto previous = TopViewController();
  controller->RemoveFromParentViewController();
  MutableChildren().push_back(controller);
  controller->SetParent(SelfAs<NavigationController>());
  bool visible = IsVisible() && IsViewLoaded();
  // Without a visible view no callbacks are sent. The old top's view goes at once, and the layout
  // requested by RefreshBars installs the new one through LayoutNavigationView.
  if (!visible) {
    if (IsViewLoaded()) {
      if (previous && previous->IsViewLoaded()) RemoveLeavingView(previous);
      RefreshBars();
    }
    return;
  }
  // Loads the view now, so that it exists before the will-appear callback runs.
  controller->View();
  controller->SetMovingToParent(true);
  DispatchWillDisappear(previous, animated);
  DispatchWillAppear(controller, animated);
  InstallTop();
  RefreshBars();
  auto self = SelfAs<NavigationController>();
  // The shared pointers captured here keep the controllers alive until the step runs. If
  // `previous` is on top again by then, its view stays. Layout comes before the did callbacks, so
  // they see final frames.
  Transitions::AddDidHalf([self, previous, controller, animated] {
    if (previous && self->TopViewController() != previous) self->RemoveLeavingView(previous);
    LayoutEngine::LayoutTreeOf(*self->View());
    DispatchDidDisappear(previous, animated);
    DispatchDidAppear(controller, animated);
    controller->SetMovingToParent(false);
    Application::Shared().UpdateStatusBarAppearance();
  });
}

std::shared_ptr<ViewController> NavigationController::PopViewController(bool animated) {
  Loop::AssertMain();
  Wire();
  const auto& stack = ChildViewControllers();
  if (stack.size() < 2) return nullptr;
  auto popped = PopToViewController(stack[stack.size() - 2], animated);
  return popped.empty() ? nullptr : popped.back();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::PopToRootViewController(bool animated) {
  Loop::AssertMain();
  Wire();
  if (ChildViewControllers().empty()) return {};
  return PopToViewController(ChildViewControllers().front(), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::PopToViewController(
    const std::shared_ptr<ViewController>& controller, bool animated) {
  Loop::AssertMain();
  Wire();
  auto& stack = MutableChildren();
  auto it = std::find(stack.begin(), stack.end(), controller);
  if (it == stack.end() || it + 1 == stack.end()) return {};
  Transitions::Begin();
  // Popping to B in A, B, C, D gives C, D and leaves A, B. The copy keeps the popped controllers
  // alive past the erase. `controller` may refer to an element of the stack itself; erasing only
  // what follows it keeps that reference valid.
  std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack.end());
  stack.erase(it + 1, stack.end());
  bool visible = IsVisible() && IsViewLoaded();
  FinishPop(popped, controller, animated, visible);
  return popped;
}

// Needs a non-empty `popped`, which PopToViewController ensures. Only its last entry, the former
// top, gets disappearance callbacks; controllers popped from between are just detached.
void NavigationController::FinishPop(std::vector<std::shared_ptr<ViewController>> popped,
                                     std::shared_ptr<ViewController> top, bool animated, bool visible) {
  auto leaving = popped.back();
  if (!visible) {
    for (const auto& c : popped) {
      if (c->IsViewLoaded()) RemoveLeavingView(c);
      c->SetParent(nullptr);
      Loop::Main().DeferRelease(c);
    }
    RefreshBars();
    return;
  }
  leaving->SetMovingFromParent(true);
  DispatchWillDisappear(leaving, animated);
  DispatchWillAppear(top, animated);
  InstallTop();
  RefreshBars();
  auto self = SelfAs<NavigationController>();
  Transitions::AddDidHalf([self, popped, leaving, top, animated] {
    for (const auto& c : popped)
      if (c->IsViewLoaded()) self->RemoveLeavingView(c);
    LayoutEngine::LayoutTreeOf(*self->View());
    DispatchDidDisappear(leaving, animated);
    DispatchDidAppear(top, animated);
    leaving->SetMovingFromParent(false);
    // A controller that has been given another parent in the meantime keeps it. The deferred
    // release lets code of a popped controller that is still running finish before the object can
    // go.
    for (const auto& c : popped) {
      if (c->ParentViewController() == self) c->SetParent(nullptr);
      Loop::Main().DeferRelease(c);
    }
    Application::Shared().UpdateStatusBarAppearance();
  });
}

// The view is removed only while it still sits in this navigation view, so one that has moved
// elsewhere stays there. The first check avoids loading a view just to remove it.
void NavigationController::RemoveLeavingView(const std::shared_ptr<ViewController>& leaving) {
  if (!leaving->IsViewLoaded()) return;
  auto view = leaving->View();
  if (!view->IsDisposed() && IsViewLoaded() && view->Superview() == View()) view->RemoveFromSuperview();
}

void NavigationController::ViewWillTransitionToSize(Platform::Size size,
                                                    const std::shared_ptr<TransitionCoordinator>& coordinator) {
  if (auto top = TopViewController()) top->ViewWillTransitionToSize(size, coordinator);
}

void NavigationController::WillAnimateRotation(DeviceOrientation toOrientation, double duration) {
  if (auto top = TopViewController()) top->WillAnimateRotation(toOrientation, duration);
}

// With an empty stack there is no top to ask, so the base class answers.
int NavigationController::SupportedInterfaceOrientations() const {
  auto top = TopViewController();
  return top ? top->SupportedInterfaceOrientations() : ViewController::SupportedInterfaceOrientations();
}

bool NavigationController::ShouldAutorotate() const {
  auto top = TopViewController();
  return top ? top->ShouldAutorotate() : true;
}

bool NavigationController::PrefersStatusBarHidden() const {
  auto top = TopViewController();
  return top ? top->PrefersStatusBarHidden() : false;
}

}  // namespace Platform
