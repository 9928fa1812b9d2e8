// Colours of the platform: immutable objects shared through ColorPtr.
//
// A colour is either plain (red, green, blue and alpha as doubles, not
// clamped, so extended-range values survive) or a pattern made of an image
// that tiles the area it fills. Every factory creates a new object, except
// the four shared instances White(), Black(), Clear() and
// GroupedBackground(), whose identity callers may test with SameObject.
#pragma once

#include <memory>
#include <optional>

namespace Platform {

class Image;
class Color;
using ColorPtr = std::shared_ptr<const Color>;
using ImagePtr = std::shared_ptr<const Image>;

struct Rgba {
  double Red = 0;
  double Green = 0;
  double Blue = 0;
  double Alpha = 0;

  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Hue, saturation and brightness (the HSV model) with alpha. Hue lies in
// [0, 1); black and greys have hue 0 and saturation 0.
struct Hsba {
  double Hue = 0;
  double Saturation = 0;
  double Brightness = 0;
  double Alpha = 0;

  friend bool operator==(const Hsba&, const Hsba&) = default;
};

class Color {
 public:
  static ColorPtr FromRGBA(double red, double green, double blue, double alpha);
  static ColorPtr FromRGB(double red, double green, double blue);  // alpha 1
  static ColorPtr FromWhite(double level, double alpha);
  // Converted to red, green and blue at creation. A hue outside [0, 1) wraps.
  static ColorPtr FromHSBA(double hue, double saturation, double brightness, double alpha);
  // A colour that tiles the image. Throws ArgumentError for no image or an
  // empty image; the caller decides the fallback.
  static ColorPtr FromPatternImage(ImagePtr image);

  // The shared instances.
  static const ColorPtr& White();
  static const ColorPtr& Black();
  static const ColorPtr& Clear();
  // (0.937, 0.937, 0.957): the background of grouped tables.
  static const ColorPtr& GroupedBackground();

  // The components of a plain colour; none for a pattern colour, whose
  // components the platform cannot tell.
  std::optional<Rgba> GetRGBA() const;
  std::optional<Hsba> GetHSBA() const;

  // The image of a pattern colour, null for a plain colour.
  const ImagePtr& PatternImage() const { return pattern_; }
  bool IsPattern() const { return pattern_ != nullptr; }

  // Value equality: the same RGBA exactly, or patterns of the same image.
  bool Equals(const Color& other) const;
  // Identity: the very same object (two nulls count as the same).
  static bool SameObject(const ColorPtr& a, const ColorPtr& b) { return a == b; }

  // Use the factories; public only for std::make_shared.
  Color(Rgba rgba, ImagePtr pattern);

 private:
  Rgba rgba_;
  ImagePtr pattern_;
};

}  // namespace Platform
