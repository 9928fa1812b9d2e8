/*
 * Installs a root controller's view in a window, stacks modal presentations above it and sends
 * both their appearance calls. Root changes, presentations and dismissals run in two halves: the
 * will calls come at once, while the did calls and the caller's completion go into a block handed
 * to Transitions::AddDidHalf. Presentations that can't show yet wait in queue_, from which
 * ShowNextQueuedPresentation takes one when presented_ is empty. The blocks hold a shared pointer
 * to the window, so a shared_ptr must own it before it becomes key or presents.
 */
#include "platform/Window.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/LayoutEngine.h"
#include "platform/Loop.h"
#include "platform/Screen.h"
#include "platform/TextInputView.h"
#include "platform/Transitions.h"
#include "platform/UiRuntime.h"
#include "platform/ViewController.h"

namespace Platform {

namespace {
// The view that holds a presented controller's view: it fills the window
// and takes every touch that misses the presented view (the presentation
// is modal).
class PresentationContainer : public View {
 public:
  PresentationContainer(const Rect& frame, std::weak_ptr<ViewController> presented)
      : View(frame), presented_(std::move(presented)) {
    SetAutoresizingMask(Autoresizing::FlexibleWidth | Autoresizing::FlexibleHeight);
  }
  // The controller is held weakly and may be gone, and a view that isn't loaded has nothing to
  // place. A full screen controller's view takes the whole bounds; another keeps its size and is
  // centred, so a view 200 wide in a window 320 wide gets X = (320 - 200) / 2 = 60.
  void LayoutSubviews() override {
    auto presented = presented_.lock();
    if (!presented || !presented->IsViewLoaded()) return;
    auto view = presented->View();
    Rect bounds = Bounds();
    if (presented->WantsFullScreenPresentation()) {
      view->SetFrame(bounds);
    } else {
      Rect f = view->Frame();
      view->SetFrame(Rect{(bounds.Width() - f.Width()) / 2, (bounds.Height() - f.Height()) / 2, f.Width(), f.Height()});
    }
  }

