/*
 * Splits a LIKE pattern into the literal parts between its wildcards and matches values against
 * those parts without backtracking. Parse folds the parts if case is ignored and picks a shape,
 * which lets MatchParts settle common patterns with a single comparison or search. Matches chooses
 * how bytes are compared: exactly, through an ASCII table, or exactly after folding the value into
 * the caller's buffer. MatchColumn applies the same choice to a whole column and writes the
 * caller's result codes.
 */
#include "platform/data/LikePattern.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/Errors.h"
#include "platform/data/UnicodeText.h"

namespace Platform::Detail {

namespace {

// Only A to Z change; every other byte, including those from 0x80 up, maps to itself.
constexpr std::array<unsigned char, 256> AsciiLower = [] {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i >= 'A' && i <= 'Z' ? i + 32 : i);
  return table;
}();

// Collects all bytes with OR and tests the top bits once at the end, since a non-ASCII UTF-8 byte
// has its top bit set. memcpy reads eight bytes at a time without needing aligned text.
bool IsAscii(std::string_view text) {
  uint64_t seen = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    seen |= word;
  }
  for (; i < text.size(); ++i) seen |= static_cast<unsigned char>(text[i]);
  return (seen & 0x8080'8080'8080'8080ULL) == 0;
}

struct ExactBytes {
  bool operator()(std::string_view a, std::string_view b) const { return a == b; }
  std::size_t Find(std::string_view haystack, std::string_view needle) const {
    return needle.size() == 1 ? haystack.find(needle[0]) : haystack.find(needle);
  }
};

// Compares an ASCII value with a lower-case ASCII part, ignoring case.
struct AsciiIgnoringCase {
  bool operator()(std::string_view value, std::string_view part) const {
    // Lower-casing ASCII keeps the length, so texts of different sizes cannot match.
    if (value.size() != part.size()) return false;
    for (std::size_t i = 0; i < part.size(); ++i) {
      if (AsciiLower[static_cast<unsigned char>(value[i])] != static_cast<unsigned char>(part[i])) return false;
    }
    return true;
  }
  std::size_t Find(std::string_view haystack, std::string_view needle) const {
    if (needle.empty()) return 0;  // '%%' has an empty part between its wildcards
    if (needle.size() > haystack.size()) return std::string_view::npos;
    const auto firstLower = static_cast<unsigned char>(needle[0]);
    if (needle.size() == 1) {
      for (std::size_t i = 0; i < haystack.size(); ++i) {
        if (AsciiLower[static_cast<unsigned char>(haystack[i])] == firstLower) return i;
      }
      return std::string_view::npos;
    }
    for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
      if (AsciiLower[static_cast<unsigned char>(haystack[i])] == firstLower &&
          (*this)(haystack.substr(i, needle.size()), needle)) {
        return i;
      }
    }
    return std::string_view::npos;
  }
};

}  // namespace

