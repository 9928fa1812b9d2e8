/*
 * Keeps a GUID in two forms, the sixteen bytes in guid_ and a short Base64 text in value_, and
 * converts between them. Encode reorders the bytes into the record layout, encodes them, replaces
 * '+' and '/' and cuts the text to length; Decode runs the same steps backwards. GUID text in the
 * long form goes through DigitsOf and ParseGuid before it is encoded. The setters renew both
 * members together, while equality and hashing look at the bytes alone.
 */
#include "toolkit/ShortGuid.h"

#include <algorithm>
#include <utility>

#include "toolkit/Base64.h"
#include "toolkit/ToolkitErrors.h"
#include "toolkit/UntypedValue.h"

namespace QuarnLib::Toolkit {
namespace {

// Between text order (the platform's GUID bytes) and the mixed-endian record
// layout; the swap is its own inverse.
Platform::GuidBytes SwapFieldOrder(Platform::GuidBytes bytes) {
  // Only the first three fields, of 4, 2 and 2 bytes, are reversed; the last eight bytes stay.
  // 00112233-4455-6677 becomes 33 22 11 00, 55 44, 77 66.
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
  throw Platform::FormatError(
      "The text is not a GUID: expected 32 hex digits, optionally as 8-4-4-4-12 groups in braces or parentheses.");
}

// The 32 digits of a GUID text, without the hyphens and the enclosing pair.
std::string DigitsOf(std::string_view text) {
  // Only the length is checked here; characters that are not hex digits are rejected later in
  // ParseGuid.
  if (text.size() == 32) return std::string(text);
  if (text.size() == 38) {
    const char open = text.front();
    const char close = text.back();
    if (!((open == '{' && close == '}') || (open == '(' && close == ')'))) RejectGuidText();
    text = text.substr(1, 36);
  }
  if (text.size() != 36) RejectGuidText();
  std::string digits;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool hyphenPlace = at == 8 || at == 13 || at == 18 || at == 23;
    // Rejects both a missing hyphen at one of the four places and a hyphen anywhere else.
    if (hyphenPlace != (text[at] == '-')) RejectGuidText();
    if (!hyphenPlace) digits.push_back(text[at]);
  }
  return digits;
}

Platform::GuidBytes ParseGuid(std::string_view text) {
  const std::string digits = DigitsOf(text);
  Platform::GuidBytes guid{};
  for (std::size_t at = 0; at < guid.size(); ++at) {
    const int high = HexValue(digits[2 * at]);
    const int low = HexValue(digits[2 * at + 1]);
    if (high < 0 || low < 0) RejectGuidText();
    guid[at] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return guid;
}

}  // namespace

// Decode must run before the text is moved away. Members initialise in declaration order, so guid_
// has to be declared before value_.
ShortGuid::ShortGuid(std::string text) : guid_(Decode(text)), value_(std::move(text)) {}

ShortGuid::ShortGuid(const Platform::GuidBytes& guid) : guid_(guid), value_(Encode(guid)) {}

const ShortGuid& ShortGuid::Empty() {
  static const ShortGuid empty{Platform::GuidBytes{}};
  return empty;
}

ShortGuid ShortGuid::NewGuid() { return ShortGuid(Platform::NewGuid()); }

void ShortGuid::SetGuid(const Platform::GuidBytes& guid) {
  // An equal GUID leaves value_ as it is, including a text that was passed in by the caller.
  if (guid == guid_) return;
  value_ = Encode(guid);
  guid_ = guid;
}

void ShortGuid::SetValue(std::string text) {
  if (text == value_) return;
  // Decoding comes first: when it throws, neither member has changed and the two still match.
  guid_ = Decode(text);
  value_ = std::move(text);
}

std::string ShortGuid::Encode(const Platform::GuidBytes& guid) {
  std::string text = Base64::Encode(SwapFieldOrder(guid));
  std::replace(text.begin(), text.end(), '+', PlusReplacement);
  std::replace(text.begin(), text.end(), '/', SlashReplacement);
  // Sixteen bytes encode to 24 characters ending in "=="; the cut drops that padding, and Decode
  // appends it again.
  text.resize(TextLength);
  return text;
}

std::string ShortGuid::Encode(std::string_view guidText) { return Encode(ParseGuid(guidText)); }

Platform::GuidBytes ShortGuid::Decode(std::string_view text) {
  std::string base64(text);
  std::replace(base64.begin(), base64.end(), PlusReplacement, '+');
  std::replace(base64.begin(), base64.end(), SlashReplacement, '/');
  base64 += "==";
  const Bytes bytes = Base64::Decode(base64);
  Platform::GuidBytes layout{};
  // The length is checked before the copy, because layout has room for exactly sixteen bytes.
  if (bytes.size() != layout.size())
    throw NamedArgumentError("A short identifier must hold exactly sixteen bytes.", "text");
  std::copy(bytes.begin(), bytes.end(), layout.begin());
  return SwapFieldOrder(layout);
}

bool ShortGuid::Equals(const std::any& other) const {
  if (const auto* id = std::any_cast<ShortGuid>(&other)) return id->guid_ == guid_;
  if (const auto* guid = std::any_cast<Platform::GuidBytes>(&other)) return *guid == guid_;
  // Text is compared by the bytes it decodes to, so a decoding failure reaches the caller instead
  // of answering false.
  if (const std::optional<std::string> text = UntypedValue::As<std::string>(other)) return Decode(*text) == guid_;
  return false;
}

std::size_t ShortGuid::GetHashCode() const noexcept {
  // Hashes the same bytes that Equals compares, so equal identifiers get equal hashes even if
  // their texts differ.
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(guid_.data()), guid_.size()));
}

}  // namespace QuarnLib::Toolkit
