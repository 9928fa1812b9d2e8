// The UI text table: neutral texts for every property, the key for a
// missing one, composite formatting.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Errors.h"
#include "shell/theme/TextTable.h"

using namespace QuarnLib;

namespace {

TEST(TextTable, EveryPropertyReadsItsNeutralText) {
  for (const auto& key : TextTable::Keys()) EXPECT_NE(TextTable::Localize(key), key) << key;
  EXPECT_EQ(TextTable::OkTitle(), "OK");
  EXPECT_EQ(TextTable::Localize("ErrorTitle", "a comment that is not used"), TextTable::ErrorTitle());
}

TEST(TextTable, AMissingKeyComesBackAsItselfAndFormatsAsIs) {
  EXPECT_EQ(TextTable::Localize("No translation here"), "No translation here");
  EXPECT_EQ(TextTable::FormatText("Saved {0} rows to {1}", {5, "a.csv", "ignored"}), "Saved 5 rows to a.csv");
  EXPECT_EQ(TextTable::FormatText("Name: {0}!", {nullptr}), "Name: !");
  EXPECT_THROW(TextTable::FormatText("Broken {0", {1}), Platform::FormatError);
}

}  // namespace
