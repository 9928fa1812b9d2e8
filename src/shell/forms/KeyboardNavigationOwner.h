// What a screen offers the keyboard navigator: its text inputs in
// navigation order, its extra keyboards, and a way to bring a form row into
// view. The navigator holds its owner weakly.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class TextInputView;
class View;
}  // namespace Platform

namespace QuarnLib {

// An extra keyboard: its button title, and the registered screen type built
// around the text input it serves (created with that input as its one
// argument); the screen's view becomes the input's input view.
struct CustomKeyboard {
  std::string Title;
  std::string TypeName;
};

class KeyboardNavigationOwner {
 public:
  virtual ~KeyboardNavigationOwner() = default;
  // The text inputs (text fields and text views), in navigation order.
  virtual std::vector<std::shared_ptr<Platform::TextInputView>> TextInputs() = 0;
  virtual std::vector<CustomKeyboard> CustomKeyboards() = 0;
  // Brings form row `row` into view; a screen without rows does nothing.
  virtual void ShowRow(int row) = 0;
  // The owner's container view.
  virtual std::shared_ptr<Platform::View> NavigationContainer() = 0;
};

}  // namespace QuarnLib
