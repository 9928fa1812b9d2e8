/*
 * Connects the editing steps of TextInputView to the field's delegate and control events. With no
 * delegate the should-questions answer yes. The did-steps tell the delegate first and send the
 * event afterwards. Callers copy the delegate pointer first, so a callback that replaces the
 * delegate cannot destroy it mid-call.
 */
#include "platform/TextField.h"

namespace Platform {

TextField::TextField() : TextField(Rect{}) {}

TextField::TextField(const Rect& frame) : TextInputView(frame) {}

void TextField::UserReturn() {
  CheckUsable();
  auto keep = shared_from_this();
  if (auto delegate = delegate_) delegate->ShouldReturn(*this);
}

bool TextField::ShouldBeginEditing() {
  auto delegate = delegate_;
  return !delegate || delegate->ShouldBeginEditing(*this);
}

void TextField::DidBeginEditing() {
  if (auto delegate = delegate_) delegate->DidBeginEditing(*this);
  SendActions(ControlEvent::EditingDidBegin);
}

bool TextField::ShouldEndEditing() {
  auto delegate = delegate_;
  return !delegate || delegate->ShouldEndEditing(*this);
}

void TextField::DidEndEditing() {
  if (auto delegate = delegate_) delegate->DidEndEditing(*this);
  SendActions(ControlEvent::EditingDidEnd);
}

bool TextField::ShouldChange(TextRange range, const std::string& replacement) {
  auto delegate = delegate_;
  return !delegate || delegate->ShouldChangeCharacters(*this, range, replacement);
}

void TextField::DidEdit() { SendActions(ControlEvent::EditingChanged); }

void TextField::ReleaseReferences() {
  // The base goes first: it may force a resign, and DidEndEditing still needs the delegate then.
  TextInputView::ReleaseReferences();
  delegate_.reset();
}

}  // namespace Platform
