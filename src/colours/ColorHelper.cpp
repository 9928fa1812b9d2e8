/*
 * Converts colours to and from component, hexadecimal and packed integer forms, derives new
 * colours from existing ones or from random draws, and builds tinted, recoloured or resized
 * images. Colours are read through ReadRgba and ReadHsba, and ToRgb and ToHsb pass the result to
 * Readout for scaling and rounding. FromHexString and IsHexNumber share ReadHexNumber, so they
 * agree on what a number is. The image methods give Image::Drawn a closure that captures its
 * inputs by value. Calls share one random source, whose pointer is guarded by randomMutex.
 */
#include "colours/ColorHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <mutex>

#include "colours/RandomSource.h"
#include "platform/Errors.h"
#include "platform/LayoutConstraint.h"
#include "platform/View.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/ImageContext.h"

namespace QuarnLib::ColorPicker {

using Platform::Color;
using Platform::Rect;

namespace {

struct FamilyColor {
  std::string_view Name;
  int Red, Green, Blue;
};

// Names come from FamilyColorNames by index, so reordering that array moves the names to other
// colours. Channels are 0..255 and are divided by 255 in GetFamilyColor.
constexpr FamilyColor FamilyTable[] = {
    {FamilyColorNames[0], 96, 93, 92},    {FamilyColorNames[1], 0, 144, 223},   {FamilyColorNames[2], 220, 39, 22},
    {FamilyColorNames[3], 144, 85, 67},   {FamilyColorNames[4], 0, 147, 59},    {FamilyColorNames[5], 184, 77, 144},
    {FamilyColorNames[6], 94, 104, 110},  {FamilyColorNames[7], 107, 33, 120},  {FamilyColorNames[8], 221, 19, 122},
    {FamilyColorNames[9], 3, 166, 165},   {FamilyColorNames[10], 133, 188, 45}, {FamilyColorNames[11], 215, 104, 156},
    {FamilyColorNames[12], 231, 140, 44}, {FamilyColorNames[13], 170, 81, 39},  {FamilyColorNames[14], 239, 238, 238},
    {FamilyColorNames[15], 185, 186, 187},
};

// 2^31: the draws are divided by it.
constexpr double DrawRange = 2147483648.0;

std::mutex randomMutex;

// Returns a reference so that SetSharedRandom can replace the source in place. Both callers hold
// randomMutex while they use the reference.
std::shared_ptr<RandomSource>& SharedRandomSlot() {
  static std::shared_ptr<RandomSource> shared = std::make_shared<SeededRandom>();
  return shared;
}

// Three draws from 1..2^31-2, each as its single-precision value / 2^31.
std::array<double, 3> DrawThree() {
  std::shared_ptr<RandomSource> source;
  {
    // The lock covers copying the pointer, not the draws. The copy keeps the source alive if
    // SetSharedRandom replaces it meanwhile.
    std::lock_guard lock(randomMutex);
    source = SharedRandomSlot();
  }
  std::array<double, 3> out{};
  for (double& value : out) {
    // A float holds 24 significant bits, so draws within 64 of 2^31 round up to 2^31 and give
    // exactly 1.0. Results are therefore above 0 and up to 1 inclusive.
    auto draw = static_cast<float>(source->Next(1, 2147483647));
    value = static_cast<double>(draw) / DrawRange;
  }
  return out;
}

// A colour that gives no RGBA components is read as a default Rgba, so callers need no failure
// path.
Platform::Rgba ReadRgba(const Color& color) { return color.GetRGBA().value_or(Platform::Rgba{}); }

Platform::Hsba ReadHsba(const Color& color) { return color.GetHSBA().value_or(Platform::Hsba{}); }

// The double in single precision; beyond the float range it becomes an
// infinity (as the hardware conversion gives) instead of undefined behaviour.
float ToSingle(double value) {
  // NaN fails both comparisons and stays NaN through the cast; RoundHalfEven rejects it later.
  if (value > FLT_MAX) return INFINITY;
  if (value < -FLT_MAX) return -INFINITY;
  return static_cast<float>(value);
}

// Rounds to the nearest integer, halves to the even neighbour, whatever the
// floating-point rounding mode.
std::int32_t RoundHalfEven(float value) {
  double x = value;
  double floor = std::floor(x);
  double diff = x - floor;
  // The difference from the floor is never negative, so negative input needs no case of its own:
  // 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
  double rounded = diff > 0.5 ? floor + 1 : diff < 0.5 ? floor : (std::fmod(floor, 2.0) == 0 ? floor : floor + 1);
  // Written as a negated range test so that NaN, for which both comparisons are false, also
  // throws. Infinities end here too.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
    throw Platform::ArgumentError("a colour component does not fit a whole number");
  }
  return static_cast<std::int32_t>(rounded);
}

// Narrows to single precision first and scales the narrowed value, so each whole number belongs to
// the fraction reported beside it. A red of 0.5 gives 127.5 and rounds to 128. Nothing is clamped:
// 1.2 reads as 306.
ColorComponents Readout(double a, double b, double c, float scale1, float scale2, float scale3) {
  ColorComponents out;
  out.Fraction1 = ToSingle(a);
  out.Fraction2 = ToSingle(b);
  out.Fraction3 = ToSingle(c);
  out.Value1 = RoundHalfEven(out.Fraction1 * scale1);
  out.Value2 = RoundHalfEven(out.Fraction2 * scale2);
  out.Value3 = RoundHalfEven(out.Fraction3 * scale3);
  return out;
}

bool IsHexWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Keeps the reasons apart so that FromHexString can word its error; IsHexNumber needs only None.
enum class HexFault { None, Empty, NotHex, TooLong };

// The one reading of a hexadecimal colour number: white space around it,
// digits only, at most eight significant digits (leading zeros are free).
HexFault ReadHexNumber(std::string_view text, std::uint32_t& value) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsHexWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsHexWhiteSpace(text[end - 1])) --end;
  if (begin == end) return HexFault::Empty;
  // Checks the whole text before counting digits, so a stray character is reported as NotHex even
  // in an overlong text.
  for (std::size_t i = begin; i < end; ++i)
    if (HexDigit(text[i]) < 0) return HexFault::NotHex;
  value = 0;
  int significant = 0;
  for (std::size_t i = begin; i < end; ++i) {
    int digit = HexDigit(text[i]);
    // Leading zeros neither count nor change the value, so a text of zeros alone is valid and
    // gives 0.
    if (significant == 0 && digit == 0) continue;
    // Eight digits fill the 32 bits of value; a ninth would push the first one out.
    if (++significant > 8) return HexFault::TooLong;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return HexFault::None;
}