 private:
  std::weak_ptr<ViewController> presented_;
};
}  // namespace

Window::Window(const Rect& frame) : View(frame) {
  UiRuntime::EnsureInstalled();
  // Registers a plain pointer, because shared_from_this can't be used inside a constructor; the
  // destructor has to take it back.
  Application::Shared().RegisterWindow(this);
}

Window::~Window() {
  if (auto* app = Application::Existing()) app->UnregisterWindow(this);
}

std::shared_ptr<ViewController> Window::RootViewController() const {
  CheckUsable();
  return root_;
}

// On a window that isn't visible yet this installs the view but sends no appearance calls;
// MakeKeyAndVisible does that later. Passing the current root changes nothing, and null leaves the
// window without a root.
void Window::SetRootViewController(std::shared_ptr<ViewController> controller) {
  CheckUsable();
  if (controller == root_) return;
  Transitions::Begin();
  auto old = root_;
  if (old) {
    if (visible_) ViewController::DispatchWillDisappear(old, false);
    if (old->IsViewLoaded()) old->View()->RemoveFromSuperview();
    Loop::Main().DeferRelease(old);
  }
  root_ = controller;
  if (controller) {
    auto view = controller->View();
    view->SetFrame(Bounds());
    view->SetAutoresizingMask(Autoresizing::FlexibleWidth | Autoresizing::FlexibleHeight);
    // Show adds its containers as further subviews, so index 0 keeps a new root behind a
    // presentation that is already up.
    InsertSubview(view, 0);
    if (visible_) ViewController::DispatchWillAppear(controller, false);
  }
  if (visible_) {
    // The block holds both controllers weakly, so waiting for it doesn't keep them alive. Either
    // may lock to null, as newWeak does when the root was cleared.
    std::weak_ptr<ViewController> oldWeak = old, newWeak = controller;
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    Transitions::AddDidHalf([self, oldWeak, newWeak] {
      LayoutEngine::LayoutSubtree(*self);
      ViewController::DispatchDidDisappear(oldWeak.lock(), false);
      ViewController::DispatchDidAppear(newWeak.lock(), false);
      Application::Shared().UpdateStatusBarAppearance();
    });
  }
  SetNeedsLayout();
}

void Window::MakeKeyAndVisible() {
  CheckUsable();
  // Read before visible_ is set, so a second call makes the window key again without repeating the
  // root's appearance calls.
  bool wasVisible = visible_;
  SetHidden(false);
  visible_ = true;
  MakeKeyWindow();
  if (!wasVisible && root_) {
    Transitions::Begin();
    ViewController::DispatchWillAppear(root_, false);
    std::weak_ptr<ViewController> weak = root_;
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    Transitions::AddDidHalf([self, weak] {
      LayoutEngine::LayoutSubtree(*self);
      ViewController::DispatchDidAppear(weak.lock(), false);
      Application::Shared().UpdateStatusBarAppearance();
    });
  }
}

void Window::MakeKeyWindow() {
  CheckUsable();
  // Returning before TakePendingPresentations leaves the pending ones for a window that can become
  // key.
  if (!canBecomeKey_) return;
  auto self = std::static_pointer_cast<Window>(shared_from_this());
  Application::Shared().SetKeyWindow(self);
  // The root at this moment becomes the presenter of what is taken over, so it should be set
  // first. The entries go to the end of queue_ and aren't shown here, even when nothing is
  // presented.
  for (auto& pending : Application::Shared().TakePendingPresentations())
    queue_.push_back(Presentation{std::move(pending.Presented), root_, pending.Animated, std::move(pending.Completion),
                                  nullptr, false});
}

bool Window::IsKeyWindow() const {
  CheckUsable();
  return Application::Shared().KeyWindow().get() == this;
}

EdgeInsets Window::SafeAreaInsets() const {
  CheckUsable();
  const auto& profile = Application::Shared().Profile();
  EdgeInsets insets;
  insets.Top = Application::Shared().StatusBarHidden() ? 0 : profile.SafeAreaTop;
  if (Screen::IsLandscape(Application::Shared().InterfaceOrientation())) insets.Left = profile.LandscapeLeftInset;
  return insets;
}

void Window::Present(std::shared_ptr<ViewController> presented, std::shared_ptr<ViewController> presenter,
                     bool animated, std::function<void()> completion) {
  CheckUsable();
  if (!presented) throw ArgumentError("nothing to present");
  UiRuntime::EnsureInstalled();
  Presentation entry{std::move(presented), presenter, animated, std::move(completion), nullptr, false};
  // Testing queue_ as well keeps the order: if A was just dismissed and B still waits, a new C
  // lines up behind B instead of overtaking it.
  if (presented_.empty() && queue_.empty()) Show(std::move(entry));
  else queue_.push_back(std::move(entry));
}

void Window::Show(Presentation entry) {
  Transitions::Begin();
  // What is needed later is copied out of the entry first, because the move into presented_
  // empties it.
  auto presented = entry.Presented;
  auto presenter = entry.Presenter.lock();
  if (presenter) presenter->SetPresented(presented);
  presented->SetPresenting(presenter);
  presented->View();
  entry.Container = std::make_shared<PresentationContainer>(Bounds(), presented);
  auto container = entry.Container;
  bool animated = entry.Animated;
  auto completion = entry.Completion;
  // The entry is on the stack before the will call goes out, so a handler that asks for
  // TopPresented or presents again already finds this one there.
  presented_.push_back(std::move(entry));
  ViewController::DispatchWillAppear(presented, animated);
  container->AddSubview(presented->View());
  AddSubview(container);
  std::weak_ptr<ViewController> weak = presented;
  auto self = std::static_pointer_cast<Window>(shared_from_this());
  Transitions::AddDidHalf([self, weak, animated, completion] {
    LayoutEngine::LayoutSubtree(*self);
    ViewController::DispatchDidAppear(weak.lock(), animated);
    Application::Shared().UpdateStatusBarAppearance();
    if (completion) completion();
  });
}

bool Window::DismissTop(bool animated, std::function<void()> completion) {
  CheckUsable();
  if (presented_.empty() || presented_.back().Dismissing) return false;
  Transitions::Begin();
  auto& top = presented_.back();
  // The entry stays in presented_ until the did half runs. Until then further presentations queue
  // up, and another DismissTop returns false.
  top.Dismissing = true;
  auto presented = top.Presented;
  ViewController::DispatchWillDisappear(presented, animated);
  auto self = std::static_pointer_cast<Window>(shared_from_this());
  Transitions::AddDidHalf([self, presented, animated, completion] {
    ViewController::DispatchDidDisappear(presented, animated);
    // Searched for again by controller, since the stack may have changed since the will half and
    // an iterator or reference kept from then could be invalid.
    auto it = std::find_if(self->presented_.begin(), self->presented_.end(),
                           [&](const Presentation& p) { return p.Presented == presented; });
    if (it != self->presented_.end()) {
      auto container = it->Container;
      auto presenter = it->Presenter.lock();
      self->presented_.erase(it);
      if (container && !container->IsDisposed()) container->RemoveFromSuperview();
      // The presenter's link is cleared only if it still points at this controller, so a newer
      // presentation isn't cut off.
      if (presenter && presenter->PresentedViewController() == presented) presenter->SetPresented(nullptr);
    }
    presented->SetPresenting(nullptr);
    Loop::Main().DeferRelease(presented);
    Application::Shared().UpdateStatusBarAppearance();
    // Runs after the entry is erased, so a completion that presents something sees the stack
    // without it.
    if (completion) completion();
  });
  return true;
}

std::vector<std::shared_ptr<ViewController>> Window::PresentedControllers() const {
  std::vector<std::shared_ptr<ViewController>> list;
  for (const auto& p : presented_) list.push_back(p.Presented);
  return list;
}

std::shared_ptr<ViewController> Window::TopPresented() const {
  return presented_.empty() ? nullptr : presented_.back().Presented;
}

bool Window::ShowNextQueuedPresentation() {
  if (IsDisposed() || !presented_.empty() || queue_.empty()) return false;
  // Taken off the queue before Show, whose will call may run handlers that call Present and change
  // queue_.
  auto next = std::move(queue_.front());
  queue_.pop_front();
  Show(std::move(next));
  return true;
}

void Window::LayoutSubviews() {
  Rect bounds = Bounds();
  if (root_ && root_->IsViewLoaded()) root_->View()->SetFrame(bounds);
  // Sizes the containers only; PresentationContainer places the presented view inside its own
  // bounds.
  for (const auto& p : presented_)
    if (p.Container && !p.Container->IsDisposed()) p.Container->SetFrame(bounds);
}

std::shared_ptr<Responder> Window::NextResponder() const { return Application::SharedPointer(); }

void Window::SubtreeDidEnter(View&) {}

// Text input inside the leaving subtree gives up first responder here; input elsewhere in the
// window keeps it.
void Window::SubtreeWillLeave(View& subtree) {
  auto input = firstResponder_.lock();
  if (input && input->IsDescendantOf(subtree)) input->ForceResign();
}

}  // namespace Platform
