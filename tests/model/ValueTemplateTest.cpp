// Value templates: any column name survives the placeholder syntax.
#include <gtest/gtest.h>

#include "model/validation/ValueTemplate.h"
#include "platform/Errors.h"

using namespace QuarnLib;

namespace {

// Crosses 9 names with 3 formats, so 27 templates are built. The name also sits inside the
// literal, so its braces, colons and backslashes must survive both escapings: exactly one
// placeholder may be found, and filling must give the literal back unchanged.
TEST(ValueTemplate, AnyNameAndLiteralSurviveTheRoundTrip) {
  const std::vector<std::string> names = {"Plain", "a:b", "{x}", "}{", "tail\\", "\\:{}", "N:yyyy}", "Grüße ü", "'q'"};
  for (const auto& name : names) {
    for (const std::string format : {"", "yyyy-MM-dd HH:mm:ss", "{odd:}"}) {
      const std::string literal = "[" + name + "] = ";
      const std::string text = ValueTemplate::Literal(literal) + "'" + ValueTemplate::MakePlaceholder(name, format) + "'";
      auto found = ValueTemplate::Placeholders(text);
      ASSERT_EQ(found.size(), 1u) << text;
      EXPECT_EQ(found[0], (ValueTemplate::Placeholder{name, format})) << text;
      auto filled = ValueTemplate::Fill(text, [](const auto& p) { return "<" + p.Name + "|" + p.Format + ">"; });
      EXPECT_EQ(filled, literal + "'<" + name + "|" + format + ">'") << text;
    }
  }
}

TEST(ValueTemplate, FillsEveryPlaceholderInOrderAndRejectsMalformedText) {
  // Doubled braces stand for one literal brace, so "{{not one}}" comes out as "{not one}" without
  // the callback being asked.
  const std::string text = "'{A}', {B:yyyy-MM-dd}, {{not one}}, {A}";
  std::vector<std::string> asked;
  auto filled = ValueTemplate::Fill(text, [&](const auto& p) {
    asked.push_back(p.Name);
    return p.Name == "A" ? std::string("x") : std::string("2024-01-31");
  });
  EXPECT_EQ(filled, "'x', 2024-01-31, {not one}, x");
  // A is asked for twice: the callback runs once per occurrence, not once per name.
  EXPECT_EQ(asked, (std::vector<std::string>{"A", "B", "A"}));
  for (const char* bad : {"{", "{A", "}", "{}", "{:f}", "{A\\", "{A{B}}", "x } y"})
    EXPECT_THROW(ValueTemplate::Placeholders(bad), Platform::FormatError) << bad;
}

}  // namespace
