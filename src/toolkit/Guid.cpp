/*
 * Creates, parses and prints GUIDs. NewGuid, Parse and ToString work on bytes in text order, and
 * SwapFieldOrder converts between that and the platform layout kept in bytes_. Parse lets DigitsOf
 * check the grouping and then decodes the digits in pairs.
 */
#include "toolkit/Guid.h"

#include <openssl/rand.h>

#include <algorithm>

#include "toolkit/ToolkitExceptions.h"

namespace QuarnLib::Toolkit {
namespace {

// The text form lists the three leading fields most significant byte first;
// the platform layout stores them least significant byte first. The swap is
// its own inverse.
Guid::ByteArray SwapFieldOrder(Guid::ByteArray bytes) {
  // A text starting 00112233-4455-6677 is stored as 33 22 11 00 55 44 77 66; the last eight bytes
  // stay as they are.
  std::reverse(bytes.begin(), bytes.begin() + 4);
  std::reverse(bytes.begin() + 4, bytes.begin() + 6);
  std::reverse(bytes.begin() + 6, bytes.begin() + 8);
  return bytes;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void RejectGuidText() {
  throw FormatException("The text is not a GUID: expected 32 hex digits, optionally as 8-4-4-4-12 groups in braces or parentheses.");
}

// The 32 digits of the text, without the hyphens and the enclosing pair.
std::string DigitsOf(std::string_view text) {
  // Only the length is checked here; Parse rejects characters that are not hex digits.
  if (text.size() == 32) return std::string(text);
  if (text.size() == 38) {
    const char open = text.front();
    const char close = text.back();
    if (!((open == '{' && close == '}') || (open == '(' && close == ')'))) RejectGuidText();
    // The remaining 36 characters go through the hyphen check below, so an enclosing pair is
    // accepted only around the grouped form.
    text = text.substr(1, 36);
  }
  if (text.size() != 36) RejectGuidText();
  std::string digits;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool hyphenPlace = at == 8 || at == 13 || at == 18 || at == 23;
    // Rejects both a missing hyphen at one of the four places and a hyphen anywhere else, which
    // leaves exactly 32 characters.
    if (hyphenPlace != (text[at] == '-')) RejectGuidText();
    if (!hyphenPlace) digits.push_back(text[at]);
  }
  return digits;
}

}  // namespace

Guid Guid::NewGuid() {
  ByteArray bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    throw CryptographicException("The random source gave no bytes.");
  // Set before the swap, while byte 6 still leads the third field; the swap moves it to index 7. A
  // random 0xAB becomes 0x4B.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return Guid(SwapFieldOrder(bytes));
}

Guid Guid::Parse(std::string_view text) {
  const std::string digits = DigitsOf(text);
  ByteArray bytes{};
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const int high = HexValue(digits[2 * at]);
    const int low = HexValue(digits[2 * at + 1]);
    if (high < 0 || low < 0) RejectGuidText();
    // The first digit of a pair is the high half: "7f" gives 7 * 16 + 15 = 127.
    bytes[at] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Guid(SwapFieldOrder(bytes));
}

std::string Guid::ToString() const {
  static constexpr char Digits[] = "0123456789abcdef";
  const ByteArray textOrder = SwapFieldOrder(bytes_);
  std::string text;
  text.reserve(36);
  for (std::size_t at = 0; at < textOrder.size(); ++at) {
    // Two digits per byte put these hyphens at text positions 8, 13, 18 and 23, where DigitsOf
    // expects them.
    if (at == 4 || at == 6 || at == 8 || at == 10) text.push_back('-');
    text.push_back(Digits[textOrder[at] >> 4]);
    text.push_back(Digits[textOrder[at] & 0x0F]);
  }
  return text;
}

std::size_t Guid::GetHashCode() const noexcept {
  // Hashes the same sixteen bytes that equality compares, so equal identifiers have equal hashes.
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()));
}

}  // namespace QuarnLib::Toolkit
