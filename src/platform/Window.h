// A window: the root of a view tree on the screen. It installs its root
// controller's view as subview 0, keeps one presentation stack with a FIFO
// queue (nothing presented is lost), and tracks the first responder.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/View.h"

namespace Platform {

class TextInputView;
class ViewController;

class Window : public View {
 public:
  explicit Window(const Rect& frame);
  ~Window() override;

  std::shared_ptr<ViewController> RootViewController() const;
  // Loads the controller's view and installs it as subview 0, filling the
  // window. On a visible window the old root disappears and the new one
  // appears.
  void SetRootViewController(std::shared_ptr<ViewController> controller);
  // Makes the window key and starts the root's first appearance; queued
  // presentations asked for before any window was key move here.
  void MakeKeyAndVisible();
  void MakeKeyWindow();
  bool IsKeyWindow() const;
  bool IsVisible() const { return visible_; }
  // Top from the status bar (none when hidden), left from the profile in
  // landscape.
  EdgeInsets SafeAreaInsets() const;

  // Presentation --------------------------------------------------------------
  // Shows at once when nothing is presented or queued, else waits in the
  // queue until the presentation before it is dismissed.
  void Present(std::shared_ptr<ViewController> presented, std::shared_ptr<ViewController> presenter, bool animated,
               std::function<void()> completion);
  // Dismisses the top presentation; false when there is none (or it is
  // already being dismissed).
  bool DismissTop(bool animated, std::function<void()> completion);
  std::vector<std::shared_ptr<ViewController>> PresentedControllers() const;
  std::shared_ptr<ViewController> TopPresented() const;
  std::size_t QueuedPresentationCount() const { return queue_.size(); }
  // The presentation step of the turn.
  bool ShowNextQueuedPresentation();

  // First responder ---------------------------------------------------------
  std::shared_ptr<TextInputView> FirstResponder() const { return firstResponder_.lock(); }
  void SetFirstResponder(const std::shared_ptr<TextInputView>& input) { firstResponder_ = input; }

  void LayoutSubviews() override;
  std::shared_ptr<Responder> NextResponder() const override;

  // Platform internals: a subtree entered or is leaving this window.
  void SubtreeDidEnter(View& subtree);
  void SubtreeWillLeave(View& subtree);
  // Keyboard windows never become key.
  void SetCanBecomeKey(bool can) { canBecomeKey_ = can; }
  bool CanBecomeKey() const { return canBecomeKey_; }

 private:
  struct Presentation {
    std::shared_ptr<ViewController> Presented;
    std::weak_ptr<ViewController> Presenter;
    bool Animated = false;
    std::function<void()> Completion;
    std::shared_ptr<View> Container;
    bool Dismissing = false;
  };
  void Show(Presentation presentation);

  std::shared_ptr<ViewController> root_;
  std::vector<Presentation> presented_;
  std::deque<Presentation> queue_;
  std::weak_ptr<TextInputView> firstResponder_;
  bool visible_ = false;
  bool canBecomeKey_ = true;
};

}  // namespace Platform
