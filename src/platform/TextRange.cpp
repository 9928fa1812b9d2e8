/*
 * Converts between code point positions and UTF-8 bytes by stepping from lead byte to lead byte.
 * Next is the shared step, so counting, offsets and splitting agree even on malformed text.
 * Nothing is cached: each call walks from the start of the text.
 */
#include "platform/TextRange.h"

#include <algorithm>

namespace Platform::Utf8 {

namespace {
// Length in bytes of the code point starting with `lead`; 1 for a stray
// continuation or invalid byte, so malformed text still advances.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

std::size_t Next(std::string_view text, std::size_t at) {
  // The cap matters for a cut-off sequence: a final 0xE2 asks for three bytes but stops at the
  // end. The caller must pass a position inside the text.
  return std::min(text.size(), at + SequenceLength(static_cast<unsigned char>(text[at])));
}
}  // namespace

std::size_t Length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t at = 0; at < text.size(); at = Next(text, at)) ++n;
  return n;
}

std::size_t ByteOffset(std::string_view text, std::size_t index) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < index && at < text.size(); ++i) at = Next(text, at);
  return at;
}

TextRange Clamp(std::string_view text, TextRange range) {
  std::size_t length = Length(text);
  std::size_t location = std::min(range.Location, length);
  // Limiting the length by subtraction avoids overflow in location plus length. In a text of 5,
  // {3, 10} becomes {3, 2} and {9, 1} becomes {5, 0}.
  return TextRange{location, std::min(range.Length, length - location)};
}

std::string Replace(std::string_view text, TextRange range, std::string_view replacement) {
  range = Clamp(text, range);
  std::size_t from = ByteOffset(text, range.Location);
  // In "aéb", {1, 1} maps to bytes 1 to 3, because é takes two bytes.
  std::size_t to = ByteOffset(text, range.End());
  std::string result(text.substr(0, from));
  result += replacement;
  result += text.substr(to);
  return result;
}

std::string Substring(std::string_view text, TextRange range) {
  range = Clamp(text, range);
  std::size_t from = ByteOffset(text, range.Location);
  std::size_t to = ByteOffset(text, range.End());
  return std::string(text.substr(from, to - from));
}

std::vector<std::string> CodePoints(std::string_view text) {
  std::vector<std::string> points;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t next = Next(text, at);
    points.emplace_back(text.substr(at, next - at));
    at = next;
  }
  return points;
}

}  // namespace Platform::Utf8
