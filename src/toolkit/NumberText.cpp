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
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (SkipDecimalDigits(text, at) == 0) return false;
  }
  return at == text.size();
}

}  // namespace QuarnLib
