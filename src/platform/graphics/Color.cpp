/*
 * Builds immutable colours and reads them back as RGBA or HSBA. The plain factories all end in
 * FromRGBA, so hue and saturation are converted once and never stored. A pattern colour keeps only
 * its image, and a set image pointer is what marks it as a pattern in the component getters and in
 * Equals.
 */
#include "platform/graphics/Color.h"

#include <algorithm>
#include <cmath>

#include "platform/Errors.h"
#include "platform/graphics/Image.h"

namespace Platform {

Color::Color(Rgba rgba, ImagePtr pattern) : rgba_(rgba), pattern_(std::move(pattern)) {}

ColorPtr Color::FromRGBA(double red, double green, double blue, double alpha) {
  return std::make_shared<const Color>(Rgba{red, green, blue, alpha}, nullptr);
}

ColorPtr Color::FromRGB(double red, double green, double blue) {
  return FromRGBA(red, green, blue, 1.0);
}

ColorPtr Color::FromWhite(double level, double alpha) { return FromRGBA(level, level, level, alpha); }

ColorPtr Color::FromHSBA(double hue, double saturation, double brightness, double alpha) {
  double v = brightness;
  if (saturation == 0) return FromRGBA(v, v, v, alpha);
  // Subtracting the floor also handles negative hues: -0.25 becomes 0.75, which is sector 4.5, so
  // case 4 with f at 0.5.
  double h = hue - std::floor(hue);  // wrap into [0, 1)
  double sector = h * 6.0;
  // A NaN or infinite hue gives NaN components rather than undefined behaviour.
  int i = std::isfinite(sector) ? static_cast<int>(std::floor(sector)) % 6 : 0;
  double f = sector - std::floor(sector);
  // p is the lowest channel, while q falls from v to p across a sector and t rises from p to v;
  // the switch decides which channel gets which.
  double p = v * (1 - saturation);
  double q = v * (1 - saturation * f);
  double t = v * (1 - saturation * (1 - f));
  switch (i) {
    case 0: return FromRGBA(v, t, p, alpha);
    case 1: return FromRGBA(q, v, p, alpha);
    case 2: return FromRGBA(p, v, t, alpha);
    case 3: return FromRGBA(p, q, v, alpha);
    case 4: return FromRGBA(t, p, v, alpha);
    default: return FromRGBA(v, p, q, alpha);
  }
}

ColorPtr Color::FromPatternImage(ImagePtr image) {
  if (!image || image->IsEmpty()) throw ArgumentError("a pattern colour needs an image");
  return std::make_shared<const Color>(Rgba{}, std::move(image));
}

const ColorPtr& Color::White() {
  static const ColorPtr white = FromRGBA(1, 1, 1, 1);
  return white;
}

const ColorPtr& Color::Black() {
  static const ColorPtr black = FromRGBA(0, 0, 0, 1);
  return black;
}

const ColorPtr& Color::Clear() {
  static const ColorPtr clear = FromRGBA(0, 0, 0, 0);
  return clear;
}

const ColorPtr& Color::GroupedBackground() {
  static const ColorPtr grouped = FromRGBA(0.937, 0.937, 0.957, 1);
  return grouped;
}

std::optional<Rgba> Color::GetRGBA() const {
  // A pattern's rgba_ is all zeros, so returning it would pass the pattern off as transparent
  // black.
  if (pattern_) return std::nullopt;
  return rgba_;
}

std::optional<Hsba> Color::GetHSBA() const {
  if (pattern_) return std::nullopt;
  double r = rgba_.Red, g = rgba_.Green, b = rgba_.Blue;
  double max = std::max({r, g, b});
  double min = std::min({r, g, b});
  double delta = max - min;
  Hsba out{0, 0, max, rgba_.Alpha};
  if (max != 0) out.Saturation = delta / max;
  // With equal channels there is no hue to compute and the division would be by zero, so hue stays
  // 0. For (0, 0.5, 1) blue is largest: (0 - 0.5) / 1 + 4 = 3.5, and a sixth of that is about
  // 0.583.
  if (delta != 0) {
    double h;
    if (max == r) {
      h = (g - b) / delta;
    } else if (max == g) {
      h = (b - r) / delta + 2;
    } else {
      h = (r - g) / delta + 4;
    }
    h /= 6;
    if (h < 0) h += 1;
    // Adding 1 to a tiny negative hue can round to exactly 1, which would break the [0, 1) range.
    if (h >= 1) h -= 1;
    out.Hue = h;
  }
  return out;
}

bool Color::Equals(const Color& other) const {
  // Compares image pointers, not pixels. A plain colour's pointer is null, so it never equals a
  // pattern.
  if (pattern_ || other.pattern_) return pattern_ == other.pattern_;
  return rgba_ == other.rgba_;
}

}  // namespace Platform
