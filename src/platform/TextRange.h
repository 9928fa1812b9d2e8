// Text ranges count Unicode code points: the one text unit of the platform.
// Strings are UTF-8 inside; these helpers convert between code points and
// bytes. Ranges beyond the text are clamped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct TextRange {
  std::size_t Location = 0;
  std::size_t Length = 0;

  std::size_t End() const { return Location + Length; }
  friend bool operator==(const TextRange&, const TextRange&) = default;
};

namespace Utf8 {
// Number of code points (a malformed byte counts as one).
std::size_t Length(std::string_view text);
// Byte offset of code point `index` (the text's size when beyond the end).
std::size_t ByteOffset(std::string_view text, std::size_t index);
// The range clamped to the text.
TextRange Clamp(std::string_view text, TextRange range);
// The text with `range` (clamped) replaced by `replacement`.
std::string Replace(std::string_view text, TextRange range, std::string_view replacement);
// The code points of `range` (clamped).
std::string Substring(std::string_view text, TextRange range);
// Splits into code points, each as its own UTF-8 string.
std::vector<std::string> CodePoints(std::string_view text);
}  // namespace Utf8

}  // namespace Platform
