/*
 * Computes text sizes by arithmetic alone, from the font's size and weight and a count of code
 * points. Measure splits the text at line feeds, has each paragraph wrapped into line lengths, and
 * multiplies the longest length and the number of lines by the fixed metrics.
 */
#include "platform/graphics/MetricMeasurer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform {

namespace {

std::size_t CodePoints(std::string_view text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts
  // once.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Line lengths in code points of one paragraph wrapped at `maxChars`.
void WrapParagraph(std::string_view paragraph, std::size_t maxChars, std::vector<std::size_t>& lines) {
  // At 5 characters, "aaa bb cccccc" gives 3, 2, 5, 1: "bb" would make 6, and the long word starts
  // on a new line before it is cut.
  std::size_t current = 0;
  bool open = false;
  auto place = [&](std::size_t length) {
    while (length > maxChars) {
      lines.push_back(maxChars);
      length -= maxChars;
    }
    current = length;
    open = true;
  };
  std::size_t start = 0;
  while (true) {
    std::size_t space = paragraph.find(' ', start);
    std::size_t length = CodePoints(paragraph.substr(start, space == std::string_view::npos ? space : space - start));
    if (!open) {
      place(length);
    } else if (current + 1 + length <= maxChars) {
      // Repeated spaces keep their width, because the empty word between them still adds 1.
      current += 1 + length;
    } else {
      lines.push_back(current);
      place(length);
    }
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  lines.push_back(current);
}

}  // namespace

double MetricMeasurer::Advance(const Font& font) {
  return (font.Weight() == FontWeight::Regular ? 0.55 : 0.60) * font.PointSize();
}

double MetricMeasurer::LineHeight(const Font& font) { return std::ceil(1.2 * font.PointSize()); }

Size MetricMeasurer::Measure(std::string_view text, const Font& font, double maxWidth) const {
  if (text.empty()) return Size{};
  double advance = Advance(font);
  bool wraps = std::isfinite(maxWidth) && advance > 0;
  std::size_t maxChars = 1;
  // The minimum of 1 lets the cutting loop in WrapParagraph end; the 1e-9 keeps a width of exactly
  // ten advances at ten characters.
  if (wraps) maxChars = std::max<std::size_t>(1, static_cast<std::size_t>(std::max(0.0, std::floor(maxWidth / advance + 1e-9))));

  std::vector<std::size_t> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t feed = text.find('\n', start);
    std::string_view paragraph = text.substr(start, feed == std::string_view::npos ? feed : feed - start);
    if (wraps) {
      WrapParagraph(paragraph, maxChars, lines);
    } else {
      lines.push_back(CodePoints(paragraph));
    }
    if (feed == std::string_view::npos) break;
    start = feed + 1;
  }
  // There is at least one line here, since even an empty paragraph adds a length of 0; "a\n" is
  // therefore two lines high.
  std::size_t widest = *std::max_element(lines.begin(), lines.end());
  return Size{static_cast<double>(widest) * advance, static_cast<double>(lines.size()) * LineHeight(font)};
}

}  // namespace Platform
