#include "model/protocol/AnswerLimits.h"

#include <emmintrin.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/validation/MessageTexts.h"
#include "platform/Errors.h"
#include "platform/TextRange.h"

namespace QuarnLib {

namespace {

[[noreturn]] void TooDeep() {
  throw Platform::FormatError(
      fmt::format("The bridge's answer is nested deeper than {} levels and was not read", AnswerLimits::MaxDepth));
}

// The scan one character at a time, from `i` on with the given state.
std::size_t ScanFrom(std::string_view text, std::size_t i, std::size_t depth, bool inString) {
  std::size_t end = std::string_view::npos;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;  // the escaped character cannot end the string
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++depth > AnswerLimits::MaxDepth) TooDeep();
        break;
      case ']':
      case '}':
        // A stray closing bracket is the parser's to report.
        if (depth > 0 && --depth == 0 && end == std::string_view::npos) end = i + 1;
        break;
      default: break;
    }
  }
  return end;
}

// The masks of one 64-byte block: a bit per byte that is the character.
struct BlockMasks {
  std::uint64_t Quote, Backslash, Open, Close;
};

std::uint64_t Mask16(__m128i bytes, char c) {
  return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
}

BlockMasks MasksOf(const char* block) {
  BlockMasks masks{0, 0, 0, 0};
  const __m128i caseBit = _mm_set1_epi8(0x20);
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
    // '[' and '{', ']' and '}' differ only in the case bit.
    const __m128i folded = _mm_or_si128(bytes, caseBit);
    masks.Quote |= Mask16(bytes, '"') << (16 * part);
    masks.Backslash |= Mask16(bytes, '\\') << (16 * part);
    masks.Open |= Mask16(folded, '{') << (16 * part);
    masks.Close |= Mask16(folded, '}') << (16 * part);
  }
  return masks;
}

// The bytes escaped by a backslash (the character after each backslash of
// an odd run), with the carry into the next block.
std::uint64_t Escaped(std::uint64_t backslash, std::uint64_t& carry) {
  backslash &= ~carry;
  const std::uint64_t followsEscape = backslash << 1 | carry;
  constexpr std::uint64_t EvenBits = 0x5555555555555555ULL;
  const std::uint64_t oddStarts = backslash & ~EvenBits & ~followsEscape;
  std::uint64_t evenStarts;
  carry = __builtin_add_overflow(oddStarts, backslash, &evenStarts) ? 1 : 0;
  return (EvenBits ^ (evenStarts << 1)) & followsEscape;
}

// The set bits (without the popcnt instruction, which not every x86-64 has).
std::size_t Count(std::uint64_t bits) {
  bits -= (bits >> 1) & 0x5555555555555555ULL;
  bits = (bits & 0x3333333333333333ULL) + ((bits >> 2) & 0x3333333333333333ULL);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<std::size_t>((bits * 0x0101010101010101ULL) >> 56);
}

// Bit i set when an odd number of the bits up to i are set.
std::uint64_t PrefixXor(std::uint64_t bits) {
  for (int shift = 1; shift < 64; shift *= 2) bits ^= bits << shift;
  return bits;
}

}  // namespace

// A block of 64 bytes at a time: the bytes within strings are known from the
// quotes that no backslash escapes, and a block moves the depth by its
// brackets at once unless it may pass the limit or close the text's value;
// such a block, and a backslash outside a string (never JSON), go one
// character at a time.
std::size_t AnswerLimits::CheckDepth(std::string_view text) {
  std::size_t depth = 0;
  std::uint64_t escapeCarry = 0, inStringCarry = 0;
  char tail[64];
  for (std::size_t at = 0; at < text.size(); at += 64) {
    const char* block = text.data() + at;
    const std::size_t length = std::min<std::size_t>(64, text.size() - at);
    if (length < 64) {
      std::memset(tail, ' ', sizeof tail);
      std::memcpy(tail, block, length);
      block = tail;
    }
    const BlockMasks masks = MasksOf(block);
    const std::uint64_t escapedFirst = escapeCarry;
    const std::uint64_t quotes = masks.Quote & ~Escaped(masks.Backslash, escapeCarry);
    const std::uint64_t inString = PrefixXor(quotes) ^ inStringCarry;
    const bool startsInString = inStringCarry != 0;
    inStringCarry = static_cast<std::uint64_t>(static_cast<std::int64_t>(inString) >> 63);
    if (masks.Backslash & ~inString) return ScanFrom(text, at + escapedFirst, depth, startsInString);
    const std::uint64_t open = masks.Open & ~inString, close = masks.Close & ~inString;
    const std::size_t opens = Count(open), closes = Count(close);
    if (depth + opens <= MaxDepth && depth > closes) {
      depth = depth + opens - closes;
      continue;
    }
    // One bracket at a time, in order.
    for (std::uint64_t brackets = open | close; brackets; brackets &= brackets - 1) {
      const int bit = __builtin_ctzll(brackets);
      if (open >> bit & 1) {
        if (++depth > MaxDepth) TooDeep();
      } else if (depth > 0 && --depth == 0) {
        // The text's first value ends here; the rest (where only white
        // space may follow) is still checked, one character at a time.
        const std::size_t end = at + static_cast<std::size_t>(bit) + 1;
        ScanFrom(text, end, 0, false);
        return end;
      }
    }
  }
  return std::string_view::npos;
}

std::string AnswerLimits::ShownMessage(const std::string& message) {
  if (Platform::Utf8::Length(message) <= MaxShownMessageLength) return message;
  auto cut = message.substr(0, Platform::Utf8::ByteOffset(message, MaxShownMessageLength));
  return cut + "… " + MessageTexts::MessageCutText().value_or("");
}

std::string AnswerLimits::SizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kilo = 1024;
  constexpr std::uint64_t mega = kilo * kilo;
  if (bytes > 0 && bytes % mega == 0) return fmt::format("{} MB", bytes / mega);
  if (bytes > 0 && bytes % kilo == 0) return fmt::format("{} KB", bytes / kilo);
  return fmt::format("{} bytes", bytes);
}

}  // namespace QuarnLib
