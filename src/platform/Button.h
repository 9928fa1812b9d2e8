// A button: per-state titles and images; a user tap on an enabled, visible
// button runs its touch-up-inside handlers in the order they were added.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Control.h"
#include "platform/graphics/Font.h"

namespace Platform {

class Image;
using ImagePtr = std::shared_ptr<const Image>;

class Button : public Control {
 public:
  static std::shared_ptr<Button> Create(ButtonType type = ButtonType::Custom);
  explicit Button(ButtonType type = ButtonType::Custom);
  explicit Button(const Rect& frame);

  ButtonType Type() const { return type_; }

  // A state without its own title shows the normal one.
  std::string Title(ControlState state = ControlState::Normal) const;
  void SetTitle(std::string title, ControlState state = ControlState::Normal);
  // What an icon button is called, as it shows no title: the driver names
  // it by this, never by its image.
  const std::string& AccessibilityLabel() const { return accessibilityLabel_; }
  void SetAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }
  ColorPtr TitleColor(ControlState state = ControlState::Normal) const;
  void SetTitleColor(ColorPtr color, ControlState state = ControlState::Normal);
  const Platform::Font& TitleFont() const;
  void SetTitleFont(const Platform::Font& font);
  ImagePtr Image(ControlState state = ControlState::Normal) const;
  void SetImage(ImagePtr image, ControlState state = ControlState::Normal);
  // None removes the background image of that state.
  ImagePtr BackgroundImage(ControlState state = ControlState::Normal) const;
  void SetBackgroundImage(ImagePtr image, ControlState state = ControlState::Normal);

 private:
  template <class T>
  static T ForState(const std::map<ControlState, T>& values, ControlState state);

  ButtonType type_;
  std::map<ControlState, std::string> titles_;
  std::string accessibilityLabel_;
  std::map<ControlState, ColorPtr> titleColors_;
  std::map<ControlState, ImagePtr> images_;
  std::map<ControlState, ImagePtr> backgrounds_;
  Platform::Font font_ = Platform::Font::System(15);
};

}  // namespace Platform
