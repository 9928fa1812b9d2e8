// What text fields, text views and search bars share: the first-responder
// sequence, user edits, the selection and the keyboard they bring up.
//
// First responder (at most one per window): becoming asks the new input's
// should-begin, then the current one's should-end; the current one ends
// (did-end, editing-did-end), the new one begins (did-begin,
// editing-did-begin), then keyboard will-show and did-show. The platform
// never resigns by itself on an outside tap.
//
// A user edit (a typed character, a paste, a clear, InsertText, return in a
// text view) replaces the selection: should-change is asked first (false
// drops the edit), then the text changes, the caret goes after the
// replacement, and the input's edit event fires.
#pragma once

#include <memory>
#include <string>

#include "platform/Control.h"
#include "platform/TextRange.h"

namespace Platform {

class TextInputView : public Control {
 public:
  using Control::Control;

  const std::string& Text() const { return Checked(text_); }
  // Code changes fire nothing; the caret moves to the end.
  void SetText(std::string text);
  // In code points; code changes fire nothing and clamp to the text.
  TextRange SelectedRange() const;
  void SetSelectedRange(TextRange range);

  // None means the system keyboard. Changes take effect on the next
  // BecomeFirstResponder.
  const std::shared_ptr<View>& InputView() const { return Checked(inputView_); }
  void SetInputView(std::shared_ptr<View> view) { Store(inputView_, std::move(view)); }
  const std::shared_ptr<View>& InputAccessoryView() const { return Checked(accessoryView_); }
  void SetInputAccessoryView(std::shared_ptr<View> view) { Store(accessoryView_, std::move(view)); }

  // A render hint; typing is never restricted.
  Platform::KeyboardType KeyboardType() const { return Checked(keyboardType_); }
  void SetKeyboardType(Platform::KeyboardType type) { Store(keyboardType_, type); }
  Platform::ReturnKeyType ReturnKeyType() const { return Checked(returnKey_); }
  void SetReturnKeyType(Platform::ReturnKeyType type) { Store(returnKey_, type); }
  // Always masked in renders and transcripts.
  bool SecureTextEntry() const { return Checked(secure_); }
  void SetSecureTextEntry(bool secure) { Store(secure_, secure); }
  TextAutocorrectionType AutocorrectionType() const { return autocorrection_; }
  void SetAutocorrectionType(TextAutocorrectionType type) { autocorrection_ = type; }
  TextAutocapitalizationType AutocapitalizationType() const { return autocapitalization_; }
  void SetAutocapitalizationType(TextAutocapitalizationType type) { autocapitalization_ = type; }

  bool BecomeFirstResponder();
  bool ResignFirstResponder();
  bool IsFirstResponder() const { return Checked(first_); }

  // One user edit at the selection (the SQL keyboard's key taps).
  void InsertText(const std::string& text);

  // User input (the driver) ---------------------------------------------------
  // One user edit replacing `range`; false when should-change refused it.
  bool UserEdit(TextRange range, const std::string& replacement);
  // One user edit per code point at the selection.
  void UserType(const std::string& text);
  // One user edit replacing the whole text with "".
  void UserClear();
  // The return key.
  virtual void UserReturn() {}

  bool TakesUserTap() const override;
  void PerformUserTap(const Touch& touch) override;

  // Platform internals: leaves the first responder without asking (the
  // input left its window).
  void ForceResign();

 protected:
  // Hidden, disabled, not editable or not in a window: no focus.
  virtual bool CanFocus() const;
  virtual bool ShouldBeginEditing() { return true; }
  virtual void DidBeginEditing() { SendActions(ControlEvent::EditingDidBegin); }
  virtual bool ShouldEndEditing() { return true; }
  virtual void DidEndEditing() { SendActions(ControlEvent::EditingDidEnd); }
  virtual bool ShouldChange(TextRange range, const std::string& replacement) {
    (void)range, (void)replacement;
    return true;
  }
  virtual void DidEdit() {}
  void ReleaseReferences() override;

 private:
  void EndEditing();

  std::string text_;
  TextRange selection_;
  std::shared_ptr<View> inputView_;
  std::shared_ptr<View> accessoryView_;
  Platform::KeyboardType keyboardType_ = Platform::KeyboardType::Default;
  Platform::ReturnKeyType returnKey_ = Platform::ReturnKeyType::Default;
  bool secure_ = false;
  TextAutocorrectionType autocorrection_ = TextAutocorrectionType::Default;
  TextAutocapitalizationType autocapitalization_ = TextAutocapitalizationType::Sentences;
  bool first_ = false;
};

}  // namespace Platform
