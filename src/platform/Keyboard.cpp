/*
 * Moves one keyboard window between hidden and shown and tells observers about each change. A
 * single process-wide record holds the served input, its views and the frame; Show fills it, and
 * Hide clears it except for the last frame and the reusable system keys view. Both post the "will"
 * notification before touching the window and the "did" notification after updating the record, so
 * an observer of the first still reads the old state. OrientationChanged goes back through Show
 * with the recorded input.
 */
#include "platform/Keyboard.h"

#include "platform/Application.h"
#include "platform/NotificationCenter.h"
#include "platform/Screen.h"
#include "platform/TextInputView.h"
#include "platform/Window.h"

namespace Platform {

namespace {
// The input is held weakly, so serving it does not keep it alive; its two views are held strongly.
// SystemKeys is made on first need and then reused.
struct State {
  bool Shown = false;
  Rect Frame;
  std::weak_ptr<TextInputView> Input;
  std::shared_ptr<View> InputView;
  std::shared_ptr<View> Accessory;
  std::shared_ptr<View> SystemKeys;
};

State& Current() {
  static State state;
  return state;
}

void Post(const char* name, const Rect& begin, const Rect& end) {
  UserInfo info;
  info[KeyboardInfo::FrameBegin] = begin;
  info[KeyboardInfo::FrameEnd] = end;
  info[KeyboardInfo::AnimationDuration] = 0.0;
  NotificationCenter::Default().Post(name, std::move(info));
}

// A disposed window is replaced. A new one starts hidden with an empty frame, which Show then
// sets.
std::shared_ptr<Window> EnsureWindow() {
  auto& app = Application::Shared();
  if (auto window = app.KeyboardWindow(); window && !window->IsDisposed()) return window;
  auto window = std::make_shared<Window>(Rect{});
  window->SetCanBecomeKey(false);
  window->SetHidden(true);
  app.SetKeyboardWindow(window);
  return window;
}

void ClearWindow(Window& window) {
  // Walks a copy, because RemoveFromSuperview may change the window's own list.
  for (const auto& sub : std::vector<std::shared_ptr<View>>(window.Subviews())) sub->RemoveFromSuperview();
}
}  // namespace

double Keyboard::SystemHeight() {
  const auto& profile = Application::Shared().Profile();
  return Screen::IsLandscape(Application::Shared().InterfaceOrientation()) ? profile.KeyboardLandscapeHeight
                                                                           : profile.KeyboardPortraitHeight;
}

void Keyboard::Show(const std::shared_ptr<TextInputView>& input) {
  auto& state = Current();
  Rect screen = Screen::Main().Bounds();
  auto inputView = input->InputView();
  auto accessory = input->InputAccessoryView();
  double inputHeight = inputView ? inputView->Frame().Height() : SystemHeight();
  double accessoryHeight = accessory ? accessory->Frame().Height() : 0;
  // With an input view 216 high, an accessory 44 high and a screen 480 high, k is 260 and the end
  // frame starts at y = 220.
  double k = inputHeight + accessoryHeight;
  Rect end{0, screen.Height() - k, screen.Width(), k};
  // When focus moves between inputs the change starts from the frame on screen; otherwise it
  // starts just below the bottom edge.
  Rect begin = state.Shown ? state.Frame : Rect{0, screen.Height(), screen.Width(), k};
  Post(NotificationNames::KeyboardWillShow, begin, end);

  auto window = EnsureWindow();
  ClearWindow(*window);
  window->SetFrame(end);
  if (accessory) {
    accessory->SetFrame(Rect{0, 0, screen.Width(), accessoryHeight});
    window->AddSubview(accessory);
  }
  std::shared_ptr<View> keys = inputView;
  if (!keys) {
    if (!state.SystemKeys) state.SystemKeys = std::make_shared<View>(Rect{});
    keys = state.SystemKeys;
  }
  // The keys go directly under the accessory, or at the top of the window when there is none.
  keys->SetFrame(Rect{0, accessoryHeight, screen.Width(), inputHeight});
  window->AddSubview(keys);
  window->SetHidden(false);
  window->MakeKeyAndVisible();

  state.Shown = true;
  state.Frame = end;
  state.Input = input;
  state.InputView = inputView;
  state.Accessory = accessory;
  Post(NotificationNames::KeyboardDidShow, begin, end);
}

void Keyboard::Hide() {
  auto& state = Current();
  // Without this, a second Hide would post its notifications again.
  if (!state.Shown) return;
  Rect screen = Screen::Main().Bounds();
  Rect begin = state.Frame;
  Rect end{0, screen.Height(), screen.Width(), begin.Height()};
  Post(NotificationNames::KeyboardWillHide, begin, end);
  if (auto window = Application::Shared().KeyboardWindow(); window && !window->IsDisposed()) {
    ClearWindow(*window);
    window->SetHidden(true);
  }
  state.Shown = false;
  state.Input.reset();
  state.InputView.reset();
  state.Accessory.reset();
  Post(NotificationNames::KeyboardDidHide, begin, end);
}

void Keyboard::OrientationChanged() {
  auto& state = Current();
  if (!state.Shown) return;
  // If the input is gone or disposed, the keyboard stays as it was.
  if (auto input = state.Input.lock(); input && !input->IsDisposed()) Show(input);
}

bool Keyboard::IsShown() { return Current().Shown; }
Rect Keyboard::Frame() { return Current().Frame; }
std::shared_ptr<TextInputView> Keyboard::Input() { return Current().Input.lock(); }
std::shared_ptr<View> Keyboard::ShownInputView() { return Current().InputView; }
std::shared_ptr<View> Keyboard::ShownAccessoryView() { return Current().Accessory; }

std::shared_ptr<Window> Keyboard::KeyboardWindow() {
  auto window = Application::Shared().KeyboardWindow();
  // The application keeps the window after Hide, so a hidden one is reported as none.
  return window && !window->Hidden() ? window : nullptr;
}

// Drops the record only: nothing is posted and the window is not touched.
void Keyboard::Reset() { Current() = State{}; }

}  // namespace Platform
