/*
 * Checks and repairs UTF-8 by walking a text one sequence at a time. ScanSequence judges the bytes
 * at one position and says how far to move on, so IsValid and MakeValid agree on what is
 * malformed. Decode passes raw bytes through the same repair, while Prefix and CodePoints skip
 * that check and only tell lead bytes from continuation bytes.
 */
#include "toolkit/Utf8Text.h"

namespace QuarnLib::Toolkit {
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

struct Sequence {
  bool Valid;
  std::size_t Length;  // bytes of the valid sequence, or of the maximal invalid subpart
};

// The sequence that starts at `at`, by the well-formed byte table of Unicode
// (no overlong forms, no surrogates, nothing above U+10FFFF).
Sequence ScanSequence(std::string_view text, std::size_t at) {
  // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would make
  // them pass the ASCII test below.
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {true, 1};
  std::size_t trailing = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    trailing = 1;
  } else if (lead == 0xE0) {
    trailing = 2;
    low = 0xA0;
  } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
    trailing = 2;
  } else if (lead == 0xED) {
    trailing = 2;
    high = 0x9F;
  } else if (lead == 0xF0) {
    trailing = 3;
    low = 0x90;
  } else if (lead >= 0xF1 && lead <= 0xF3) {
    trailing = 3;
  } else if (lead == 0xF4) {
    trailing = 3;
    high = 0x8F;
  } else {
    // A continuation byte in lead position, 0xC0, 0xC1 and anything above 0xF4 can start no
    // sequence, so one byte is skipped.
    return {false, 1};
  }
  for (std::size_t k = 1; k <= trailing; ++k) {
    // A text cut off inside a sequence yields the bytes that are left, so the caller's position
    // lands exactly on the end.
    if (at + k >= text.size()) return {false, k};
    const auto next = static_cast<unsigned char>(text[at + k]);
    // The offending byte is not counted, because it may start a sequence itself: E2 82 41 gives
    // length 2, and 41 is then read as "A".
    if (next < low || next > high) return {false, k};
    // Only the second byte has a narrowed range; later ones take the full 80 to BF.
    low = 0x80;
    high = 0xBF;
  }
  return {true, trailing + 1};
}

}  // namespace

bool Utf8Text::IsValid(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Sequence sequence = ScanSequence(text, at);
    if (!sequence.Valid) return false;
    at += sequence.Length;
  }
  return true;
}

std::string Utf8Text::MakeValid(std::string_view text) {
  if (IsValid(text)) return std::string(text);
  std::string result;
  // A replacement takes three bytes and may stand for a single one, so the result can outgrow the
  // input; the string still grows past this reserve when needed.
  result.reserve(text.size() + 8);
  for (std::size_t at = 0; at < text.size();) {
    const Sequence sequence = ScanSequence(text, at);
    if (sequence.Valid)
      result.append(text.substr(at, sequence.Length));
    else
      result.append(ReplacementCharacter);
    at += sequence.Length;
  }
  return result;
}

std::string Utf8Text::Decode(ByteSpan bytes) {
  return MakeValid(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string_view Utf8Text::Prefix(std::string_view validText, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t taken = 0; at < validText.size() && taken < count; ++taken) {
    // The step over the lead byte is unconditional, so the loop advances on every pass and the cut
    // never falls inside a code point.
    ++at;
    while (at < validText.size() && (static_cast<unsigned char>(validText[at]) & 0xC0) == 0x80) ++at;
  }
  return validText.substr(0, at);
}

std::size_t Utf8Text::CodePoints(std::string_view validText) {
  std::size_t count = 0;
  for (char c : validText)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace QuarnLib::Toolkit
