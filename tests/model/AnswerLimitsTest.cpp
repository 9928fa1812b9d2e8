// The nesting scan reads 64 bytes at a time; it must answer exactly what a
// scan of one character at a time answers, for any text: strings and their
// escapes across blocks, backslashes outside strings, the limit and the end
// of the first value anywhere in a block.
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "model/protocol/AnswerLimits.h"
#include "platform/Errors.h"

using namespace QuarnLib;

namespace {

// The end offset, or nothing when the text nests too deep.
std::optional<std::size_t> Scanned(const std::string& text) {
  try {
    return AnswerLimits::CheckDepth(text);
  } catch (const Platform::FormatError& error) {
    EXPECT_STREQ(error.what(), "The bridge's answer is nested deeper than 64 levels and was not read");
    return std::nullopt;
  }
}

// One character at a time, as the limit reads.
std::optional<std::size_t> OneAtATime(const std::string& text) {
  std::size_t depth = 0, end = std::string::npos;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > AnswerLimits::MaxDepth) return std::nullopt;
    } else if ((c == ']' || c == '}') && depth > 0 && --depth == 0 && end == std::string::npos) {
      end = i + 1;
    }
  }
  return end;
}

TEST(AnswerLimitsTest, TheBlockScanAnswersAsTheScanOfOneCharacterAtATime) {
  const std::string deep64 = std::string(64, '[') + std::string(64, ']');
  const std::string cases[] = {
      "",
      deep64,
      "[" + deep64 + "]",
      std::string(63, ' ') + "{\"a\":1}   ",
      "{\"" + std::string(61, 'x') + "\\\\\\\"[[[\"}",  // an escaped quote on a block's edge
      "{\"" + std::string(60, 'x') + "\\\\\"}[",  // an escaped backslash before the quote
      "[\\\"]" + std::string(70, '['),  // a backslash outside a string
      "{}" + std::string(65, '['),  // too deep after the first value
      "]]]{[]}",  // stray closing brackets
      "\"" + std::string(200, '[') + "\"[]",
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Scanned(text), OneAtATime(text));
  }
  std::mt19937 random(34);
  const char alphabet[] = "[[{{]]}}\"\\aaaaaaa";
  for (int round = 0; round < 3000; ++round) {
    std::string text(static_cast<std::size_t>(random() % 50 + 40) * (round % 2), '[');
    const std::size_t length = random() % 400;
    for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % (sizeof alphabet - 1)];
    SCOPED_TRACE(text);
    ASSERT_EQ(Scanned(text), OneAtATime(text));
  }
}

}  // namespace
