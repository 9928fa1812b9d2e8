// The colour and image operations the whole application shares: colour to
// and from hex text and packed integers, RGB and HSB readouts, luminance,
// darker and lighter shades, distance, random colours, the family colours,
// and tinting, colourising and resizing of images.
//
// Every operation that yields a colour makes a new colour object. A component
// the platform cannot tell (a pattern colour's) reads as 0. Single-precision
// steps are done in float and rounded half to even, so the numbers match the
// readouts the colour picker shows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "colours/ColorComponents.h"
#include "platform/Geometry.h"
#include "platform/graphics/Color.h"

namespace Platform {
class View;
}

namespace QuarnLib::ColorPicker {

class RandomSource;

// The sixteen family colour names, in table order (see GetFamilyColor).
inline constexpr std::array<std::string_view, 16> FamilyColorNames = {
    "Graphite", "Blue", "Red",  "Brown", "Green",  "Mauve",  "Slate", "Purple",
    "Magenta",  "Teal", "Lime", "Pink",  "Orange", "Copper", "White", "Silver",
};

class ColorHelper {
 public:
  using ColorPtr = Platform::ColorPtr;
  using ImagePtr = Platform::ImagePtr;

  // The prefix FromHexString removes wherever it occurs.
  static constexpr std::string_view ColorTextPrefix = "#";
  // Tinted bundle images are named <image set><separator><name>.
  static constexpr std::string_view ImageSetSeparator = "-";
  static constexpr std::string_view ImageSetA = "tool";  // toolbar and tab buttons
  static constexpr std::string_view ImageSetB = "menu";  // menu entries
  // LoadPrefixedImage names <prefix><name>: the background patterns.
  static constexpr std::string_view ImagePathPrefix = "background-";
  // PinToSuperview's view key and its two visual formats: every edge flush with the superview's.
  static constexpr std::string_view PinnedViewKey = "view";
  static constexpr std::string_view PinHorizontalFormat = "H:|[view]|";
  static constexpr std::string_view PinVerticalFormat = "V:|[view]|";

  // Images. Each draws into a fresh, non-opaque image context and returns
  // its image, named like the input.

  // The image with its dark parts in `color` (Lighten fill, then the image's
  // own shape kept with DestinationIn). No colour or no image returns
  // `image` itself.
  static ImagePtr TintImage(const ImagePtr& image, const ColorPtr& color);
  // Every visible pixel in `color`, alpha kept (SourceAtop fill). No colour
  // returns `image` itself; no image is an ArgumentError.
  static ImagePtr ColorizeImage(const ImagePtr& image, const ColorPtr& color);
  // The image drawn over (0, 0, size) at the screen's scale. No image is an
  // ArgumentError.
  static ImagePtr ResizeImage(const ImagePtr& image, Platform::Size size);
  // The bundle image <imageSet><separator><name>, tinted; null when absent.
  static ImagePtr TintedNamedImage(std::string_view name, const ColorPtr& color, std::string_view imageSet);
  static ImagePtr TintedImageA(std::string_view name, const ColorPtr& color);
  static ImagePtr TintedImageB(std::string_view name, const ColorPtr& color);
  // The bundle image <ImagePathPrefix><name>; null when absent.
  static ImagePtr LoadPrefixedImage(std::string_view name);

  // Lays the view over its whole superview with constraints (the view must
  // already have a superview).
  static void PinToSuperview(const std::shared_ptr<Platform::View>& view);

  // Colours.

  // An opaque colour of the family table (case-sensitive); NotFound otherwise.
  static ColorPtr GetFamilyColor(std::string_view name);
  // Brightness x 0.7, hue, saturation and alpha kept.
  static ColorPtr Darken(const Platform::Color& color);
  // Brightness x 1.3 capped at 1.0, hue, saturation and alpha kept.
  static ColorPtr Lighten(const Platform::Color& color);
  // 0.2126 r + 0.7152f g + 0.0722f b (the last two weights in single
  // precision), alpha ignored; opaque white gives 1.000000007247925.
  static double GetLuminance(const Platform::Color& color);
  // Opaque; each channel scale x f(n) / 2^31 with n drawn from 1..2^31-2 and
  // f(n) its single-precision value: in (0, scale].
  static ColorPtr RandomColor(double scale);
  // Opaque; each channel (1 - spread) + spread x f(n) / 2^31: in (1 - spread, 1].
  static ColorPtr RandomLightColor(double spread);
  // The Euclidean distance of red, green and blue; alpha ignored.
  static double ColorDistance(const Platform::Color& a, const Platform::Color& b);

  // Text and integers.

  // Removes every ColorTextPrefix, then reads a hexadecimal 32-bit integer:
  // digits 0-9, a-f, A-F with white space around, no sign, at most eight
  // significant digits. FormatError for anything else (also for too many
  // digits). Bits 24-31 are ignored: the colour is opaque.
  static ColorPtr FromHexString(std::string_view text);
  // True when FromHexString reads the text as it stands, with no prefix
  // removed: the one rule for "is this text a hexadecimal colour".
  static bool IsHexNumber(std::string_view text);
  // Red bits 16-23, green 8-15, blue 0-7, each / 255; alpha 1.
  static ColorPtr FromRgbInt(std::int32_t value);
  // RRGGBB in upper case from ToRgb, each channel clamped to 0..255 so the
  // text always reads back.
  static std::string ToHexString(const Platform::Color& color);
  // Fractions: the components in single precision; values: fraction x 255
  // in single precision, rounded half to even. Not clamped. ArgumentError
  // when a value does not fit a 32-bit integer (NaN, infinity).
  static ColorComponents ToRgb(const Platform::Color& color);
  // Fractions: hue, saturation, brightness in single precision; values:
  // fraction x 360, 100, 100 in single precision, rounded half to even.
  static ColorComponents ToHsb(const Platform::Color& color);

  // The shared random source of RandomColor and RandomLightColor; null
  // restores a clock-seeded one.
  static void SetSharedRandom(std::shared_ptr<RandomSource> source);
};

}  // namespace QuarnLib::ColorPicker
