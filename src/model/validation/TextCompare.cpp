#include "model/validation/TextCompare.h"

#include <clocale>
#include <string>
#include <cwctype>
#include <locale.h>
#include <wctype.h>

namespace QuarnLib {

namespace {

// The C.UTF-8 locale carries the full Unicode case tables whatever the
// process locale is.
locale_t UnicodeLocale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

// Decodes one code point at `i`; an invalid sequence gives its first byte
// as a code point of its own (compared as it stands).
char32_t Next(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) {
    ++i;
    return 0x110000 + lead;
  }
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0x110000 + lead;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return cp;
}

char32_t Fold(char32_t cp) {
  if (cp < 0x80) return (cp >= 'a' && cp <= 'z') ? cp - 32 : cp;
  if (cp >= 0x110000) return cp;
  locale_t locale = UnicodeLocale();
  if (locale == static_cast<locale_t>(0)) return cp;
  return static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), locale));
}

std::u32string Folded(std::string_view text) {
  std::u32string folded;
  size_t i = 0;
  while (i < text.size()) folded.push_back(Fold(Next(text, i)));
  return folded;
}

}  // namespace

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return Folded(text).find(Folded(part)) != std::u32string::npos;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size())
    if (Fold(Next(a, i)) != Fold(Next(b, j))) return false;
  return i == a.size() && j == b.size();
}

bool EqualsIgnoringCase(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  if (!a || !b) return !a && !b;
  return EqualsIgnoringCase(std::string_view(*a), std::string_view(*b));
}

}  // namespace QuarnLib
