/*
 * Does base-ten arithmetic on an integer mantissa of at most 96 bits, a scale that counts fraction
 * digits, and a sign: 1.25 is mantissa 125 with scale 2. Parsing, addition and division work in
 * 128 bits and hand their result to Normalised, which gives up fraction digits until the mantissa
 * fits and throws when none are left. Results of zero are built without a minus sign, which the
 * comparison relies on, as it looks at signs first.
 */
#include "platform/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Errors.h"

namespace Platform {

namespace {

using Wide = unsigned __int128;

// 79228162514264337593543950335, a number of 29 digits.
constexpr Wide MaxMantissa = (Wide{1} << 96) - 1;
// Sums and scaled operands stay below this, so one addition cannot wrap.
constexpr Wide Headroom = Wide{1} << 126;

Wide Pow10(int exponent) {
  Wide result = 1;
  for (int i = 0; i < exponent; ++i) result *= 10;
  return result;
}

// value / divisor, rounded half to even.
Wide DivideRounded(Wide value, Wide divisor) {
  Wide quotient = value / divisor;
  // Doubling the remainder finds the half without fractions. 25 / 10 leaves 5, a tie, and stays at
  // the even 2; 35 / 10 goes up to 4.
  Wide twice = (value % divisor) * 2;
  if (twice > divisor || (twice == divisor && (quotient & 1) != 0)) ++quotient;
  return quotient;
}

int Compare(Wide a, Wide b) { return a < b ? -1 : a > b ? 1 : 0; }

// Magnitudes a / 10^sa against b / 10^sb, exactly.
int CompareMagnitudes(Wide a, int sa, Wide b, int sb) {
  // Swapped so that the second operand is the one with more fraction digits; the code below
  // handles only that case.
  if (sa > sb) return -CompareMagnitudes(b, sb, a, sa);
  const Wide factor = Pow10(sb - sa);
  // The finer operand is divided down, since scaling the coarser one up could overflow. 1.5
  // against 1.51 compares 15 with 151 / 10 = 15, and the remainder 1 then makes the first the
  // smaller.
  const Wide whole = b / factor;
  if (a != whole) return Compare(a, whole);
  return b % factor == 0 ? 0 : -1;
}

std::string Digits(Wide value) {
  std::string text;
  // The body runs once even for zero, which gives "0" and not an empty text.
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return text;
}

}  // namespace

Decimal::Decimal(Wide mantissa, int scale, bool negative) : mantissa_(mantissa), scale_(scale), negative_(negative) {}

Decimal Decimal::Normalised(Wide mantissa, int scale, bool negative) {
  // The digits beyond MaxScale must go in any case; the loop adds more while the mantissa is too
  // large.
  int drop = scale > MaxScale ? scale - MaxScale : 0;
  while (true) {
    while (drop < scale && mantissa / Pow10(drop) > MaxMantissa) ++drop;
    // Each try rounds the original mantissa, not the last rounded one. Dropping two digits from
    // 149 gives 1, where rounding twice would give 15 and then 2.
    Wide rounded = drop == 0 ? mantissa : DivideRounded(mantissa, Pow10(drop));
    if (rounded <= MaxMantissa) return Decimal(rounded, scale - drop, negative && rounded != 0);
    // Only whole digits remain, and dropping one of those would change the size of the number.
    if (drop >= scale) throw OverflowError("the number is outside the decimal range");
    ++drop;  // rounding up carried into one more digit
  }
}

Decimal Decimal::FromInt64(int64_t value) {
  const bool negative = value < 0;
  // Complement plus one gets the magnitude without negating a signed value, which would overflow
  // for the smallest int64: -2^63 gives 2^63.
  const Wide magnitude = negative ? Wide(~static_cast<uint64_t>(value)) + 1 : Wide(static_cast<uint64_t>(value));
  return Decimal(magnitude, 0, negative);
}

Decimal Decimal::FromDouble(double value) {
  if (!std::isfinite(value)) throw ArgumentError("a number that is not finite has no decimal value");
  char buffer[40];
  // Fifteen digits are what a double reliably holds, so 0.1 becomes exactly 0.1 and not its longer
  // binary value.
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  // "d.dddddddddddddde+XX": fifteen significant digits and an exponent.
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  const int exponent = std::atoi(p + 1);
  Wide mantissa = 0;
  for (char c : digits) mantissa = mantissa * 10 + static_cast<Wide>(c - '0');
  // The point sits 14 places from the right, shifted by the exponent: 2.5 is 250000000000000 with
  // scale 14, and the trimming below leaves 25 with scale 1.
  int scale = 14 - exponent;
  if (scale < 0) {
    if (-scale > 28) throw OverflowError("the number is outside the decimal range");
    mantissa *= Pow10(-scale);
    scale = 0;
  }
  while (scale > 0 && mantissa % 10 == 0) {
    mantissa /= 10;
    --scale;
  }
  return Normalised(mantissa, scale, value < 0);
}

std::optional<Decimal> Decimal::TryParse(std::string_view text, char groupSeparator, char decimalSeparator) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::string whole, fraction;
  bool inFraction = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      (inFraction ? fraction : whole) += c;
    } else if (c == decimalSeparator && !inFraction) {
      inFraction = true;
    } else if (c == groupSeparator && !inFraction && !whole.empty()) {
      // Group sizes are not checked: with ',' as the separator, "1,2,3" reads as 123.
      continue;
    } else {
      return std::nullopt;
    }
  }
  if (whole.empty() && fraction.empty()) return std::nullopt;
  const auto firstDigit = whole.find_first_not_of('0');
  whole = firstDigit == std::string::npos ? "" : whole.substr(firstDigit);
  // Leading zeros are gone, so the length is the true digit count. A number too large throws,
  // while text that is no number gives nullopt.
  if (whole.size() > 29) throw OverflowError("the number is outside the decimal range");
  // Keep what 128 bits hold exactly (38 digits) and at most 28 fraction
  // digits; the first dropped digit and the rest decide the rounding.
  const std::size_t kept = std::min<std::size_t>({fraction.size(), static_cast<std::size_t>(MaxScale), 38 - whole.size()});
  // At most 38 digits go in, so this cannot wrap; 29 whole digits leave room for nine of the
  // fraction.
  Wide mantissa = 0;
  for (char c : whole + fraction.substr(0, kept)) mantissa = mantissa * 10 + static_cast<Wide>(c - '0');
  if (kept < fraction.size()) {
    const char next = fraction[kept];
    const bool rest = fraction.find_first_not_of('0', kept + 1) != std::string::npos;
    // A 5 is an exact tie only when nothing but zeros follow it; then the mantissa goes up only if
    // it is odd.
    if (next > '5' || (next == '5' && (rest || (mantissa & 1) != 0))) ++mantissa;
  }
  return Normalised(mantissa, static_cast<int>(kept), negative);
}

