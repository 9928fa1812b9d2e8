/*
 * Copies a text into a new string in one pass, turning controls and direction marks into printable
 * escapes. Bytes below 0x80 are judged on their own. A higher byte goes to the decoder, and where
 * that reports a length of 0, a single byte is escaped and the walk resumes at the one after it.
 */
#include "platform/driver/ShownText.h"

#include <cstdint>

#include <fmt/format.h>

namespace Platform {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point of the valid UTF-8 sequence at `at` and its length in
// bytes; a length of 0 when the bytes there are no valid sequence
// (truncated, overlong, a surrogate or above U+10FFFF).
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t point = 0;
  char32_t smallest = 0;
  // 0x80..0xBF can't lead a sequence, 0xC0 and 0xC1 could only start overlong ones, and 0xF5
  // upwards would exceed U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07, smallest = 0x10000;
  } else {
    return {0, 0};
  }
  // Checked before the loop, which reads the following bytes without a bounds test.
  if (at + length > text.size()) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(byte)) return {0, 0};
    point = (point << 6) | (byte & 0x3F);
  }
  // Overlong forms pass the loop and fail here: E0 80 9B gives 0x1B, below the 0x800 a three-byte
  // sequence must reach.
  if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return {0, 0};
  return {point, length};
}

bool IsEscapedPoint(char32_t point) {
  return (point >= 0x80 && point <= 0x9F) || (point >= 0x202A && point <= 0x202E) ||
         (point >= 0x2066 && point <= 0x2069);
}

}  // namespace

std::string ShownText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F)
        shown += fmt::format("\\x{:02x}", byte);
      else
        shown += static_cast<char>(byte);
      ++at;
      continue;
    }
    const auto [point, length] = Decode(text, at);
    if (length == 0) {
      shown += fmt::format("\\x{:02x}", byte);
      ++at;
    } else if (IsEscapedPoint(point)) {
      shown += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(point));
      at += length;
    } else {
      shown.append(text.substr(at, length));
      at += length;
    }
  }
  return shown;
}

}  // namespace Platform
