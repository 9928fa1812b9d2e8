// One shared input toolbar over the keyboard of every text input of a
// screen: previous and next input, hide the keyboard, optionally bring the
// current input's form row into view, and one button per extra keyboard the
// screen offers. The return key of a text field moves to the next input.
// The navigator is the delegate of the text fields it serves and knows its
// screen only through KeyboardNavigationOwner, held weakly.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/TextField.h"
#include "shell/forms/KeyboardNavigationOwner.h"

namespace Platform {
class TextInputView;
class Toolbar;
class View;
class ViewController;
}  // namespace Platform

namespace QuarnLib {

class KeyBoardNagivator : public Platform::Object, public Platform::TextFieldDelegate {
 public:
  static constexpr const char* TypeName = "QuarnLib_Controllers_Screen_KeyBoardNagivator";
  // Extra keyboard buttons are tagged from here, in the owner's order.
  static constexpr int KeyboardTagBase = 1000;
  static constexpr double FixedSpaceWidth = 10;
  static constexpr double ToolbarWidth = 320;
  static constexpr double ToolbarHeight = 30;
  // The bar's icon buttons in words.
  static constexpr std::string_view PreviousLabel = "Previous";
  static constexpr std::string_view NextLabel = "Next";
  static constexpr std::string_view HideLabel = "Hide keyboard";
  static constexpr std::string_view RowLabel = "Show row";
  // The show-row button shares its code with the forms' Save, not its image.
  static constexpr std::string_view RowIcon = "Focus";

  // Builds the toolbar and attaches every text input of the owner.
  static std::shared_ptr<KeyBoardNagivator> Create(const std::shared_ptr<KeyboardNavigationOwner>& owner,
                                                   bool showsRowButton);

  // The owner, or null when it is gone.
  std::shared_ptr<KeyboardNavigationOwner> Owner() const { return owner_.lock(); }
  // The input being edited, or null.
  std::shared_ptr<Platform::TextInputView> CurrentInput() const { return current_.lock(); }
  const std::shared_ptr<Platform::Toolbar>& Toolbar() const { return toolbar_; }
  bool ShowsRowButton() const { return showsRowButton_; }
  // The extra keyboards made so far, by keyboard index.
  const std::map<int, std::shared_ptr<Platform::View>>& KeyboardViews() const { return keyboardViews_; }

  std::vector<std::shared_ptr<Platform::TextInputView>> TextInputs() const;
  std::shared_ptr<Platform::View> NavigationContainer() const;

  // A text field: this navigator as its delegate, the toolbar as its
  // accessory, Done as its return key when it is the last input, else
  // Next. A text view: the toolbar as its accessory.
  void Attach(const std::shared_ptr<Platform::TextInputView>& input, std::size_t index);
  void UpdateCurrent();
  void Previous();
  void Next();
  void ShowCurrentRow();
  void HideKeyboard();
  // Switches the current input between the extra keyboard of the button's
  // tag and the system keyboard.
  void ToggleKeyboard(int tag);
  void ShowRow(int row);

  // The return key: moves to the next input; no line break, no default.
  bool ShouldReturn(Platform::TextField& field) override;

  KeyBoardNagivator(const std::shared_ptr<KeyboardNavigationOwner>& owner, bool showsRowButton);

 private:
  void BuildToolbar();
  // Moves the focus by `step` inputs (the keyboard goes away at either end).
  void Move(int step);

  std::weak_ptr<Platform::TextInputView> current_;
  std::shared_ptr<Platform::Toolbar> toolbar_;
  std::weak_ptr<KeyboardNavigationOwner> owner_;
  std::map<int, std::shared_ptr<Platform::View>> keyboardViews_;
  // The screens behind the extra keyboards' views.
  std::map<int, std::shared_ptr<Platform::ViewController>> keyboardScreens_;
  bool showsRowButton_ = false;
};

}  // namespace QuarnLib
