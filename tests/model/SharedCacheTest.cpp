// The shared cache: relative expiry on an injected clock, regions.
#include <gtest/gtest.h>

#include <string>

#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/SharedCache.h"

using namespace QuarnLib;
using namespace std::chrono_literals;

namespace {

// Drives the cache, whose calls are static, on a virtual clock that moves only when a test
// advances it, so expiry is checked without waiting. Tests store text wrapped in an object and
// read it back as plain text, with "-" standing for a missing entry. Since the cache outlives each
// test object, the teardown releases the default region and takes the clock away again.
class SharedCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { SharedCache::SetClock(clock_); }
  void TearDown() override {
    SharedCache::ReleaseRegion(std::string(BridgeProtocol::DefaultCacheRegion));
    SharedCache::SetClock(nullptr);
  }
  struct Note : Platform::Object {
    explicit Note(std::string text) : Text(std::move(text)) {}
    std::string Text;
  };
  static std::shared_ptr<Platform::Object> Item(const char* text) { return std::make_shared<Note>(text); }
  static std::string Text(const std::shared_ptr<Platform::Object>& value) {
    // The cast is unchecked, which holds because the tests that read text back store nothing but
    // Note objects.
    return value ? std::static_pointer_cast<Note>(value)->Text : "-";
  }

  std::shared_ptr<Platform::VirtualClock> clock_ = std::make_shared<Platform::VirtualClock>();
};

TEST_F(SharedCacheTest, EntryExpiresTheSpanAfterItWasStoredAndStoringAgainRestartsIt) {
  SharedCache::Set("result", Item("first"), 3min);
  clock_->Advance(2min);
  EXPECT_EQ(Text(SharedCache::Get("result")), "first");

  SharedCache::Set("result", Item("second"), 3min);  // re-armed at 2 min
  clock_->Advance(2min);
  EXPECT_EQ(Text(SharedCache::Get("result")), "second");
  // Now 5 minutes in, exactly 3 after the second store: an entry is already gone when its span is
  // reached, not only once it is exceeded.
  clock_->Advance(1min);
  EXPECT_EQ(Text(SharedCache::Get("result")), "-");
}

TEST_F(SharedCacheTest, EntriesWithoutExpiryStayAndRemoveDropsThem) {
  SharedCache::Set("kept", Item("value"));
  clock_->Advance(24h);
  EXPECT_EQ(Text(SharedCache::Get("kept")), "value");
  SharedCache::Remove("kept");
  EXPECT_EQ(Text(SharedCache::Get("kept")), "-");
}

TEST_F(SharedCacheTest, RegionsMustExistAndAreKeptApart) {
  // Storing into a region nobody created is dropped quietly; it neither throws nor creates the
  // region.
  SharedCache::Set("never-created", "key", Item("value"));
  EXPECT_EQ(Text(SharedCache::Get("never-created", "key")), "-");

  SharedCache::CreateRegion("other");
  SharedCache::Set("other", "key", Item("in other"), CacheEntryOptions{1min});
  SharedCache::Set("key", Item("in default"));
  SharedCache::CreateRegion("other");  // an existing region is kept
  EXPECT_EQ(Text(SharedCache::Get("other", "key")), "in other");
  EXPECT_EQ(Text(SharedCache::Get("key")), "in default");

  SharedCache::ReleaseRegion("other");
  EXPECT_EQ(Text(SharedCache::Get("other", "key")), "-");
  EXPECT_EQ(Text(SharedCache::Get("key")), "in default");
}

TEST_F(SharedCacheTest, ExpiredEntriesReleaseTheirValueOnTheNextStore) {
  auto big = Item("big");
  std::weak_ptr<Platform::Object> watch = big;
  // Moving hands over the test's only strong reference, so the weak pointer expires only when the
  // cache lets go.
  SharedCache::Set("big", std::move(big), 3min);
  clock_->Advance(4min);
  SharedCache::Set("other", Item("x"), 3min);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
