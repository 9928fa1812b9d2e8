// The pattern of a LIKE predicate (internal): it matches the whole value;
// % and * stand for any run of characters (also none) and [c] for the literal
// character c, so [%], [*], [[] and []] match those characters themselves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Detail {

class LikePattern {
 public:
  // With fold, the literal parts are case-folded and values must be folded
  // by the caller. FormatError for a bracket that does not hold exactly one
  // character followed by ].
  static LikePattern Parse(std::string_view pattern, bool fold);

  bool Matches(std::string_view value) const;

 private:
  // The literal parts between wildcards; a pattern without wildcards has one.
  std::vector<std::string> parts_;
};

}  // namespace Platform::Detail
