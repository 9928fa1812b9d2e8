/*
 * Decodes, encodes, case-folds and compares UTF-8 strings one code point at a time, keeping no
 * state between calls. Folding and comparison decode a code point, look it up in the fold table,
 * then append or compare the result. Bytes below 0x80 take shorter paths that skip both the
 * decoder and the table. Bytes the decoder rejects still move the position on by one, so loops
 * over damaged text end.
 */
#include "platform/data/UnicodeText.h"

#include <algorithm>

#include "platform/data/CaseFoldTable.h"

namespace Platform {

// `pos` must be below text.size(), as the lead byte is read before a length check.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  // The lead byte gives the length and its top bits: C3 A9 starts with 3, and (3 << 6) | 0x29
  // makes U+00E9.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return 0xFFFD;
  }
  if (pos + length > text.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  // Refuses overlong forms (C0 80 would give 0, below the minimum 0x80), surrogates and values
  // past the Unicode range.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return 0xFFFD;
  }
  pos += length;
  return c;
}

// `out` needs room for up to four bytes, and no terminator is written.
std::size_t EncodeUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

void AppendUtf8(std::string& out, char32_t c) {
  char bytes[4];
  out.append(bytes, EncodeUtf8(c, bytes));
}

char32_t FoldCodePoint(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  const auto* begin = Detail::CaseFoldEntries;
  const auto* end = begin + Detail::CaseFoldEntryCount;
  // The binary search needs the entries in ascending order of From; a code point without an entry
  // folds to itself.
  const auto* found =
      std::lower_bound(begin, end, c, [](const Detail::CaseFoldEntry& e, char32_t v) { return e.From < v; });
  return (found != end && found->From == c) ? found->To : c;
}

void FoldCaseInto(std::string_view text, std::string& out) {
  // ASCII text (the common case) folds byte by byte in one pass.
  out.resize(text.size());
  const auto* source = reinterpret_cast<const unsigned char*>(text.data());
  auto* target = reinterpret_cast<unsigned char*>(out.data());
  const std::size_t size = text.size();
  unsigned char seen = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char b = source[i];
    seen |= b;
    // The subtraction wraps in unsigned char, so one comparison tests both ends: '@' gives 255 and
    // fails, 'Z' gives 25 and passes.
    target[i] = static_cast<unsigned char>(b + (static_cast<unsigned char>(b - 'A') < 26 ? 32 : 0));
  }
  if (seen < 0x80) return;
  // A non-ASCII byte voids the first pass, since folding can change the byte count: U+1E9E takes
  // three bytes, U+00DF two.
  out.clear();
  for (std::size_t pos = 0; pos < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80) {
      out.push_back(static_cast<char>((b >= 'A' && b <= 'Z') ? b + 32 : b));
      ++pos;
    } else {
      AppendUtf8(out, FoldCodePoint(DecodeUtf8(text, pos)));
    }
  }
}

std::string FoldCase(std::string_view text) {
  std::string out;
  FoldCaseInto(text, out);
  return out;
}

int CompareOrdinal(std::string_view a, std::string_view b, bool ignoreCase) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const unsigned char x = static_cast<unsigned char>(a[i]);
    const unsigned char y = static_cast<unsigned char>(b[j]);
    char32_t ca;
    char32_t cb;
    if ((x | y) < 0x80) {
      ca = x, cb = y, ++i, ++j;
      if (ca == cb) continue;
      if (ignoreCase) {
        if (ca >= 'A' && ca <= 'Z') ca += 32;
        if (cb >= 'A' && cb <= 'Z') cb += 32;
      }
    } else {
      ca = DecodeUtf8(a, i);
      cb = DecodeUtf8(b, j);
      if (ignoreCase) {
        ca = FoldCodePoint(ca);
        cb = FoldCodePoint(cb);
      }
    }
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // With a common prefix the longer text is greater: "ab" against "abc" gives -1.
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace Platform
