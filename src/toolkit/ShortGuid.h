#pragma once
// A GUID with a 22-character text form that can stand in a URL path, a query
// value or a file name: Base64 of the sixteen bytes (platform layout) with
// "+" written as "-", "/" written as "_" and the two pad characters cut off.
// Copied by value; compares by GUID. A ShortGuid built from text keeps the
// text unchanged and holds its decoding.

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/Guid.h"

namespace QuarnLib::Toolkit {

class ShortGuid {
 public:
  static constexpr char PlusReplacement = '-';
  // The same character that safe file names put in place of characters
  // files may not carry.
  static constexpr char SlashReplacement = '_';
  static constexpr std::size_t TextLength = 22;

  // FormatException or ArgumentException as Decode fails.
  explicit ShortGuid(std::string text);
  explicit ShortGuid(const Toolkit::Guid& guid);

  // The all-zero GUID; its text is 22 capital letters A.
  static const ShortGuid& Empty();
  static ShortGuid NewGuid();

  const Toolkit::Guid& Guid() const noexcept { return guid_; }
  // Stores a different GUID and encodes its text; an equal GUID changes nothing.
  void SetGuid(const Toolkit::Guid& guid);
  const std::string& Value() const noexcept { return value_; }
  // Stores a different text (ordinal comparison) and decodes it; an equal
  // text changes nothing.
  void SetValue(std::string text);

  // The 22-character text of the GUID.
  static std::string Encode(const Toolkit::Guid& guid);
  // The text of the GUID written in hex (see Guid::Parse); FormatException.
  static std::string Encode(std::string_view guidText);
  // FormatException when the text is not Base64 once its characters are
  // restored and the padding added; ArgumentException when it does not hold
  // exactly sixteen bytes. Letter case matters.
  static Toolkit::Guid Decode(std::string_view text);

  // True for a ShortGuid or GUID equal to this GUID, or a text whose decoding
  // is (a text that does not decode fails as Decode does); false for
  // anything else, including nothing.
  bool Equals(const std::any& other) const;
  std::size_t GetHashCode() const noexcept { return guid_.GetHashCode(); }
  const std::string& ToString() const noexcept { return value_; }

  operator std::string() const { return value_; }
  operator Toolkit::Guid() const { return guid_; }
  friend bool operator==(const ShortGuid& x, const ShortGuid& y) { return x.guid_ == y.guid_; }

 private:
  Toolkit::Guid guid_;
  std::string value_;
};

}  // namespace QuarnLib::Toolkit

template <>
struct std::hash<QuarnLib::Toolkit::ShortGuid> {
  std::size_t operator()(const QuarnLib::Toolkit::ShortGuid& id) const noexcept { return id.GetHashCode(); }
};
