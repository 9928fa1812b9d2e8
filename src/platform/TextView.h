// A multi-line text view on a white background. A non-editable one takes no
// focus and no typing; return inserts a line break as one user edit. It has
// no delegate.
#pragma once

#include "platform/TextInputView.h"
#include "platform/graphics/Font.h"

namespace Platform {

class TextView : public TextInputView {
 public:
  TextView();
  explicit TextView(const Rect& frame);

  bool Editable() const { return Checked(editable_); }
  void SetEditable(bool editable) { Store(editable_, editable); }
  bool ScrollEnabled() const { return scrollEnabled_; }
  void SetScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
  const Platform::Font& Font() const { return Checked(font_); }
  void SetFont(const Platform::Font& font) { Store(font_, font); }
  const ColorPtr& TextColor() const { return Checked(textColor_); }
  void SetTextColor(ColorPtr color) { Store(textColor_, std::move(color)); }

  void UserReturn() override;

 protected:
  bool CanFocus() const override;
  bool ShouldChange(TextRange range, const std::string& replacement) override;

 private:
  bool editable_ = true;
  bool scrollEnabled_ = true;
  Platform::Font font_ = Platform::Font::System(12);
  ColorPtr textColor_;
};

}  // namespace Platform
