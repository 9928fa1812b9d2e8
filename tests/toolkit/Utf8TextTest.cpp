/*
 * Tests the repair of invalid UTF-8 and the cutting of a text after a number of code points.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolkit/Utf8Text.h"

using namespace QuarnLib::Toolkit;

namespace {

TEST(Utf8TextTest, InvalidSequencesBecomeOneReplacementCharacterEach) {
  const std::string r = "\xEF\xBF\xBD";
  const struct {
    std::string Input;
    std::string Expected;
  } cases[] = {
      {"plain", "plain"},
      {"Grüße 😀", "Grüße 😀"},
      {"a\xFF" "b", "a" + r + "b"},
      {"\xC3", r},                                 // truncated two-byte sequence
      {"\xE2\x82", r},                             // truncated three-byte sequence: one maximal subpart
      {"\xC0\xAF", r + r},                         // overlong form
      {"\xED\xA0\x80", r + r + r},                 // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},         // above U+10FFFF
      {"\xE2\x82\xACok\xE2\x28", "\xE2\x82\xACok" + r + "("},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(Utf8Text::MakeValid(input), expected);
    // A text is valid exactly when the repair leaves it unchanged, so the expected validity
    // follows from the table.
    EXPECT_EQ(Utf8Text::IsValid(input), input == expected);
  }
}

TEST(Utf8TextTest, PrefixCountsCodePoints) {
  // Each "ä" takes two bytes, so the result is six bytes long; cutting after three bytes would
  // split a character.
  EXPECT_EQ(Utf8Text::Prefix("ääääb", 3), "äää");
  // A limit beyond the end returns the whole text.
  EXPECT_EQ(Utf8Text::Prefix("ab", 16), "ab");
  EXPECT_EQ(Utf8Text::Prefix("😀x", 1), "😀");
  EXPECT_EQ(Utf8Text::Prefix("", 4), "");
}

}  // namespace
