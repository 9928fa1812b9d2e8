#include "platform/data/LikePattern.h"

#include "platform/Errors.h"
#include "platform/data/UnicodeText.h"

namespace Platform::Detail {

LikePattern LikePattern::Parse(std::string_view pattern, bool fold) {
  LikePattern result;
  result.parts_.emplace_back();
  const auto append = [&](char32_t c) { AppendUtf8(result.parts_.back(), fold ? FoldCodePoint(c) : c); };
  for (std::size_t pos = 0; pos < pattern.size();) {
    const char c = pattern[pos];
    if (c == '%' || c == '*') {
      result.parts_.emplace_back();
      ++pos;
    } else if (c == '[') {
      const std::size_t open = pos++;
      if (pos >= pattern.size()) throw FormatError("LIKE pattern: '[' at the end of the pattern");
      const char32_t literal = DecodeUtf8(pattern, pos);
      if (pos >= pattern.size() || pattern[pos] != ']') {
        throw FormatError("LIKE pattern: '[' at position " + std::to_string(open + 1) +
                          " must enclose exactly one character and a ']'");
      }
      ++pos;
      append(literal);
    } else {
      append(DecodeUtf8(pattern, pos));
    }
  }
  return result;
}

bool LikePattern::Matches(std::string_view value) const {
  if (parts_.size() == 1) return value == parts_[0];
  const std::string& first = parts_.front();
  const std::string& last = parts_.back();
  if (value.size() < first.size() + last.size()) return false;
  if (value.substr(0, first.size()) != first) return false;
  if (value.substr(value.size() - last.size()) != last) return false;
  std::string_view middle = value.substr(first.size(), value.size() - first.size() - last.size());
  for (std::size_t i = 1; i + 1 < parts_.size(); ++i) {
    const std::string& part = parts_[i];
    if (part.empty()) continue;
    const std::size_t found = middle.find(part);
    if (found == std::string_view::npos) return false;
    middle.remove_prefix(found + part.size());
  }
  return true;
}

}  // namespace Platform::Detail
