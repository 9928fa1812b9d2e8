// CompactText reads and compares like std::optional<std::string>, for texts
// in place, long texts and absence.
#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

#include "platform/CompactText.h"

using Platform::CompactText;

namespace {

// Absence and the empty text are separate entries. Do not add a text with an embedded zero
// character: the comparison through c_str() would see only the part before it.
const std::vector<std::optional<std::string>> Texts = {
    std::nullopt, "", "Shown", std::string(15, 'x'), std::string(16, 'y'), std::string(1000, 'z'), "Grüße\n\t"};

TEST(CompactText, HoldsWhatAnOptionalHolds) {
  for (const auto& text : Texts) {
    SCOPED_TRACE(text.value_or("(absent)"));
    CompactText compact = text;
    EXPECT_EQ(compact.has_value(), text.has_value());
    EXPECT_EQ(static_cast<std::optional<std::string>>(compact), text);
    EXPECT_EQ(compact.value_or("fallback"), text.value_or("fallback"));
    if (text) {
      EXPECT_EQ(*compact, *text);
    }

    CompactText copy = compact;
    // Starts with a text of its own, so that the assignment has to replace it, also when the
    // source is absent.
    CompactText assigned = "before";
    assigned = copy;
    CompactText moved = std::move(copy);
    EXPECT_EQ(moved, compact);
    EXPECT_EQ(assigned, compact);
    assigned = assigned;  // keeps the text
    EXPECT_EQ(assigned, compact);
    assigned.reset();
    EXPECT_FALSE(assigned);
  }
}

// Compares every pair, with std::optional's own == as the expected answer, so new texts need no
// expected values.
TEST(CompactText, ComparesAsOptionalsDo) {
  for (const auto& a : Texts) {
    for (const auto& b : Texts) {
      CompactText compactA = a, compactB = b;
      const bool same = a == b;
      EXPECT_EQ(compactA == compactB, same);
      EXPECT_EQ(compactA == b, same);
      EXPECT_EQ(a == compactB, same);
      EXPECT_EQ(a != compactB, !same);
      // The comparisons with plain text need a present b, since an absent one has nothing to
      // dereference.
      if (b) {
        EXPECT_EQ(compactA == *b, same);
        EXPECT_EQ(compactA == b->c_str(), same);
        EXPECT_EQ(compactA != std::string_view(*b), !same);
      }
    }
    EXPECT_EQ(CompactText(a) == std::nullopt, !a);
  }
}

TEST(CompactText, PrintsTheTextOrAbsent) {
  std::ostringstream out;
  // Only a present text is quoted, so the text "absent" stays distinguishable from absence.
  out << CompactText("Name") << ' ' << CompactText();
  EXPECT_EQ(out.str(), "\"Name\" absent");
}

}  // namespace
