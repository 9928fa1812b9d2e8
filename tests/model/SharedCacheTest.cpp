// The shared cache: relative expiry on an injected clock, regions.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "model/BridgeProtocol.h"
#include "model/SharedCache.h"

using namespace QuarnLib;
using namespace std::chrono_literals;

namespace {

class SharedCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { SharedCache::SetClock(clock_); }
  void TearDown() override {
    SharedCache::ReleaseRegion(std::string(BridgeProtocol::DefaultCacheRegion));
    SharedCache::SetClock(nullptr);
  }
  static std::string Text(const std::any& value) { return value.has_value() ? std::any_cast<std::string>(value) : "-"; }

  std::shared_ptr<Platform::VirtualClock> clock_ = std::make_shared<Platform::VirtualClock>();
};

TEST_F(SharedCacheTest, EntryExpiresTheSpanAfterItWasStoredAndStoringAgainRestartsIt) {
  SharedCache::Set("result", std::string("first"), 3min);
  clock_->Advance(2min);
  EXPECT_EQ(Text(SharedCache::Get("result")), "first");

  SharedCache::Set("result", std::string("second"), 3min);  // re-armed at 2 min
  clock_->Advance(2min);
  EXPECT_EQ(Text(SharedCache::Get("result")), "second");
  clock_->Advance(1min);
  EXPECT_EQ(Text(SharedCache::Get("result")), "-");
}

TEST_F(SharedCacheTest, EntriesWithoutExpiryStayAndRemoveDropsThem) {
  SharedCache::Set("kept", std::string("value"));
  clock_->Advance(24h);
  EXPECT_EQ(Text(SharedCache::Get("kept")), "value");
  SharedCache::Remove("kept");
  EXPECT_EQ(Text(SharedCache::Get("kept")), "-");
}

TEST_F(SharedCacheTest, RegionsMustExistAndAreKeptApart) {
  SharedCache::Set("never-created", "key", std::string("value"));
  EXPECT_EQ(Text(SharedCache::Get("never-created", "key")), "-");

  SharedCache::CreateRegion("other");
  SharedCache::Set("other", "key", std::string("in other"), CacheEntryOptions{1min});
  SharedCache::Set("key", std::string("in default"));
  SharedCache::CreateRegion("other");  // an existing region is kept
  EXPECT_EQ(Text(SharedCache::Get("other", "key")), "in other");
  EXPECT_EQ(Text(SharedCache::Get("key")), "in default");

  SharedCache::ReleaseRegion("other");
  EXPECT_EQ(Text(SharedCache::Get("other", "key")), "-");
  EXPECT_EQ(Text(SharedCache::Get("key")), "in default");
}

TEST_F(SharedCacheTest, ExpiredEntriesReleaseTheirValueOnTheNextStore) {
  auto big = std::make_shared<int>(1);
  std::weak_ptr<int> watch = big;
  SharedCache::Set("big", std::move(big), 3min);
  clock_->Advance(4min);
  SharedCache::Set("other", std::string("x"), 3min);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
