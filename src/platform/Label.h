// A label: one or more lines of text. Takes no touches by default.
#pragma once

#include <string>

#include "platform/View.h"
#include "platform/graphics/Font.h"

namespace Platform {

class Label : public View {
 public:
  Label();
  explicit Label(const Rect& frame);

  const std::string& Text() const { return Checked(text_); }
  void SetText(std::string text);
  // 0 means unlimited.
  int Lines() const { return Checked(lines_); }
  void SetLines(int lines) { Store(lines_, lines); }
  const Platform::Font& Font() const { return Checked(font_); }
  void SetFont(const Platform::Font& font) { Store(font_, font); }
  const ColorPtr& TextColor() const { return Checked(textColor_); }
  void SetTextColor(ColorPtr color) { Store(textColor_, std::move(color)); }
  Platform::TextAlignment TextAlignment() const { return Checked(alignment_); }
  void SetTextAlignment(Platform::TextAlignment alignment) { Store(alignment_, alignment); }
  // A disabled label draws its text dimmed. The driver shows such a text in
  // parentheses, "(NULL)", so that it reads apart from a text of the same
  // letters and from no text at all.
  bool Enabled() const { return Checked(enabled_); }
  void SetEnabled(bool enabled);
  bool AdjustsFontSizeToFitWidth() const { return Checked(adjusts_); }
  void SetAdjustsFontSizeToFitWidth(bool adjusts) { Store(adjusts_, adjusts); }
  double MinimumFontSize() const { return Checked(minimumFontSize_); }
  void SetMinimumFontSize(double size) { Store(minimumFontSize_, size); }

  // The size the text is drawn at: with AdjustsFontSizeToFitWidth, the
  // largest size (to 0.1 pt) at which the text fits the width on one line
  // under the UI text metric, never below the minimum; else the font's size.
  double EffectiveFontSize() const;

 private:
  std::string text_;
  int lines_ = 1;
  Platform::Font font_ = Platform::Font::System(17);
  ColorPtr textColor_;
  Platform::TextAlignment alignment_ = Platform::TextAlignment::Left;
  bool enabled_ = true;
  bool adjusts_ = false;
  double minimumFontSize_ = 0;
};

}  // namespace Platform
