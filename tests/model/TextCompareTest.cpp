// Name comparison ignoring case, beyond ASCII.
#include <gtest/gtest.h>

#include "model/validation/TextCompare.h"

using namespace QuarnLib;

namespace {

// Compares pairs of texts in both directions of the rule, equal and different, then the forms that
// take an absent text. An absent text differs from an empty one in a comparison, yet both count as
// empty.
TEST(TextCompare, EqualsIgnoringCaseFoldsEachCodePoint) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  // Folding never changes the number of code points, so ß does not match SS. Bytes that are not
  // valid UTF-8 still equal themselves.
  const std::vector<Case> cases = {
      {"Sales", "sALES", true},   {"Grüße", "GRÜSSE", false}, {"Grüße", "GRÜßE", true}, {"Ärger", "ärger", true},
      {"ΣΟΦΙΑ", "σοφια", true},   {"abc", "abd", false},      {"abc", "ab", false},     {"", "", true},
      {" a", "a", false},         {"\xff", "\xff", true},     {"\xff", "\xfe", false},  {"Ǆ", "ǆ", true},
  };
  for (const auto& c : cases) EXPECT_EQ(EqualsIgnoringCase(std::string_view(c.a), std::string_view(c.b)), c.equal) << c.a << " / " << c.b;
  EXPECT_TRUE(EqualsIgnoringCase(std::optional<std::string>(), std::optional<std::string>()));
  EXPECT_FALSE(EqualsIgnoringCase(std::optional<std::string>(""), std::optional<std::string>()));
  EXPECT_TRUE(IsEmptyText(std::nullopt));
  EXPECT_TRUE(IsEmptyText(""));
  EXPECT_FALSE(IsEmptyText(" "));
}

}  // namespace
