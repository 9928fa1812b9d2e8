// The message texts: every property has its neutral text, lookups follow
// the culture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <quarn/BuildSettings.h>

#include "model/validation/MessageTexts.h"
#include "platform/KeyedTexts.h"
#include "platform/Value.h"
#include "support/TempFolder.h"

using namespace QuarnLib;

namespace {

// Works in both directions: the first loop demands a non-empty neutral text for each key, the
// second finds table entries that no property reads. The check on Keys() comes first because an
// empty list would let the first loop pass without testing anything.
TEST(MessageTexts, EveryPropertyHasANeutralTextAndTheTableNoStrayKeys) {
  ASSERT_FALSE(MessageTexts::Keys().empty());
  for (const auto& key : MessageTexts::Keys()) {
    auto text = MessageTexts::TextLookup().Find(key, "");
    // Stops the test here because the next line dereferences the optional.
    ASSERT_TRUE(text) << key;
    EXPECT_FALSE(text->empty()) << key;
  }
  auto table = Platform::Value::parse(
      QuarnTest::ReadFileBytes(std::string(QuarnBuild::ResourceDir) + "/texts/MessageTexts.json"));
  for (const auto& [key, text] : table.items()) {
    auto& keys = MessageTexts::Keys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key << " has no property";
  }
  EXPECT_EQ(MessageTexts::NameRequiredText(), MessageTexts::TextLookup().Find("NameRequiredText", ""));
}

TEST(MessageTexts, KeepsOneLookupAndReadsTheCultureOnEveryRead) {
  // Compares addresses, not contents, so a lookup rebuilt on each call would fail.
  EXPECT_EQ(&MessageTexts::TextLookup(), &MessageTexts::TextLookup());
  const auto neutral = MessageTexts::PortRequiredText();
  MessageTexts::SetCulture("xx-YY");  // no table of its own
  EXPECT_EQ(MessageTexts::PortRequiredText(), neutral);
  // The culture is static and outlives the test, so it goes back to neutral for whatever runs next
  // in the process.
  MessageTexts::SetCulture("");
  EXPECT_EQ(MessageTexts::Text("NoSuchMessageText"), std::nullopt);
}

}  // namespace
