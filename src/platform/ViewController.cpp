/*
 * Loads a controller's view on first read, keeps the parent and child links, routes presentation
 * to a window and sends the appearance callbacks. Each of the four Dispatch functions checks the
 * recorded state before it moves a controller on, and the default callbacks pass the same step to
 * the children from AppearanceChildren. WalkSubtree starts that chain when a view enters or leaves
 * a tree. Parents own their children, while the links back to a parent or presenter are weak.
 * SelfAs needs the controller to be held by a shared_ptr already.
 */
#include "platform/ViewController.h"

#include <algorithm>
#include <cstdio>

#include "platform/AlertController.h"
#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/Loop.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/NibRegistry.h"
#include "platform/Screen.h"
#include "platform/TransitionCoordinator.h"
#include "platform/Transitions.h"
#include "platform/View.h"
#include "platform/Window.h"

namespace Platform {

ViewController::ViewController() { Loop::AssertMain(); }

ViewController::ViewController(std::string nibName) : nibName_(std::move(nibName)) { Loop::AssertMain(); }

ViewController::~ViewController() = default;

std::shared_ptr<Platform::View> ViewController::View() {
  Loop::AssertMain();
  if (view_) return view_;
  // Reached only while view_ is still empty, so a LoadView override may read View() once it has
  // called SetView, but not before.
  if (loading_) throw InvalidOperation("the view is read while it loads");
  loading_ = true;
  try {
    LoadView();
  } catch (...) {
    // Cleared on failure too, so a later read tries the load again instead of reporting a nested
    // one.
    loading_ = false;
    throw;
  }
  loading_ = false;
  if (!view_) throw InvalidOperation("LoadView made no view");
  // Covers views set through SetView and those LoadView assigns directly. It comes before
  // ViewDidLoad, so code run there already finds the owner on the view.
  view_->SetOwningController(SelfAs<ViewController>());
  ViewDidLoad();
  return view_;
}

void ViewController::SetView(std::shared_ptr<Platform::View> view) {
  Loop::AssertMain();
  // The replaced view must stop naming this controller. Passing the current view again leaves its
  // owner alone.
  if (view_ && view_ != view) view_->SetOwningController(nullptr);
  view_ = std::move(view);
  // During a load the owner is left to View(), which sets it once LoadView has returned.
  if (view_ && !loading_) view_->SetOwningController(SelfAs<ViewController>());
}

void ViewController::LoadView() {
  if (!nibName_.empty()) {
    auto instance = NibRegistry::Instantiate(nibName_, shared_from_this());
    view_ = instance.Root;
    // Kept for later: RootViewLaidOut runs it whenever the root view has been laid out.
    nibLayout_ = instance.Layout;
    return;
  }
  view_ = std::make_shared<Platform::View>(Screen::Main().Bounds());
  view_->SetAutoresizingMask(Autoresizing::FlexibleWidth | Autoresizing::FlexibleHeight);
}

void ViewController::SetTitle(std::string title) {
  Loop::AssertMain();
  title_ = title;
  // title_ is assigned first because NavigationItem() may create the item here, and it starts from
  // title_.
  NavigationItem()->SetTitle(std::move(title));
}

std::shared_ptr<Platform::NavigationItem> ViewController::NavigationItem() {
  if (!navigationItem_) navigationItem_ = std::make_shared<Platform::NavigationItem>(title_);
  return navigationItem_;
}

std::shared_ptr<Platform::NavigationController> ViewController::NavigationController() const {
  // The search starts at the parent, so a navigation controller asked for its own gets an outer
  // one or null, not itself.
  for (auto c = parent_.lock(); c; c = c->parent_.lock())
    if (auto nav = std::dynamic_pointer_cast<Platform::NavigationController>(c)) return nav;
  return nullptr;
}

void ViewController::AddChildViewController(std::shared_ptr<ViewController> child) {
  Loop::AssertMain();
  if (!child) throw ArgumentError("AddChildViewController needs a controller");
  if (child.get() == this) throw ArgumentError("a controller cannot be its own child");
  // Adding a child to the parent it already has keeps its place in the list.
  if (child->parent_.lock().get() == this) return;
  // A controller has one parent at a time, so the old one lets go first.
  child->RemoveFromParentViewController();
  children_.push_back(child);
  child->parent_ = SelfAs<ViewController>();
}

void ViewController::RemoveFromParentViewController() {
  Loop::AssertMain();
  auto parent = parent_.lock();
  if (!parent) return;
  // The parent's list may hold the last strong reference. The loop takes one before the erase, so
  // this object still exists when parent_ is reset below.
  Loop::Main().DeferRelease(shared_from_this());
  std::erase_if(parent->children_, [this](const auto& c) { return c.get() == this; });
  parent_.reset();
}

void ViewController::PresentViewController(std::shared_ptr<ViewController> controller, bool animated,
                                           std::function<void()> completion) {
  Loop::AssertMain();
  if (!controller) throw ArgumentError("PresentViewController needs a controller");
  // Reads view_ rather than View(), so presenting does not force this controller's view to load.
  std::shared_ptr<Window> window = view_ && !view_->IsDisposed() ? view_->Window() : nullptr;
  if (!window) window = Application::Shared().KeyWindow();
  if (!window) {
    if (auto alert = std::dynamic_pointer_cast<AlertController>(controller))
      std::fprintf(stderr, "quarn: alert before any window: %s: %s\n", alert->Title().c_str(),
                   alert->Message().c_str());
    // The queued request does not record this controller as the presenter.
    Application::Shared().AddPendingPresentation({std::move(controller), animated, std::move(completion)});
    return;
  }
  window->Present(std::move(controller), SelfAs<ViewController>(), animated, std::move(completion));
}

void ViewController::DismissViewController(bool animated, std::function<void()> completion) {
  Loop::AssertMain();
  // Climbs from this controller to the nearest one that is presented or presents something. The
  // controller found only supplies the window, which then dismisses its own top presentation. With
  // no such controller or window, nothing happens and the completion is not run.
  for (auto c = SelfAs<ViewController>(); c; c = c->parent_.lock()) {
    std::shared_ptr<ViewController> shown;
    if (c->presenting_.lock()) shown = c;
    else if (c->presented_) shown = c->presented_;
    if (!shown) continue;
    if (shown->view_ && !shown->view_->IsDisposed())
      if (auto window = shown->view_->Window()) window->DismissTop(animated, std::move(completion));
    return;
  }
}

void ViewController::SetToolbarItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
  Loop::AssertMain();
  toolbarItems_ = std::move(items);
  if (auto nav = NavigationController(); nav && nav->TopViewController().get() == this) nav->RefreshBars();
}

