#include "platform/TextView.h"

namespace Platform {

TextView::TextView() : TextView(Rect{}) {}

TextView::TextView(const Rect& frame) : TextInputView(frame) {}

void TextView::UserReturn() {
  CheckUsable();
  if (editable_) UserEdit(SelectedRange(), "\n");
}

bool TextView::ShouldChange(TextRange, const std::string&) { return editable_; }

bool TextView::CanFocus() const { return editable_ && TextInputView::CanFocus(); }

}  // namespace Platform
