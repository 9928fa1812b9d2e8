// Three whole numbers and three single-precision fractions read from a
// colour: red, green and blue (ToRgb) or hue, saturation and brightness
// (ToHsb). Alpha is not carried.
#pragma once

#include <cstdint>

namespace QuarnLib::ColorPicker {

struct ColorComponents {
  std::int32_t Value1 = 0;  // red 0..255, or hue 0..360
  std::int32_t Value2 = 0;  // green 0..255, or saturation 0..100
  std::int32_t Value3 = 0;  // blue 0..255, or brightness 0..100
  float Fraction1 = 0;      // red, or hue, 0..1
  float Fraction2 = 0;      // green, or saturation, 0..1
  float Fraction3 = 0;      // blue, or brightness, 0..1

  friend bool operator==(const ColorComponents&, const ColorComponents&) = default;
};

}  // namespace QuarnLib::ColorPicker