Rect WholeImage(const Platform::Image& image) { return Rect(Platform::Point{}, image.GetSize()); }

}  // namespace

// A null image or colour returns the image as it came, whereas ColorizeImage throws for a null
// image when a colour is given.
ColorHelper::ImagePtr ColorHelper::TintImage(const ImagePtr& image, const ColorPtr& color) {
  if (!color || !image) return image;
  // Drawn when first shown: a toolbar tints its images at start-up.
  return Platform::Image::Drawn(image->GetSize(), false, image->Scale(), image->Name(),
                                [image, color](Platform::GraphicsContext& g) {
                                  Rect all = WholeImage(*image);
                                  g.DrawImage(*image, all);
                                  // Lighten keeps the greater of each channel, so with an opaque
                                  // colour black areas take the colour and white stays white. The
                                  // fill also covers the transparent parts of the rectangle.
                                  g.FillRect(all, *color, Platform::BlendMode::Lighten);
                                  // Cuts the result back to the image's own alpha; without this
                                  // step the tint would show as a full rectangle.
                                  g.DrawImage(*image, all, Platform::BlendMode::DestinationIn, 1.0);
                                });
}

ColorHelper::ImagePtr ColorHelper::ColorizeImage(const ImagePtr& image, const ColorPtr& color) {
  if (!color) return image;
  if (!image) throw Platform::ArgumentError("ColorizeImage needs an image");
  return Platform::Image::Drawn(image->GetSize(), false, image->Scale(), image->Name(),
                                [image, color](Platform::GraphicsContext& g) {
                                  Rect all = WholeImage(*image);
                                  g.DrawImage(*image, all);
                                  // SourceAtop paints only where the image already has coverage,
                                  // so no cutting step follows. An opaque colour replaces the
                                  // shading and leaves the silhouette.
                                  g.FillRect(all, *color, Platform::BlendMode::SourceAtop);
                                });
}

