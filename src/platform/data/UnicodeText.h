// Unicode helpers over UTF-8 text for the table facility: simple case
// folding and ordinal comparison with or without it. (Code points are counted
// by Utf8::Length of TextRange.h.) Invalid UTF-8 bytes read as one code point
// each (U+FFFD) and never stop a walk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

// Simple case folding of one code point (U+0041 -> U+0061, U+1E9E -> U+00DF).
char32_t FoldCodePoint(char32_t c);

// The text with every code point folded (UTF-8 in and out).
std::string FoldCase(std::string_view text);
// Same, into `out` (cleared first); lets hot loops reuse one buffer.
void FoldCaseInto(std::string_view text, std::string& out);

// Ordinal comparison by code point; with ignoreCase each code point is folded
// first. Negative, zero or positive.
int CompareOrdinal(std::string_view a, std::string_view b, bool ignoreCase);

// Decodes the code point at text[pos] and advances pos (invalid bytes give
// U+FFFD and advance by one).
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
// Writes the UTF-8 bytes of `c` (one to four) to `out`; returns how many.
std::size_t EncodeUtf8(char32_t c, char* out);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace Platform
