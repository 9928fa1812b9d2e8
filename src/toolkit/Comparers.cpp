/*
 * Implements the case-insensitive text comparer, with equality, hash and order all resting on the
 * same folding of ASCII letters.
 */
#include "toolkit/Comparers.h"

#include <algorithm>

namespace QuarnLib::Toolkit {
namespace {

// Does not consult the locale, so results are the same on every system and bytes of multi-byte
// characters stay untouched.
char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::shared_ptr<const OrdinalIgnoreCaseComparer> OrdinalIgnoreCaseComparer::Instance() {
  static const auto instance = std::make_shared<const OrdinalIgnoreCaseComparer>();
  return instance;
}

bool OrdinalIgnoreCaseComparer::Equals(const std::string& x, const std::string& y) const { return Compare(x, y) == 0; }

std::size_t OrdinalIgnoreCaseComparer::GetHashCode(const std::string& value) const {
  std::string folded(value);
  // Must use the same folding as Compare; otherwise "Key" and "KEY" would be equal with different
  // hashes, and hashed lookups would miss.
  std::transform(folded.begin(), folded.end(), folded.begin(), Fold);
  return std::hash<std::string>{}(folded);
}

int OrdinalIgnoreCaseComparer::Compare(const std::string& x, const std::string& y) const {
  const std::size_t common = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Compared as unsigned so that bytes from 0x80 up sort after ASCII on every platform.
    const auto a = static_cast<unsigned char>(Fold(x[i]));
    const auto b = static_cast<unsigned char>(Fold(y[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  // With an equal common part the shorter text comes first: "ab" before "ABC".
  if (x.size() == y.size()) return 0;
  return x.size() < y.size() ? -1 : 1;
}

}  // namespace QuarnLib::Toolkit