DeviceOrientation ViewController::InterfaceOrientation() const { return Application::Shared().InterfaceOrientation(); }

void ViewController::ViewWillAppear(bool animated) {
  // DispatchWillAppear has set this already; setting it again covers direct calls. An override
  // that skips the base version also skips the forwarding to children.
  appearance_ = AppearanceState::Appearing;
  for (const auto& child : AppearanceChildren()) DispatchWillAppear(child, animated);
}

void ViewController::ViewDidAppear(bool animated) {
  appearance_ = AppearanceState::Appeared;
  for (const auto& child : AppearanceChildren()) DispatchDidAppear(child, animated);
}

void ViewController::ViewWillDisappear(bool animated) {
  appearance_ = AppearanceState::Disappearing;
  for (const auto& child : AppearanceChildren()) DispatchWillDisappear(child, animated);
}

void ViewController::ViewDidDisappear(bool animated) {
  appearance_ = AppearanceState::Disappeared;
  for (const auto& child : AppearanceChildren()) DispatchDidDisappear(child, animated);
}

void ViewController::ViewWillTransitionToSize(Platform::Size size,
                                              const std::shared_ptr<TransitionCoordinator>& coordinator) {
  // Iterates over a copy, since a child's callback may add or remove children.
  for (const auto& child : std::vector<std::shared_ptr<ViewController>>(children_))
    child->ViewWillTransitionToSize(size, coordinator);
}

void ViewController::WillAnimateRotation(DeviceOrientation toOrientation, double duration) {
  for (const auto& child : std::vector<std::shared_ptr<ViewController>>(children_))
    child->WillAnimateRotation(toOrientation, duration);
}

