#pragma once
// A GUID with a 22-character text form that can stand in a URL path, a query
// value or a file name: Base64 of the GUID's sixteen bytes with "+" written
// as "-", "/" written as "_" and the two pad characters cut off. The bytes
// are taken in the mixed-endian layout of GUID records: the first 32-bit
// field and the two 16-bit fields least significant byte first, then the
// remaining eight bytes in their order. Copied by value; compares by GUID.
// A ShortGuid built from text keeps the text unchanged and holds its
// decoding.

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Guid.h"

namespace QuarnLib::Toolkit {

class ShortGuid {
 public:
  static constexpr char PlusReplacement = '-';
  // The same character that safe file names put in place of characters
  // files may not carry.
  static constexpr char SlashReplacement = '_';
  static constexpr std::size_t TextLength = 22;

  // Platform::FormatError or Platform::ArgumentError as Decode fails.
  explicit ShortGuid(std::string text);
  explicit ShortGuid(const Platform::GuidBytes& guid);

  // The all-zero GUID; its text is 22 capital letters A.
  static const ShortGuid& Empty();
  static ShortGuid NewGuid();

  const Platform::GuidBytes& Guid() const noexcept { return guid_; }
  // Stores a different GUID and encodes its text; an equal GUID changes nothing.
  void SetGuid(const Platform::GuidBytes& guid);
  const std::string& Value() const noexcept { return value_; }
  // Stores a different text (ordinal comparison) and decodes it; an equal
  // text changes nothing.
  void SetValue(std::string text);

  // The 22-character text of the GUID.
  static std::string Encode(const Platform::GuidBytes& guid);
  // The text of a GUID written as 32 hex digits, optionally grouped 8-4-4-4-12
  // by hyphens and then optionally enclosed in braces or parentheses;
  // Platform::FormatError for any other text.
  static std::string Encode(std::string_view guidText);
  // Platform::FormatError when the text is not Base64 once its characters
  // are restored and the padding added; Platform::ArgumentError when it does
  // not hold exactly sixteen bytes. Letter case matters.
  static Platform::GuidBytes Decode(std::string_view text);

  // True for a ShortGuid or GUID equal to this GUID, or a text whose decoding
  // is (a text that does not decode fails as Decode does); false for
  // anything else, including nothing.
  bool Equals(const std::any& other) const;
  std::size_t GetHashCode() const noexcept;
  const std::string& ToString() const noexcept { return value_; }

  operator std::string() const { return value_; }
  operator Platform::GuidBytes() const { return guid_; }
  friend bool operator==(const ShortGuid& x, const ShortGuid& y) { return x.guid_ == y.guid_; }

 private:
  Platform::GuidBytes guid_{};
  std::string value_;
};

}  // namespace QuarnLib::Toolkit

template <>
struct std::hash<QuarnLib::Toolkit::ShortGuid> {
  std::size_t operator()(const QuarnLib::Toolkit::ShortGuid& id) const noexcept { return id.GetHashCode(); }
};