LikePattern LikePattern::Parse(std::string_view pattern, bool ignoreCase) {
  LikePattern result;
  result.ignoreCase_ = ignoreCase;
  // Starts with one empty part, and every wildcard opens another, so parts_ has one more entry
  // than there are wildcards: a%b* gives "a", "b" and "".
  result.parts_.emplace_back();
  const auto append = [&](char32_t c) {
    AppendUtf8(result.parts_.back(), ignoreCase ? FoldCodePoint(c) : c);
    // Tests the character before folding. A non-ASCII character that folds into ASCII also clears
    // the flag, which only costs the faster path in Matches.
    if (c >= 0x80) result.asciiParts_ = false;
  };
  for (std::size_t pos = 0; pos < pattern.size();) {
    const char c = pattern[pos];
    if (c == '%' || c == '*') {
      result.parts_.emplace_back();
      ++pos;
    } else if (c == '[') {
      const std::size_t open = pos++;
      if (pos >= pattern.size()) throw FormatError("LIKE pattern: '[' at the end of the pattern");
      // Whatever follows the bracket is taken as the literal, and DecodeUtf8 moves pos past it. In
      // []] the first ] is therefore the character and the second one closes.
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
  const auto& parts = result.parts_;
  // abc% gives "abc" and "" (Prefix), %abc gives "" and "abc" (Suffix). A lone % is a Prefix with
  // an empty part and matches everything. Without a wildcard the default Exact stays.
  if (parts.size() == 2) {
    result.shape_ = parts[1].empty() ? Shape::Prefix : parts[0].empty() ? Shape::Suffix : Shape::General;
  } else if (parts.size() == 3 && parts[0].empty() && parts[2].empty()) {
    result.shape_ = Shape::Contains;
  } else if (parts.size() > 1) {
    result.shape_ = Shape::General;
  }
  return result;
}

template <class Equal>
bool LikePattern::MatchParts(std::string_view value, Equal equal) const {
  switch (shape_) {
    case Shape::Exact: return equal(value, parts_[0]);
    case Shape::Prefix:
      // The size test comes first because the part may be longer than the value; in the Suffix
      // case the unsigned subtraction would otherwise wrap around.
      return value.size() >= parts_[0].size() && equal(value.substr(0, parts_[0].size()), parts_[0]);
    case Shape::Suffix:
      return value.size() >= parts_[1].size() && equal(value.substr(value.size() - parts_[1].size()), parts_[1]);
    case Shape::Contains: return equal.Find(value, parts_[1]) != std::string_view::npos;
    case Shape::General: break;
  }
  const std::string& first = parts_.front();
  const std::string& last = parts_.back();
  // The first and last parts must not share characters: ab%ba does not match aba, which has 3
  // bytes where 4 are needed.
  if (value.size() < first.size() + last.size()) return false;
  if (!equal(value.substr(0, first.size()), first)) return false;
  if (!equal(value.substr(value.size() - last.size()), last)) return false;
  std::string_view middle = value.substr(first.size(), value.size() - first.size() - last.size());
  // Taking the leftmost hit for each part is enough, as it leaves the longest rest for the parts
  // after it. For a%b%c and axbbc the middle is xbb; b is found at 1 and the rest is b.
  for (std::size_t i = 1; i + 1 < parts_.size(); ++i) {
    const std::string& part = parts_[i];
    // Adjacent wildcards leave an empty part between them, which matches anywhere.
    if (part.empty()) continue;
    const std::size_t found = equal.Find(middle, part);
    if (found == std::string_view::npos) return false;
    middle.remove_prefix(found + part.size());
  }
  return true;
}

bool LikePattern::Matches(std::string_view value, std::string& buffer) const {
  if (!ignoreCase_) return MatchParts(value, ExactBytes{});
  // A non-ASCII value may fold into ASCII (the Kelvin sign into k), so only
  // ASCII values skip folding.
  if (asciiParts_ && IsAscii(value)) return MatchParts(value, AsciiIgnoringCase{});
  // The parts were folded in Parse, so once the value is folded too a byte comparison is enough.
  FoldCaseInto(value, buffer);
  return MatchParts(std::string_view(buffer), ExactBytes{});
}

void LikePattern::MatchColumn(const std::vector<std::string>& texts, const uint8_t* nulls, const uint8_t* active,
                              uint8_t* out, uint8_t hit, uint8_t miss, uint8_t unknown) const {
  std::string buffer;
  // The count comes from texts, so nulls, out and, if given, active need at least that many
  // entries.
  const std::size_t count = texts.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (nulls[i] || (active && !active[i])) {
      out[i] = unknown;
    } else if (!ignoreCase_) {
      out[i] = MatchParts(std::string_view(texts[i]), ExactBytes{}) ? hit : miss;
    } else {
      out[i] = Matches(texts[i], buffer) ? hit : miss;
    }
  }
}

}  // namespace Platform::Detail