void ViewController::SetNeedsStatusBarAppearanceUpdate() {
  Loop::AssertMain();
  Application::Shared().UpdateStatusBarAppearance();
}

std::shared_ptr<Responder> ViewController::NextResponder() const {
  if (view_ && !view_->IsDisposed())
    if (auto super = view_->Superview()) return super;
  return nullptr;
}

void ViewController::DispatchWillAppear(const std::shared_ptr<ViewController>& controller, bool animated) {
  // A controller that is Disappearing passes this test, so a reversed transition works: it goes
  // back to Appearing, and the pending DispatchDidDisappear then finds the wrong state and sends
  // nothing.
  if (!controller || controller->IsVisible()) return;
  // Forces the load, so ViewDidLoad comes before the first ViewWillAppear.
  controller->View();
  controller->appearance_ = AppearanceState::Appearing;
  controller->ViewWillAppear(animated);
}

void ViewController::DispatchDidAppear(const std::shared_ptr<ViewController>& controller, bool animated) {
  if (!controller || controller->appearance_ != AppearanceState::Appearing) return;
  controller->appearance_ = AppearanceState::Appeared;
  controller->ViewDidAppear(animated);
}

void ViewController::DispatchWillDisappear(const std::shared_ptr<ViewController>& controller, bool animated) {
  if (!controller || !controller->IsVisible()) return;
  controller->appearance_ = AppearanceState::Disappearing;
  controller->ViewWillDisappear(animated);
}

void ViewController::DispatchDidDisappear(const std::shared_ptr<ViewController>& controller, bool animated) {
  if (!controller || controller->appearance_ != AppearanceState::Disappearing) return;
  controller->appearance_ = AppearanceState::Disappeared;
  controller->ViewDidDisappear(animated);
}

// Picks the children whose loaded view sits inside this controller's view, without loading any. A
// child left out here can still get its callbacks from WalkSubtree when its view is added.
std::vector<std::shared_ptr<ViewController>> ViewController::AppearanceChildren() {
  std::vector<std::shared_ptr<ViewController>> shown;
  if (!view_) return shown;
  for (const auto& child : children_)
    if (child->view_ && !child->view_->IsDisposed() && child->view_->IsDescendantOf(*view_)) shown.push_back(child);
  return shown;
}

void ViewController::RootViewLaidOut() {
  // The nib layout runs first, so ViewDidLayoutSubviews overrides see the frames it set.
  if (nibLayout_ && view_) nibLayout_(*this, *view_);
  ViewDidLayoutSubviews();
}

void ViewController::ViewTreeEntered(Platform::View& subtree) { WalkSubtree(subtree, true); }

void ViewController::ViewTreeWillLeave(Platform::View& subtree) { WalkSubtree(subtree, false); }

// Descends until it meets the root view of a controller and stops there, whether or not callbacks
// were sent. It acts only if the parent is visible and does not manage its children's appearance
// itself.
void ViewController::WalkSubtree(Platform::View& view, bool entering) {
  if (view.IsDisposed()) return;
  auto controller = view.OwningController();
  if (controller && controller->view_.get() == &view) {
    auto parent = controller->ParentViewController();
    if (parent && !parent->ManagesChildAppearance() && parent->IsVisible()) {
      std::weak_ptr<ViewController> weak = controller;
      if (entering && !controller->IsVisible()) {
        Transitions::Begin();
        DispatchWillAppear(controller, false);
        // The second half runs later and holds the controller weakly: one that is gone locks to
        // null, which the dispatch ignores. If the view left in between, the state is no longer
        // Appearing and the call is dropped.
        Transitions::AddDidHalf([weak] { DispatchDidAppear(weak.lock(), false); });
      } else if (!entering && controller->IsVisible()) {
        Transitions::Begin();
        DispatchWillDisappear(controller, false);
        Transitions::AddDidHalf([weak] { DispatchDidDisappear(weak.lock(), false); });
      }
    }
    // What the controller contains follows its own forwarding.
    return;
  }
  // A copy again, because callbacks sent during the walk may change the subviews.
  for (const auto& sub : std::vector<std::shared_ptr<Platform::View>>(view.Subviews())) WalkSubtree(*sub, entering);
}

}  // namespace Platform
