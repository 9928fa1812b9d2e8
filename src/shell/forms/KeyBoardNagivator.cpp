/*
 * Moves the focus between a screen's text inputs from one shared toolbar and from the return key.
 * Create makes the object, builds the toolbar and then hangs it on each input, in that order
 * because attaching hands out the finished bar. Every button ends in a member function that first
 * calls UpdateCurrent, so the input acted on is the one focused at the tap and not a remembered
 * one. The inputs and extra keyboards are asked from the owner on each use, and once the owner is
 * gone the actions find no input and move nothing. Views of extra keyboards are made on first use
 * and kept by index.
 */
#include "shell/forms/KeyBoardNagivator.h"

#include <algorithm>

#include "platform/BarButtonItem.h"
#include "platform/Errors.h"
#include "platform/TextInputView.h"
#include "platform/Toolbar.h"
#include "platform/TypeRegistry.h"
#include "platform/View.h"
#include "platform/ViewController.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/CommandTable.h"
#include "shell/theme/ThemedControls.h"

namespace QuarnLib {

namespace {

// Searches the icon table in order, so the first entry for a code wins; an unknown code gives an
// empty name.
std::string IconOf(int32_t code) {
  for (const auto& [entry, icon] : CommandTable::CommandIcons())
    if (entry == code) return icon;
  return {};
}

}  // namespace

std::shared_ptr<KeyBoardNagivator> KeyBoardNagivator::Create(const std::shared_ptr<KeyboardNavigationOwner>& owner,
                                                             bool showsRowButton) {
  // The toolbar and the field delegates need shared_from_this, which works only once a shared_ptr
  // owns the object. That is why this work is done here and not in the constructor.
  auto navigator = std::make_shared<KeyBoardNagivator>(owner, showsRowButton);
  navigator->BuildToolbar();
  const auto inputs = navigator->TextInputs();
  for (std::size_t i = 0; i < inputs.size(); ++i) navigator->Attach(inputs[i], i);
  return navigator;
}

KeyBoardNagivator::KeyBoardNagivator(const std::shared_ptr<KeyboardNavigationOwner>& owner, bool showsRowButton)
    : owner_(owner), showsRowButton_(showsRowButton) {}

std::vector<std::shared_ptr<Platform::TextInputView>> KeyBoardNagivator::TextInputs() const {
  auto owner = Owner();
  return owner ? owner->TextInputs() : std::vector<std::shared_ptr<Platform::TextInputView>>{};
}

std::shared_ptr<Platform::View> KeyBoardNagivator::NavigationContainer() const {
  auto owner = Owner();
  return owner ? owner->NavigationContainer() : nullptr;
}

void KeyBoardNagivator::BuildToolbar() {
  toolbar_ = std::make_shared<Platform::Toolbar>(Platform::Rect{0, 0, ToolbarWidth, ToolbarHeight});
  toolbar_->SetAutoresizingMask(Platform::Autoresizing::FlexibleWidth);
  toolbar_->SetBarStyle(Platform::BarStyle::Default);

  // The buttons capture a weak pointer because the navigator owns the toolbar: a strong one would
  // form a cycle and keep both alive.
  std::weak_ptr<KeyBoardNagivator> weak = std::static_pointer_cast<KeyBoardNagivator>(shared_from_this());
  auto button = [&](int32_t code, void (KeyBoardNagivator::*action)(), std::string_view label,
                    std::string icon = {}) {
    // An icon given by the caller goes before the table's icon for the code.
    if (icon.empty()) icon = IconOf(code);
    auto item = ToolbarButton::WithCode(icon, [weak, action](ToolbarButton&) {
      if (auto self = weak.lock()) ((*self).*action)();
    }, code);
    item->SetLabel(std::string(label));
    return item;
  };
  auto flexible = Platform::BarButtonItem::System(Platform::BarButtonSystemItem::FlexibleSpace);
  // One fixed-space object stands in every place.
  auto fixed = Platform::BarButtonItem::System(Platform::BarButtonSystemItem::FixedSpace);
  fixed->SetWidth(FixedSpaceWidth);

  std::vector<std::shared_ptr<Platform::BarButtonItem>> items = {
      button(ActionCode::Previous, &KeyBoardNagivator::Previous, PreviousLabel), fixed,
      button(ActionCode::Next, &KeyBoardNagivator::Next, NextLabel), flexible};
  auto owner = Owner();
  const auto keyboards = owner ? owner->CustomKeyboards() : std::vector<CustomKeyboard>{};
  for (std::size_t k = 0; k < keyboards.size(); ++k) {
    // One handler body serves all extra keyboards, and the sender's tag tells which was tapped:
    // the second button carries 1001, and ToggleKeyboard turns that back into index 1.
    items.push_back(ToolbarButton::WithTitle(keyboards[k].Title, [weak](ToolbarButton& sender) {
      if (auto self = weak.lock()) self->ToggleKeyboard(sender.Tag());
    }, KeyboardTagBase + static_cast<int>(k)));
    items.push_back(fixed);
  }
  items.push_back(button(ActionCode::HideKeyboard, &KeyBoardNagivator::HideKeyboard, HideLabel));
  if (showsRowButton_) {
    items.push_back(fixed);
    items.push_back(button(ActionCode::ShowRow, &KeyBoardNagivator::ShowCurrentRow, RowLabel, std::string(RowIcon)));
  }
  toolbar_->SetItems(std::move(items), true);
}

// The index must be the input's place in TextInputs, since it is compared with the size of that
// list: of three inputs, index 2 gets Done, and 0 and 1 get Next. Inputs that are not text fields
// stop after the toolbar and get no delegate.
void KeyBoardNagivator::Attach(const std::shared_ptr<Platform::TextInputView>& input, std::size_t index) {
  if (!input) return;
  input->SetInputAccessoryView(toolbar_);
  auto field = std::dynamic_pointer_cast<Platform::TextField>(input);
  if (!field) return;
  field->SetDelegate(std::static_pointer_cast<KeyBoardNagivator>(shared_from_this()));
  const bool last = index + 1 == TextInputs().size();
  field->SetReturnKeyType(last ? Platform::ReturnKeyType::Done : Platform::ReturnKeyType::Next);
}

bool KeyBoardNagivator::ShouldReturn(Platform::TextField& field) {
  current_ = std::static_pointer_cast<Platform::TextInputView>(field.shared_from_this());
  Next();
  return false;
}

void KeyBoardNagivator::UpdateCurrent() {
  // Cleared first, so that with no input focused the result is null and not the input of an
  // earlier call.
  current_.reset();
  for (const auto& input : TextInputs())
    if (input && input->IsFirstResponder()) {
      current_ = input;
      return;
    }
}

void KeyBoardNagivator::Previous() { Move(-1); }

void KeyBoardNagivator::Next() { Move(1); }

// The current input must be found before it resigns, because afterwards no input is first
// responder and the search would come back empty.
void KeyBoardNagivator::Move(int step) {
  UpdateCurrent();
  auto current = CurrentInput();
  if (!current) return;
  current->ResignFirstResponder();
  const auto inputs = TextInputs();
  const auto position = std::find(inputs.begin(), inputs.end(), current) - inputs.begin();
  // Kept signed so that a step back from the first input gives -1 and is caught below. From the
  // last of three inputs, 2 + 1 = 3 is out of range too, and the method returns with the focus
  // already given up.
  const auto target = position + step;
  if (target < 0 || target >= static_cast<std::ptrdiff_t>(inputs.size())) return;
  const auto& next = inputs[static_cast<std::size_t>(target)];
  // The form row is the input's tag less 100, so an input tagged 103 asks for row 3.
  // ShowCurrentRow counts the same way.
  ShowRow(next->Tag() - 100);
  next->BecomeFirstResponder();
}

void KeyBoardNagivator::ShowCurrentRow() {
  UpdateCurrent();
  if (auto current = CurrentInput()) ShowRow(current->Tag() - 100);
}

void KeyBoardNagivator::HideKeyboard() {
  UpdateCurrent();
  if (auto current = CurrentInput()) current->ResignFirstResponder();
}

void KeyBoardNagivator::ToggleKeyboard(int tag) {
  UpdateCurrent();
  const int k = tag - KeyboardTagBase;
  auto current = CurrentInput();
  std::shared_ptr<Platform::View> keyboard;
  if (auto found = keyboardViews_.find(k); found != keyboardViews_.end()) {
    keyboard = found->second;
  } else {
    auto owner = Owner();
    const auto keyboards = owner ? owner->CustomKeyboards() : std::vector<CustomKeyboard>{};
    // The owner's list is read again at the tap and may be shorter than when the buttons were
    // made, so the index is checked before use.
    if (k < 0 || k >= static_cast<int>(keyboards.size())) return;
    auto screen = Platform::CheckedCast<Platform::ViewController>(
        Platform::TypeRegistry::App().CreateWithArgument(keyboards[static_cast<std::size_t>(k)].TypeName, current));
    keyboard = screen->View();
    // The screen is stored beside its view so that it lives as long as the navigator keeps
    // offering that view.
    keyboardScreens_[k] = screen;
    keyboardViews_[k] = keyboard;
  }
  if (!current) return;
  // A second tap on the same button finds its own view already set and puts null there, which
  // brings the system keyboard back. Another keyboard's view is simply replaced.
  current->SetInputView(current->InputView() == keyboard ? nullptr : keyboard);
  // The platform shows a new input view on the next focus only.
  current->ResignFirstResponder();
  current->BecomeFirstResponder();
}

void KeyBoardNagivator::ShowRow(int row) {
  if (auto owner = Owner()) owner->ShowRow(row);
}

}  // namespace QuarnLib
