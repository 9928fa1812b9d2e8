// The colour picker's own texts in the user's language (base name
// "ColorPickerTexts" in the resource folder); a key no table holds comes
// back as the key itself.
#pragma once

#include <string>

namespace QuarnLib::ColorPicker {

class ColorPickerTexts {
 public:
  // The captions of the hue/saturation/brightness, red/green/blue and hex rows.
  static std::string HsbCaption();
  static std::string RgbCaption();
  static std::string HexCaption();
  // The message for a field whose text is no number, with the text in it.
  static std::string NotANumber(const std::string& text);
};

}  // namespace QuarnLib::ColorPicker
