// An exact base-10 number: a 96-bit unsigned mantissa, a sign and a scale of
// 0 to 28 (value = mantissa / 10^scale). Sums and counts stay exact; a
// division rounds half to even at the last digit kept; a result outside the
// range is an OverflowError, never a silently wrapped value.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class Decimal {
 public:
  static constexpr int MaxScale = 28;

  Decimal() = default;
  // Exact.
  static Decimal FromInt64(int64_t value);
  // The double rounded to 15 significant digits (what a double holds
  // reliably); NaN and infinity are an ArgumentError, a magnitude beyond the
  // range an OverflowError.
  static Decimal FromDouble(double value);
  // An optional sign, digits with group separators, an optional decimal
  // separator and fraction digits; no exponent. Blanks around the number are
  // allowed. Fraction digits beyond the scale limit round half to even.
  // FormatError for anything else, OverflowError for too large a number.
  static Decimal Parse(std::string_view text, char groupSeparator = ',', char decimalSeparator = '.');
  static std::optional<Decimal> TryParse(std::string_view text, char groupSeparator = ',',
                                         char decimalSeparator = '.');

  // Invariant text: "-" when negative, the digits, "." and exactly Scale()
  // fraction digits ("1.50" keeps its zero).
  std::string ToText() const;
  // For drawing only: nearest double.
  double ToDouble() const;

  int Scale() const { return scale_; }
  bool IsNegative() const { return negative_ && mantissa_ != 0; }
  bool IsZero() const { return mantissa_ == 0; }

  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  Decimal operator-() const;
  // Rounds half to even; DivideByZero for a zero divisor.
  Decimal DividedBy(int64_t divisor) const;

  // Compares values: 1.5 equals 1.50.
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

 private:
  using Wide = unsigned __int128;
  Decimal(Wide mantissa, int scale, bool negative);
  // Brings a wide mantissa into 96 bits by dropping fraction digits (half to
  // even); OverflowError when no fraction digit is left to drop.
  static Decimal Normalised(Wide mantissa, int scale, bool negative);

  Wide mantissa_ = 0;
  int scale_ = 0;
  bool negative_ = false;
};

}  // namespace Platform
