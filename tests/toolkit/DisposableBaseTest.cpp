/*
 * Checks two base classes for objects that release things once, through a hook for owned objects
 * and a hook for raw resources. Dispose runs both hooks, while Finalize, called from destructors,
 * runs only the raw one and does nothing after a successful Dispose. DisposableBase swallows a
 * failing owned hook; FlagDisposableBase lets a raw failure out of Dispose and stays live for
 * another try. The small subclasses count their hook calls in HookCounts, which must outlive them
 * because they keep a reference.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "toolkit/DisposableBase.h"
#include "toolkit/FlagDisposableBase.h"

using namespace QuarnLib::Toolkit;

namespace {

// The counters are atomic because one test disposes from several threads; a hook that ran twice at
// once must not be lost in the count.
struct HookCounts {
  std::atomic<int> Owned{0};
  std::atomic<int> Raw{0};
};

class Resource : public DisposableBase {
 public:
  explicit Resource(HookCounts& counts, bool ownedFails = false) : counts_(counts), ownedFails_(ownedFails) {}
  // Virtual calls in a destructor reach no further than the class being destroyed, so each class
  // that overrides a hook has to call Finalize in its own destructor.
  ~Resource() override { Finalize(); }

 protected:
  void ReleaseOwnedObjects() override {
    ++counts_.Owned;
    if (ownedFails_) throw std::runtime_error("owned");
  }
  void ReleaseRawResources() override { ++counts_.Raw; }

 private:
  HookCounts& counts_;
  bool ownedFails_;
};

// A subclass with raw resources of its own: its destructor runs first and
// reaches its hook, which chains to the base class's hook.
class DerivedResource : public Resource {
 public:
  DerivedResource(HookCounts& counts, HookCounts& derivedCounts) : Resource(counts), derived_(derivedCounts) {}
  ~DerivedResource() override { Finalize(); }

 protected:
  void ReleaseRawResources() override {
    ++derived_.Raw;
    Resource::ReleaseRawResources();
  }

 private:
  HookCounts& derived_;
};

TEST(DisposableBaseTest, DisposingTwiceRunsEachHookOnce) {
  HookCounts counts;
  {
    Resource resource(counts);
    resource.Dispose();
    resource.Dispose();
  }
  EXPECT_EQ(counts.Owned, 1);
  EXPECT_EQ(counts.Raw, 1);
}

TEST(DisposableBaseTest, DestructionOfANeverDisposedObjectRunsOnlyTheRawHook) {
  HookCounts counts;
  { Resource resource(counts); }
  EXPECT_EQ(counts.Owned, 0);
  EXPECT_EQ(counts.Raw, 1);
}

TEST(DisposableBaseTest, TheMostDerivedHookRunsOnceOnDestruction) {
  HookCounts base;
  HookCounts derived;
  { DerivedResource resource(base, derived); }
  // Both destructors call Finalize, but the second call finds the work done. The base count of 1
  // comes from the chained hook.
  EXPECT_EQ(derived.Raw, 1);
  EXPECT_EQ(base.Raw, 1);
  HookCounts base2;
  HookCounts derived2;
  {
    DerivedResource resource(base2, derived2);
    resource.Dispose();
  }
  EXPECT_EQ(derived2.Raw, 1);
  EXPECT_EQ(base2.Raw, 1);
  EXPECT_EQ(base2.Owned, 1);
}

TEST(DisposableBaseTest, AFailingOwnedHookIsSwallowedAndTheRawHookStillRuns) {
  HookCounts counts;
  Resource resource(counts, true);
  EXPECT_NO_THROW(resource.Dispose());
  EXPECT_EQ(counts.Owned, 1);
  EXPECT_EQ(counts.Raw, 1);
}

TEST(DisposableBaseTest, ConcurrentDisposalRunsTheHooksOnce) {
  HookCounts counts;
  {
    Resource resource(counts);
    std::vector<std::thread> threads;
    // Eight threads race for the same object; the destructor runs after all have been joined and
    // must add nothing.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&] { resource.Dispose(); });
    for (std::thread& thread : threads) thread.join();
  }
  EXPECT_EQ(counts.Owned, 1);
  EXPECT_EQ(counts.Raw, 1);
}

class FlagResource : public FlagDisposableBase {
 public:
  FlagResource(HookCounts& counts, int rawFailures) : counts_(counts), rawFailures_(rawFailures) {}
  ~FlagResource() override { Finalize(); }

 protected:
  void ReleaseOwnedObjects() override { ++counts_.Owned; }
  void ReleaseRawResources() override {
    ++counts_.Raw;
    // Throws for the first rawFailures calls and succeeds afterwards.
    if (rawFailures_-- > 0) throw std::runtime_error("raw");
  }

 private:
  HookCounts& counts_;
  int rawFailures_;
};

TEST(FlagDisposableBaseTest, AFailedReleaseLeavesTheObjectLiveAndCanBeRetried) {
  HookCounts counts;
  {
    FlagResource resource(counts, 1);
    EXPECT_THROW(resource.Dispose(), std::runtime_error);
    EXPECT_FALSE(resource.IsDisposed());
    resource.Dispose();
    EXPECT_TRUE(resource.IsDisposed());
    resource.Dispose();
  }
  // The failed and the repeated Dispose each ran both hooks, giving 2 and 2, so an owned hook must
  // tolerate a second run. The third Dispose and the destructor add nothing.
  EXPECT_EQ(counts.Owned, 2);
  EXPECT_EQ(counts.Raw, 2);
}

TEST(FlagDisposableBaseTest, DestructionRunsTheRawHookOnlyAndSurvivesItsFailure) {
  HookCounts counts;
  { FlagResource resource(counts, 0); }
  EXPECT_EQ(counts.Owned, 0);
  EXPECT_EQ(counts.Raw, 1);
  HookCounts failing;
  { FlagResource resource(failing, 1); }  // the failure is reported, not thrown from the destructor
  EXPECT_EQ(failing.Raw, 1);
}

}  // namespace
