/*
 * Builds bar button items through three factories and answers what a bar needs to show them. The
 * factories fill different members of one class, and the kind is worked out from those members on
 * each call, so a later setter can change it. Tap runs the stored handler on the main thread.
 */
#include "platform/BarButtonItem.h"

#include "platform/Loop.h"

namespace Platform {

std::shared_ptr<BarButtonItem> BarButtonItem::System(BarButtonSystemItem item, Handler handler) {
  auto result = std::make_shared<BarButtonItem>();
  result->system_ = item;
  result->handler_ = std::move(handler);
  return result;
}

std::shared_ptr<BarButtonItem> BarButtonItem::Titled(std::string title, Handler handler) {
  auto result = std::make_shared<BarButtonItem>();
  result->title_ = std::move(title);
  result->handler_ = std::move(handler);
  return result;
}

std::shared_ptr<BarButtonItem> BarButtonItem::WithCustomView(std::shared_ptr<Platform::View> view) {
  auto result = std::make_shared<BarButtonItem>();
  result->customView_ = std::move(view);
  return result;
}

// The order decides when several members are set: a system item later given a custom view is
// Custom. A handler without a title still counts as Titled.
BarButtonItem::Kind BarButtonItem::GetKind() const {
  if (customView_) return Kind::Custom;
  if (system_) return Kind::System;
  if (!title_.empty() || handler_) return Kind::Titled;
  return Kind::Empty;
}

bool BarButtonItem::IsSpace() const {
  return !customView_ && system_ &&
         (*system_ == BarButtonSystemItem::FlexibleSpace || *system_ == BarButtonSystemItem::FixedSpace);
}

std::string BarButtonItem::DisplayTitle() const {
  // A system item with its own title shows that title; the spaces give an empty text.
  if (system_ && title_.empty()) {
    switch (*system_) {
      case BarButtonSystemItem::Done: return "Done";
      case BarButtonSystemItem::Cancel: return "Cancel";
      case BarButtonSystemItem::Save: return "Save";
      default: return "";
    }
  }
  return title_;
}

const TextAttributes* BarButtonItem::TitleTextAttributes(ControlState state) const {
  auto it = attributes_.find(state);
  return it == attributes_.end() ? nullptr : &it->second;
}

void BarButtonItem::SetBackgroundImage(ImagePtr image, ControlState state) {
  if (image) backgrounds_[state] = std::move(image);
  else backgrounds_.erase(state);
}

ImagePtr BarButtonItem::BackgroundImage(ControlState state) const {
  auto it = backgrounds_.find(state);
  return it == backgrounds_.end() ? nullptr : it->second;
}

void BarButtonItem::Tap() {
  Loop::AssertMain();
  if (!enabled_ || !handler_) return;
  // The handler may release this item or replace its own handler, so both the item and a copy of
  // the function are held until the call returns.
  auto keep = shared_from_this();
  auto handler = handler_;
  handler();
}

}  // namespace Platform
