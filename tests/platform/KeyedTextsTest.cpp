// Keyed text tables with language fallback, and composite formatting.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/CompositeFormat.h"
#include "platform/Errors.h"
#include "platform/KeyedTexts.h"
#include "support/TempFolder.h"

using namespace Platform;

namespace {

// A lookup goes from the full language to its parent and then to the neutral table, key by key: B
// in de-CH is missing from that file and comes from de, and C comes from the neutral table.
TEST(KeyedTexts, FallsBackFromLanguageToParentToNeutral) {
  QuarnTest::TempFolder folder;
  QuarnTest::WriteFileBytes(folder / "Base.json", R"({"A":"neutral A","B":"neutral B","C":"neutral C","D":""})");
  QuarnTest::WriteFileBytes(folder / "Base.de.json", R"({"A":"de A","B":"de B"})");
  QuarnTest::WriteFileBytes(folder / "Base.de-CH.json", R"({"A":"de-CH A"})");
  // Belongs to the table "Other". Loading it into "Base" would make fr a known language and change
  // A.
  QuarnTest::WriteFileBytes(folder / "Other.fr.json", R"({"A":"other table"})");
  KeyedTexts texts(folder.Path(), "Base");

  struct Case {
    const char* key;
    const char* language;
    std::optional<std::string> text;
  };
  // An empty text counts as found, so D gives "" and not nullopt. Language names match in any case
  // and with _ for -, but keys are case-sensitive: "a" is not A.
  const std::vector<Case> cases = {
      {"A", "", "neutral A"},     {"A", "de", "de A"},         {"A", "de-CH", "de-CH A"},
      {"A", "de_ch", "de-CH A"},  {"B", "de-CH", "de B"},      {"C", "de-CH", "neutral C"},
      {"A", "de-AT", "de A"},     {"A", "fr", "neutral A"},    {"A", "fr-CA", "neutral A"},
      {"D", "de", ""},            {"Missing", "de-CH", std::nullopt}, {"a", "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(texts.Find(c.key, c.language), c.text) << c.key << " in " << c.language;
  EXPECT_TRUE(texts.HasLanguage("DE-ch"));
  EXPECT_FALSE(texts.HasLanguage("fr"));
}

TEST(KeyedTexts, RefusesBrokenTables) {
  QuarnTest::TempFolder folder;
  // The neutral table is required; an empty folder is an error at construction.
  EXPECT_THROW(KeyedTexts(folder.Path(), "Base"), NotFound);
  for (const char* broken : {"{", "[\"a\"]", R"({"A": 5})"}) {
    QuarnTest::WriteFileBytes(folder / "Base.json", broken);
    EXPECT_THROW(KeyedTexts(folder.Path(), "Base"), FormatError) << broken;
  }
  QuarnTest::WriteFileBytes(folder / "Base.json", "{}");
  // The neutral table is sound here, so the error must come from the language file, and already on
  // construction, before anyone asks for Italian.
  QuarnTest::WriteFileBytes(folder / "Base.it.json", R"({"A": null})");
  EXPECT_THROW(KeyedTexts(folder.Path(), "Base"), FormatError);
}

TEST(CompositeFormat, FillsIndexedPlaceholders) {
  struct Case {
    const char* format;
    std::vector<Value> arguments;
    const char* text;
  };
  // Null gives an empty text and surplus arguments are ignored. A width of 4 pads on the left, -4
  // on the right. The format after the colon is accepted without effect: {0:N2} with 7 gives "7",
  // not "7.00".
  const std::vector<Case> cases = {
      {"{0} of {1}", {3, 10}, "3 of 10"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"only {0}", {"one", "extra", 3}, "only one"},
      {"[{0}]", {nullptr}, "[]"},
      {"{0}/{1}/{2}", {true, false, 2.5}, "True/False/2.5"},
      {"{{literal}} {0}", {"x"}, "{literal} x"},
      {"[{0,4}][{0,-4}]", {"ab"}, "[  ab][ab  ]"},
      {"{0:N2}", {7}, "7"},
      {"no placeholders", {}, "no placeholders"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatComposite(c.format, c.arguments), c.text) << c.format;
  // One argument is passed, so "{1}" fails for its index while the others fail for their syntax.
  for (const char* bad : {"{", "{0", "{x}", "}", "{0,}", "{-1}", "{1}", "{0:{}"})
    EXPECT_THROW(FormatComposite(bad, {"a"}), FormatError) << bad;
}

}  // namespace
