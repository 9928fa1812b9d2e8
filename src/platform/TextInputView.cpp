/*
 * Runs the first-responder sequence and applies user edits to the text and selection. Focus state
 * is kept both in first_ and in the window, and EndEditing clears the two together. InsertText,
 * UserType and UserClear all go through UserEdit, so ShouldChange can refuse each of their edits.
 * Virtual hooks may run caller code, so state is checked again after them.
 */
#include "platform/TextInputView.h"

#include "platform/Keyboard.h"
#include "platform/Loop.h"
#include "platform/Window.h"

namespace Platform {

void TextInputView::SetText(std::string text) {
  CheckUsable();
  text_ = std::move(text);
  selection_ = TextRange{Utf8::Length(text_), 0};
  SetNeedsDisplay();
}

TextRange TextInputView::SelectedRange() const {
  CheckUsable();
  return Utf8::Clamp(text_, selection_);
}

void TextInputView::SetSelectedRange(TextRange range) {
  CheckUsable();
  selection_ = Utf8::Clamp(text_, range);
}

bool TextInputView::CanFocus() const {
  // One hidden ancestor is enough to refuse focus.
  for (const View* v = this; v; v = v->Superview().get())
    if (v->Hidden()) return false;
  return Enabled() && Window() != nullptr;
}

bool TextInputView::BecomeFirstResponder() {
  CheckUsable();
  if (first_) return true;
  auto window = Window();
  if (!window || !CanFocus()) return false;
  auto self = SelfAs<TextInputView>();
  if (!ShouldBeginEditing()) return false;
  if (auto current = window->FirstResponder(); current && current != self) {
    if (!current->ShouldEndEditing()) return false;
    // EndEditing is used rather than ResignFirstResponder, which would ask a second time and hide
    // the keyboard during a handover.
    current->EndEditing();
  }
  // The caller may have moved or hidden the input in its callbacks.
  if (!CanFocus() || Window() != window) return false;
  window->SetFirstResponder(self);
  first_ = true;
  selection_ = TextRange{Utf8::Length(text_), 0};
  DidBeginEditing();
  // DidBeginEditing may already have resigned this input, and then no keyboard must appear.
  if (first_) Keyboard::Show(self);
  return true;
}

bool TextInputView::ResignFirstResponder() {
  CheckUsable();
  if (!first_) return true;
  auto keep = shared_from_this();
  if (!ShouldEndEditing()) return false;
  EndEditing();
  Keyboard::Hide();
  return true;
}

void TextInputView::ForceResign() {
  if (!first_) return;
  auto keep = shared_from_this();
  EndEditing();
  Keyboard::Hide();
}

void TextInputView::EndEditing() {
  // Cleared before DidEndEditing, so a resign from inside that callback returns at once instead of
  // ending twice.
  first_ = false;
  if (auto window = Window(); window && window->FirstResponder().get() == this) window->SetFirstResponder(nullptr);
  DidEndEditing();
}

void TextInputView::InsertText(const std::string& text) {
  CheckUsable();
  UserEdit(SelectedRange(), text);
}

bool TextInputView::UserEdit(TextRange range, const std::string& replacement) {
  CheckUsable();
  auto keep = shared_from_this();
  // Clamped before the question, so ShouldChange sees a range that lies within the text.
  range = Utf8::Clamp(text_, range);
  if (!ShouldChange(range, replacement)) return false;
  text_ = Utf8::Replace(text_, range, replacement);
  // Replacing {1, 2} in "abcd" with "xyz" gives "axyzd" and a caret at 4.
  selection_ = TextRange{range.Location + Utf8::Length(replacement), 0};
  SetNeedsDisplay();
  DidEdit();
  return true;
}

void TextInputView::UserType(const std::string& text) {
  CheckUsable();
  // The selection is read anew for each code point, so each lands after the one before. A refused
  // point does not stop the rest.
  for (const auto& point : Utf8::CodePoints(text)) UserEdit(SelectedRange(), point);
}

void TextInputView::UserClear() {
  CheckUsable();
  UserEdit(TextRange{0, Utf8::Length(text_)}, "");
}

bool TextInputView::TakesUserTap() const { return !IsDisposed() && CanFocus(); }

void TextInputView::PerformUserTap(const Touch&) { BecomeFirstResponder(); }

void TextInputView::ReleaseReferences() {
  if (first_) ForceResign();
  Control::ReleaseReferences();
  inputView_.reset();
  accessoryView_.reset();
}

}  // namespace Platform
