// Unicode helpers over UTF-8 text: code-point counting (the one measure of
// text length for display widths), simple case folding and ordinal
// comparison with or without it. Invalid UTF-8 bytes count as one code
// point each (U+FFFD) and never stop a walk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

// Number of Unicode code points of the text.
std::size_t CodePointCount(std::string_view text);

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
void AppendUtf8(std::string& out, char32_t c);

}  // namespace Platform
