/*
 * Stores a button's titles, colors and images per control state and looks them up with a fallback
 * to the normal state. The accessors here call CheckUsable before touching any member.
 */
#include "platform/Button.h"

namespace Platform {

std::shared_ptr<Button> Button::Create(ButtonType type) { return std::make_shared<Button>(type); }

Button::Button(ButtonType type) : type_(type) {}

Button::Button(const Rect& frame) : Control(frame), type_(ButtonType::Custom) {}

// An exact entry wins, then the normal one, then an empty value. With only a normal title "Go",
// every state answers "Go".
template <class T>
T Button::ForState(const std::map<ControlState, T>& values, ControlState state) {
  if (auto it = values.find(state); it != values.end()) return it->second;
  if (auto it = values.find(ControlState::Normal); it != values.end()) return it->second;
  return T{};
}

std::string Button::Title(ControlState state) const {
  CheckUsable();
  return ForState(titles_, state);
}

void Button::SetTitle(std::string title, ControlState state) {
  CheckUsable();
  titles_[state] = std::move(title);
  // A new title asks for layout, which the other setters here do not.
  SetNeedsLayout();
}

ColorPtr Button::TitleColor(ControlState state) const {
  CheckUsable();
  return ForState(titleColors_, state);
}

void Button::SetTitleColor(ColorPtr color, ControlState state) {
  CheckUsable();
  // A null color is stored as an entry, so that state answers null and does not fall back.
  titleColors_[state] = std::move(color);
}

const Platform::Font& Button::TitleFont() const {
  CheckUsable();
  return font_;
}

void Button::SetTitleFont(const Platform::Font& font) {
  CheckUsable();
  font_ = font;
}

ImagePtr Button::Image(ControlState state) const {
  CheckUsable();
  return ForState(images_, state);
}

void Button::SetImage(ImagePtr image, ControlState state) {
  CheckUsable();
  // Erasing, unlike storing null, lets the state fall back to the normal image again.
  if (image) images_[state] = std::move(image);
  else images_.erase(state);
}

ImagePtr Button::BackgroundImage(ControlState state) const {
  CheckUsable();
  return ForState(backgrounds_, state);
}

void Button::SetBackgroundImage(ImagePtr image, ControlState state) {
  CheckUsable();
  if (image) backgrounds_[state] = std::move(image);
  else backgrounds_.erase(state);
}

}  // namespace Platform
