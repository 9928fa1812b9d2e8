// The pattern of a LIKE predicate (internal): it matches the whole value;
// % and * stand for any run of characters (also none) and [c] for the literal
// character c, so [%], [*], [[] and []] match those characters themselves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Detail {

class LikePattern {
 public:
  // With ignoreCase, matching uses simple case folding. FormatError for a
  // bracket that does not hold exactly one character followed by ].
  static LikePattern Parse(std::string_view pattern, bool ignoreCase);

  // `buffer` is scratch space for folding, reused across calls.
  bool Matches(std::string_view value, std::string& buffer) const;
  // Matches a whole text column in one loop: out[i] = unknown for a null
  // cell or a row that active (when given) marks 0, else hit or miss.
  void MatchColumn(const std::vector<std::string>& texts, const uint8_t* nulls, const uint8_t* active, uint8_t* out,
                   uint8_t hit, uint8_t miss, uint8_t unknown) const;

 private:
  enum class Shape { Exact, Prefix, Suffix, Contains, General };

  template <class Equal>
  bool MatchParts(std::string_view value, Equal equal) const;

  // The literal parts between wildcards (folded when ignoring case); a
  // pattern without wildcards has one.
  std::vector<std::string> parts_;
  bool ignoreCase_ = false;
  // Every part is ASCII: ASCII values then match without folding.
  bool asciiParts_ = true;
  Shape shape_ = Shape::Exact;
};

}  // namespace Platform::Detail
