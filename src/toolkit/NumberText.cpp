/*
 * Reads, tests and rewrites number text without the process locale. ReadWhole and ReadDecimal trim
 * the text through Digits and parse it in the Read template, while the Is tests and PlainDecimal
 * take the text exactly as it stands. IsDecimalText and IsWholeText walk it with
 * SkipDecimalDigits, which moves a shared position forward and answers how many digits it passed.
 * PlainDecimal runs IsDecimalText first and relies on that grammar for its front() calls and digit
 * arithmetic. Unsuitable text gives false or an empty optional.
 */
#include "toolkit/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace QuarnLib {

namespace {

// The text without surrounding white space and a leading "+"; none when a
// second sign follows the plus (from_chars reads a minus itself).
std::optional<std::string_view> Digits(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(Blanks) - first + 1);
  // from_chars takes no leading plus, so it is removed here. Without the second-sign check "+-5"
  // would be read as -5.
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  return text;
}

template <class N>
std::optional<N> Read(std::string_view text) {
  auto digits = Digits(text);
  if (!digits) return std::nullopt;
  N value{};
  const char* end = digits->data() + digits->size();
  const auto [stop, error] = std::from_chars(digits->data(), end, value);
  // A stop before the end means characters were left over, so "12a", or "1.5" read as a whole
  // number, gives none. A number out of range arrives as an error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

bool NumberText::IsNonFiniteWord(std::string_view text) {
  return text == "NaN" || text == "Infinity" || text == "-Infinity";
}

std::optional<std::int64_t> NumberText::ReadWhole(std::string_view text) { return Read<std::int64_t>(text); }

std::optional<double> NumberText::ReadDecimal(std::string_view text) {
  auto value = Read<double>(text);
  // from_chars also accepts words such as "inf" and "nan" and reports no error for them.
  if (value && !std::isfinite(*value)) return std::nullopt;
  return value;
}

namespace {
size_t SkipDecimalDigits(std::string_view text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  return at - start;
}
}  // namespace

bool NumberText::IsDecimalText(std::string_view text) {
  size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  size_t digits = SkipDecimalDigits(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits += SkipDecimalDigits(text, at);
  }
  // Digits on both sides of the point count together: "5." and ".5" pass, "." and a lone sign do
  // not.
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (SkipDecimalDigits(text, at) == 0) return false;
  }
  return at == text.size();
}

bool NumberText::IsWholeText(std::string_view text) {
  size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  return SkipDecimalDigits(text, at) > 0 && at == text.size();
}

bool NumberText::IsBitsText(std::string_view text) {
  // The search finds no offending character in an empty text either, hence the separate test.
  return !text.empty() && text.find_first_not_of("01") == std::string_view::npos;
}

std::optional<std::string> NumberText::PlainDecimal(std::string_view text) {
  if (!IsDecimalText(text)) return std::nullopt;
  std::string_view sign;
  if (text.front() == '+' || text.front() == '-') {
    if (text.front() == '-') sign = "-";
    text.remove_prefix(1);
  }
  const size_t mark = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, mark);
  // The exponent, read digit by digit and stopped once past the limit.
  long exponent = 0;
  if (mark != std::string_view::npos) {
    std::string_view digits = text.substr(mark + 1);
    const bool negative = digits.front() == '-';
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    for (char c : digits) {
      exponent = exponent * 10 + (c - '0');
      // Testing after every digit keeps the value small, so a very long exponent cannot overflow
      // it.
      if (exponent > MostPlainExponent) return std::nullopt;
    }
    if (negative) exponent = -exponent;
  }
  const size_t point = mantissa.find('.');
  std::string digits(mantissa.substr(0, point));
  long whole = static_cast<long>(digits.size());
  if (point != std::string_view::npos) digits += mantissa.substr(point + 1);
  // whole is the number of digits before the point, and may now be negative or exceed the digits
  // present. For "-1.25e-3" the digits are "125" and whole goes from 1 to -2; two zeros in front
  // give "00125" with whole 0, hence "-0.00125".
  whole += exponent;
  // The point moves `exponent` places: zeros fill in on either side.
  if (whole > static_cast<long>(digits.size())) digits.append(static_cast<size_t>(whole) - digits.size(), '0');
  if (whole < 0) {
    digits.insert(0, static_cast<size_t>(-whole), '0');
    whole = 0;
  }
  std::string wholePart = digits.substr(0, static_cast<size_t>(whole));
  const std::string fraction = digits.substr(static_cast<size_t>(whole));
  const size_t firstDigit = wholePart.find_first_not_of('0');
  // A whole part that is empty or all zeros becomes a single "0", so ".5" gives "0.5".
  wholePart = firstDigit == std::string::npos ? "0" : wholePart.substr(firstDigit);
  return std::string(sign) + wholePart + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace QuarnLib