ColorHelper::ImagePtr ColorHelper::ResizeImage(const ImagePtr& image, Platform::Size size) {
  if (!image) throw Platform::ArgumentError("ResizeImage needs an image");
  return Platform::Image::Drawn(size, false, 0, image->Name(), [image, size](Platform::GraphicsContext& g) {
    // The target rectangle is the requested size as given; nothing here preserves the image's
    // proportions.
    g.DrawImage(*image, Rect(Platform::Point{}, size));
  });
}

ColorHelper::ImagePtr ColorHelper::TintedNamedImage(std::string_view name, const ColorPtr& color,
                                                    std::string_view imageSet) {
  std::string bundleName = std::string(imageSet) + std::string(ImageSetSeparator) + std::string(name);
  return TintImage(Platform::Image::FromBundle(bundleName), color);
}

ColorHelper::ImagePtr ColorHelper::TintedImageA(std::string_view name, const ColorPtr& color) {
  return TintedNamedImage(name, color, ImageSetA);
}

ColorHelper::ImagePtr ColorHelper::TintedImageB(std::string_view name, const ColorPtr& color) {
  return TintedNamedImage(name, color, ImageSetB);
}

ColorHelper::ImagePtr ColorHelper::LoadPrefixedImage(std::string_view name) {
  return Platform::Image::FromBundle(std::string(ImagePathPrefix) + std::string(name));
}

void ColorHelper::PinToSuperview(const std::shared_ptr<Platform::View>& view) {
  if (!view) throw Platform::ArgumentError("PinToSuperview needs a view");
  std::map<std::string, std::shared_ptr<Platform::View>, std::less<>> views{{std::string(PinnedViewKey), view}};
  // Turned off before the constraints are added, since constraints derived from the autoresizing
  // mask would conflict with them.
  view->SetTranslatesAutoresizingMaskIntoConstraints(false);
  auto horizontal = Platform::LayoutConstraint::WithVisualFormat(PinHorizontalFormat, views);
  auto vertical = Platform::LayoutConstraint::WithVisualFormat(PinVerticalFormat, views);
  // The constraints tie the view to its parent and are added there, so the view must already be in
  // a superview.
  auto superview = view->Superview();
  for (const auto& list : {horizontal, vertical})
    for (const auto& constraint : list) superview->AddConstraint(constraint);
}

// Matches the name exactly, including case, and throws NotFound for an unknown one.
ColorHelper::ColorPtr ColorHelper::GetFamilyColor(std::string_view name) {
  for (const auto& family : FamilyTable) {
    if (family.Name == name) return Color::FromRGBA(family.Red / 255.0, family.Green / 255.0, family.Blue / 255.0, 1.0);
  }
  throw Platform::NotFound("no family colour named \"" + std::string(name) + "\"");
}

ColorHelper::ColorPtr ColorHelper::Darken(const Color& color) {
  auto hsb = ReadHsba(color);
  return Color::FromHSBA(hsb.Hue, hsb.Saturation, hsb.Brightness * 0.7, hsb.Alpha);
}

// The cap keeps brightness in range: 0.9 would become 1.17 and is held at 1. Black stays black,
// and Lighten does not undo Darken, as 0.7 * 1.3 is 0.91.
ColorHelper::ColorPtr ColorHelper::Lighten(const Color& color) {
  auto hsb = ReadHsba(color);
  return Color::FromHSBA(hsb.Hue, hsb.Saturation, std::min(hsb.Brightness * 1.3, 1.0), hsb.Alpha);
}

double ColorHelper::GetLuminance(const Color& color) {
  auto rgb = ReadRgba(color);
  // The weights apply to the components as read, with no gamma conversion. Two are widened from
  // single precision, so white may differ from 1 in the last digits.
  return 0.2126 * rgb.Red + static_cast<double>(0.7152f) * rgb.Green + static_cast<double>(0.0722f) * rgb.Blue;
}

