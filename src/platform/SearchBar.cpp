/*
 * Turns editing, the search key and the Cancel button into delegate calls. Each call runs on a
 * local copy of the delegate pointer, so a delegate replaced during its own call lives until that
 * call returns. With no delegate, editing may begin and end, and the other events are dropped.
 */
#include "platform/SearchBar.h"

#include "platform/Button.h"

namespace Platform {

namespace {
constexpr double CancelWidth = 70;
}

SearchBar::SearchBar() : SearchBar(Rect{0, 0, 320, 44}) {}

SearchBar::SearchBar(const Rect& frame) : TextInputView(frame) { Setup(); }

void SearchBar::Setup() {
  cancel_ = std::make_shared<Button>(Rect{0, 0, CancelWidth, 44});
  cancel_->SetTitle("Cancel");
  cancel_->SetHidden(true);
  // The button holds this bar only weakly: the bar owns the button.
  SearchBar* bar = this;
  cancel_->AddTarget(
      [bar] {
        // Keeps the bar alive through the call, since the delegate may drop the last other
        // reference to it.
        auto keep = bar->shared_from_this();
        if (auto delegate = bar->delegate_) delegate->CancelButtonClicked(*bar);
      },
      ControlEvent::TouchUpInside);
  AddSubview(cancel_);
}

bool SearchBar::ShowsCancelButton() const {
  CheckUsable();
  return !cancel_->Hidden();
}

void SearchBar::SetShowsCancelButton(bool shows, bool) {
  CheckUsable();
  cancel_->SetHidden(!shows);
  SetNeedsLayout();
}

void SearchBar::LayoutSubviews() {
  Rect bounds = Bounds();
  // The button is placed even while hidden, so showing it needs no other geometry: a 320 wide bar
  // puts it at x 250.
  cancel_->SetFrame(Rect{bounds.Width() - CancelWidth, 0, CancelWidth, bounds.Height()});
}

bool SearchBar::ShouldBeginEditing() {
  auto delegate = delegate_;
  return !delegate || delegate->ShouldBeginEditing(*this);
}

bool SearchBar::ShouldEndEditing() {
  auto delegate = delegate_;
  return !delegate || delegate->ShouldEndEditing(*this);
}

void SearchBar::UserReturn() {
  CheckUsable();
  auto keep = shared_from_this();
  if (auto delegate = delegate_) delegate->SearchButtonClicked(*this);
}

void SearchBar::DidEdit() {
  if (auto delegate = delegate_) delegate->TextDidChange(*this, Text());
}

void SearchBar::ReleaseReferences() {
  TextInputView::ReleaseReferences();
  delegate_.reset();
}

}  // namespace Platform
