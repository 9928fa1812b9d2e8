// The keyboard: while an input is first responder, its input view (or the
// profile's system keyboard) and its accessory view sit in a separate
// keyboard window at the bottom of the screen. That window comes after the
// app's windows and never becomes key; its views take taps like any other.
//
// Height k = the input view's height, or the system keyboard's height for
// the orientation, plus the accessory's height; the end frame is
// (0, screen height - k, screen width, k) in screen coordinates. Showing
// posts will-show then did-show (again when focus moves between inputs,
// with no hide); hiding posts will-hide then did-hide.
#pragma once

#include <memory>

#include "platform/Geometry.h"

namespace Platform {

class TextInputView;
class View;
class Window;

class Keyboard {
 public:
  static void Show(const std::shared_ptr<TextInputView>& input);
  static void Hide();
  // Shows again with the new frame when an input is focused.
  static void OrientationChanged();

  static bool IsShown();
  static Rect Frame();
  // The input the keyboard serves, its input view (none for the system
  // keyboard) and its accessory, as captured when it became first responder.
  static std::shared_ptr<TextInputView> Input();
  static std::shared_ptr<View> ShownInputView();
  static std::shared_ptr<View> ShownAccessoryView();
  // The profile's system keyboard height in the current orientation.
  static double SystemHeight();
  static std::shared_ptr<Platform::Window> KeyboardWindow();
  static void Reset();
};

}  // namespace Platform
