// How form rows write into their entity by key: a row map keeps exactly the
// value written (a number row's null stays null), a record converts it (null
// into an integer member is 0); the number row's text rule.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/store/BridgeProfile.h"
#include "model/RowMap.h"
#include "platform/Errors.h"
#include "shell/forms/DetailEntity.h"
#include "shell/forms/DetailScreenDataSource.h"
#include "shell/grid/ValueText.h"

using namespace QuarnLib;

TEST(DetailEntity, NumberRowsFollowTheTextRuleOnRowMapsAndRecords) {
  struct Case {
    const char* typed;
    Platform::Value inMap;
    int32_t inRecord;
  };
  const Case cases[] = {{"12", 12, 12}, {"-3", -3, -3}, {"", 0, 0}, {"12a", nullptr, 0}, {" +1 ", 1, 1},
                        {"99999999999", nullptr, 0}};
  for (const auto& c : cases) {
    const Platform::Value written = DetailScreenDataSource::NumberValue(c.typed);
    auto map = std::make_shared<RowMap>();
    DetailEntity::SetValue(map, "Port", written);
    EXPECT_EQ(DetailEntity::GetValue(map, "Port"), c.inMap) << c.typed;
    auto profile = std::make_shared<BridgeProfile>();
    profile->Port = 7;
    DetailEntity::SetValue(profile, "Port", written);
    EXPECT_EQ(profile->Port, c.inRecord) << c.typed;
  }
}

TEST(DetailEntity, RowMapsReadMissingKeysAsNullAndRecordsRefuseUnknownMembers) {
  auto map = std::make_shared<RowMap>();
  EXPECT_TRUE(DetailEntity::GetValue(map, "Nothing").is_null());
  DetailEntity::SetValue(map, "B", "two");
  DetailEntity::SetValue(map, "A", "one");
  DetailEntity::SetValue(map, "B", "again");
  EXPECT_EQ(map->Values.GetKeyAt(0), "B");  // a key keeps its place
  EXPECT_EQ(DetailEntity::GetValue(map, "B"), "again");
  auto profile = std::make_shared<BridgeProfile>();
  EXPECT_THROW(DetailEntity::GetValue(profile, "Nothing"), Platform::MemberNotFound);
  EXPECT_EQ(ValueText(true), "True");
  EXPECT_EQ(ValueText(12), "12");
  EXPECT_EQ(ValueText(nullptr), std::nullopt);
}