ColorHelper::ColorPtr ColorHelper::RandomColor(double scale) {
  auto draws = DrawThree();
  return Color::FromRGBA(scale * draws[0], scale * draws[1], scale * draws[2], 1.0);
}

// Channels lie between 1 - spread and 1: a spread of 0.2 gives 0.8 to 1.0.
ColorHelper::ColorPtr ColorHelper::RandomLightColor(double spread) {
  auto draws = DrawThree();
  double base = 1 - spread;
  return Color::FromRGBA(base + spread * draws[0], base + spread * draws[1], base + spread * draws[2], 1.0);
}

// Straight-line distance in RGB, ignoring alpha; black to white is the square root of 3, about
// 1.73.
double ColorHelper::ColorDistance(const Color& a, const Color& b) {
  auto x = ReadRgba(a);
  auto y = ReadRgba(b);
  double dr = x.Red - y.Red, dg = x.Green - y.Green, db = x.Blue - y.Blue;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

ColorHelper::ColorPtr ColorHelper::FromHexString(std::string_view text) {
  std::string rest;
  rest.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // Removes the prefix wherever it occurs, not just at the start. The index advances by the
    // prefix length, so that constant must not be empty.
    if (text.substr(i, ColorTextPrefix.size()) == ColorTextPrefix) {
      i += ColorTextPrefix.size();
    } else {
      rest.push_back(text[i++]);
    }
  }
  std::uint32_t value = 0;
  switch (ReadHexNumber(rest, value)) {
    case HexFault::None:
      // The cast may turn the value negative, but FromRgbInt restores the same bits. Short forms
      // are not expanded: "F00" is 0x000F00, a green of 15.
      return FromRgbInt(static_cast<std::int32_t>(value));
    case HexFault::Empty:
      throw Platform::FormatError("no hexadecimal colour in \"" + std::string(text) + "\"");
    case HexFault::NotHex:
      throw Platform::FormatError("not a hexadecimal colour: \"" + std::string(text) + "\"");
    case HexFault::TooLong:
      break;
  }
  throw Platform::FormatError("too many hexadecimal digits for a colour: \"" + std::string(text) + "\"");
}

// Reads the text as it stands; ColorTextPrefix is not removed first, as it is in FromHexString.
bool ColorHelper::IsHexNumber(std::string_view text) {
  std::uint32_t value = 0;
  return ReadHexNumber(text, value) == HexFault::None;
}

ColorHelper::ColorPtr ColorHelper::FromRgbInt(std::int32_t value) {
  // Bits 24 to 31 are ignored and alpha is 1. For example, 0x3366CC gives 51, 102 and 204, or 0.2,
  // 0.4 and 0.8.
  auto bits = static_cast<std::uint32_t>(value);
  return Color::FromRGBA(((bits >> 16) & 0xFF) / 255.0, ((bits >> 8) & 0xFF) / 255.0, (bits & 0xFF) / 255.0, 1.0);
}

std::string ColorHelper::ToHexString(const Color& color) {
  auto rgb = ToRgb(color);
  // Keeps each channel to two digits: 306 would otherwise print as 132, making the text seven
  // digits long.
  auto clamp = [](std::int32_t v) { return std::clamp(v, 0, 255); };
  return fmt::format("{:02X}{:02X}{:02X}", clamp(rgb.Value1), clamp(rgb.Value2), clamp(rgb.Value3));
}

ColorComponents ColorHelper::ToRgb(const Color& color) {
  auto rgb = ReadRgba(color);
  return Readout(rgb.Red, rgb.Green, rgb.Blue, 255.0f, 255.0f, 255.0f);
}

ColorComponents ColorHelper::ToHsb(const Color& color) {
  auto hsb = ReadHsba(color);
  return Readout(hsb.Hue, hsb.Saturation, hsb.Brightness, 360.0f, 100.0f, 100.0f);
}

void ColorHelper::SetSharedRandom(std::shared_ptr<RandomSource> source) {
  std::lock_guard lock(randomMutex);
  // A null source installs a new SeededRandom, so the slot is not left empty for DrawThree.
  SharedRandomSlot() = source ? std::move(source) : std::make_shared<SeededRandom>();
}

}  // namespace QuarnLib::ColorPicker
