#include "platform/TextView.h"

#include "platform/graphics/Color.h"

namespace Platform {

TextView::TextView() : TextView(Rect{}) {}

// As on the phone, a text view starts on an opaque white box: its text is
// readable on any background until a screen chooses otherwise.
TextView::TextView(const Rect& frame) : TextInputView(frame) { SetBackgroundColor(Color::White()); }

void TextView::UserReturn() {
  CheckUsable();
  if (editable_) UserEdit(SelectedRange(), "\n");
}

bool TextView::ShouldChange(TextRange, const std::string&) { return editable_; }

bool TextView::CanFocus() const { return editable_ && TextInputView::CanFocus(); }

}  // namespace Platform