Decimal Decimal::Parse(std::string_view text, char groupSeparator, char decimalSeparator) {
  auto parsed = TryParse(text, groupSeparator, decimalSeparator);
  if (!parsed) throw FormatError("\"" + std::string(text) + "\" is not a number");
  return *parsed;
}

std::string Decimal::ToText() const {
  std::string digits = Digits(mantissa_);
  // Zeros go in front until one digit stands before the point: mantissa 5 with scale 2 becomes
  // "005" and prints as 0.05. Trailing zeros within the scale are kept.
  if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
  if (scale_ > 0) digits.insert(digits.size() - static_cast<std::size_t>(scale_), 1, '.');
  return IsNegative() ? "-" + digits : digits;
}

double Decimal::ToDouble() const { return std::strtod(ToText().c_str(), nullptr); }

// Negating zero leaves it without a sign.
Decimal Decimal::operator-() const { return Decimal(mantissa_, scale_, !negative_ && mantissa_ != 0); }

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator+(const Decimal& a, const Decimal& b) {
  const Decimal& low = a.scale_ <= b.scale_ ? a : b;
  const Decimal& high = a.scale_ <= b.scale_ ? b : a;
  // The common scale is the larger one, unless scaling the other operand up
  // would not fit: then the finer operand loses its last digits (rounded).
  int scale = high.scale_;
  while (scale > low.scale_ && low.mantissa_ > Headroom / Pow10(scale - low.scale_)) --scale;
  // Both operands are brought to one scale: 1.5 + 0.25 becomes 150 + 25 at scale 2, or 1.75.
  const Decimal::Wide x = low.mantissa_ * Pow10(scale - low.scale_);
  const Decimal::Wide y =
      scale == high.scale_ ? high.mantissa_ : DivideRounded(high.mantissa_, Pow10(high.scale_ - scale));
  // With unequal signs the smaller magnitude is taken from the larger, because the unsigned type
  // cannot go below zero, and the larger one gives the sign.
  if (low.IsNegative() == high.IsNegative()) return Decimal::Normalised(x + y, scale, low.IsNegative());
  if (x >= y) return Decimal::Normalised(x - y, scale, low.IsNegative());
  return Decimal::Normalised(y - x, scale, high.IsNegative());
}

Decimal Decimal::DividedBy(int64_t divisor) const {
  if (divisor == 0) throw DivideByZero("division of a decimal by zero");
  const bool negative = IsNegative() != (divisor < 0);
  const Wide by = divisor < 0 ? Wide(~static_cast<uint64_t>(divisor)) + 1 : Wide(static_cast<uint64_t>(divisor));
  int scale = scale_;
  Wide dividend = mantissa_;
  // Scaling the dividend up first turns the remainder into fraction digits, up to 28 of them or as
  // far as the headroom allows.
  while (scale < MaxScale && dividend <= Headroom / 10) {
    dividend *= 10;
    ++scale;
  }
  Wide quotient = DivideRounded(dividend, by);
  // Removes the zeros this added, but keeps the operand's own scale: 1 / 4 runs as 10^28 / 4 and
  // ends as 0.25, while 3.00 / 3 stays 1.00.
  while (scale > scale_ && quotient % 10 == 0) {
    quotient /= 10;
    --scale;
  }
  return Normalised(quotient, scale, negative);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.IsNegative() != b.IsNegative()) return a.IsNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
  int order = CompareMagnitudes(a.mantissa_, a.scale_, b.mantissa_, b.scale_);
  // Of two negative numbers the one with the larger magnitude is the smaller, so the order is
  // turned round.
  if (a.IsNegative()) order = -order;
  return order < 0 ? std::strong_ordering::less : order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

}  // namespace Platform
