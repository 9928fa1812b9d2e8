// The cache with relative expiry is ours: a map per region under a mutex is
// all the dispatcher needs, and the clock must be one tests can move.
#include "model/protocol/SharedCache.h"

#include <map>
#include <mutex>
#include <vector>

#include "model/protocol/BridgeProtocol.h"

namespace QuarnLib {

namespace {

struct Entry {
  std::shared_ptr<Platform::Object> Value;
  // A point on the cache clock, not a length of time; an entry without one never expires.
  std::optional<Platform::Duration> ExpiresAt;
};

// Each region has its own lock, so a slow sweep in one does not hold up another. The mutex is not
// recursive: a value whose destructor calls back into the cache would deadlock if it were
// destroyed under the lock, which is why removed values are returned.
class Region {
 public:
  // Values leaving the region are handed back, to be destroyed unlocked.
  std::vector<std::shared_ptr<Platform::Object>> Set(const std::string& key, std::shared_ptr<Platform::Object> value, std::optional<Platform::Duration> expiresAt,
                            Platform::Duration now) {
    std::lock_guard lock(mutex_);
    // The sweep comes before the lookup because it may erase this very key; a reference taken
    // earlier would then dangle.
    auto dropped = SweepLocked(now);
    auto& entry = entries_[key];
    // The old value is moved out first, as the assignment below would otherwise destroy it under
    // the lock. For a new key this adds only a null pointer.
    dropped.push_back(std::move(entry.Value));
    entry = Entry{std::move(value), expiresAt};
    return dropped;
  }
  std::shared_ptr<Platform::Object> Get(const std::string& key, Platform::Duration now) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    // An expired entry reads as missing but stays in the map until a later Set, Remove or Clear
    // takes it out.
    if (it == entries_.end() || Expired(it->second, now)) return nullptr;
    return it->second.Value;
  }
  std::vector<std::shared_ptr<Platform::Object>> Remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Platform::Object>> dropped;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
      dropped.push_back(std::move(it->second.Value));
      entries_.erase(it);
    }
    return dropped;
  }
  std::vector<std::shared_ptr<Platform::Object>> Clear() {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Platform::Object>> dropped;
    for (auto& [key, entry] : entries_) dropped.push_back(std::move(entry.Value));
    entries_.clear();
    return dropped;
  }

 private:
  // The end point itself counts as expired: stored at 100 with a life of 30, an entry is served at
  // 129 and gone at 130.
  static bool Expired(const Entry& entry, Platform::Duration now) { return entry.ExpiresAt && now >= *entry.ExpiresAt; }
  // Expired entries leave on the next store, so large results do not linger.
  std::vector<std::shared_ptr<Platform::Object>> SweepLocked(Platform::Duration now) {
    std::vector<std::shared_ptr<Platform::Object>> dropped;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (Expired(it->second, now)) {
        dropped.push_back(std::move(it->second.Value));
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
    return dropped;
  }

  std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

struct Regions {
  std::mutex Mutex;
  std::map<std::string, std::shared_ptr<Region>> ByName;
  std::shared_ptr<Platform::Clock> Clock = std::make_shared<Platform::RealClock>();

  // The default region exists from the start, so the overloads without a region name need no
  // CreateRegion call.
  Regions() { ByName.emplace(std::string(BridgeProtocol::DefaultCacheRegion), std::make_shared<Region>()); }
};

Regions& State() {
  static Regions regions;
  return regions;
}

// The map lock is released on return and the shared pointer keeps the region alive, so callers
// take the region's own lock without ever holding both.
std::shared_ptr<Region> Find(const std::string& name) {
  auto& state = State();
  std::lock_guard lock(state.Mutex);
  auto it = state.ByName.find(name);
  return it == state.ByName.end() ? nullptr : it->second;
}

Platform::Duration Now() { return SharedCache::GetClock()->Monotonic(); }

const std::string& DefaultRegion() {
  static const std::string name(BridgeProtocol::DefaultCacheRegion);
  return name;
}

}  // namespace

void SharedCache::SetClock(std::shared_ptr<Platform::Clock> clock) {
  auto& state = State();
  std::lock_guard lock(state.Mutex);
  // Expiry points already stored are kept and are compared with the new clock's readings from here
  // on.
  state.Clock = clock ? std::move(clock) : std::make_shared<Platform::RealClock>();
}

std::shared_ptr<Platform::Clock> SharedCache::GetClock() {
  auto& state = State();
  std::lock_guard lock(state.Mutex);
  return state.Clock;
}

void SharedCache::CreateRegion(const std::string& region) {
  auto& state = State();
  std::lock_guard lock(state.Mutex);
  state.ByName.try_emplace(region, std::make_shared<Region>());
}

void SharedCache::ReleaseRegion(const std::string& region) {
  // The name stays registered, so later stores into the region still work. The values die at the
  // end of this statement, after Clear has unlocked.
  if (auto r = Find(region)) r->Clear();
}

void SharedCache::Set(const std::string& region, const std::string& key, std::shared_ptr<Platform::Object> value,
                      const CacheEntryOptions& options) {
  auto r = Find(region);
  if (!r) return;
  // One reading serves both the sweep and the new expiry. A life of zero gives an entry that the
  // next Get already treats as expired.
  auto now = Now();
  std::optional<Platform::Duration> expiresAt;
  if (options.ExpiresAfter) expiresAt = now + *options.ExpiresAfter;
  r->Set(key, std::move(value), expiresAt, now);
}

void SharedCache::Set(const std::string& region, const std::string& key, std::shared_ptr<Platform::Object> value) {
  Set(region, key, std::move(value), CacheEntryOptions{});
}

void SharedCache::Set(const std::string& key, std::shared_ptr<Platform::Object> value) { Set(DefaultRegion(), key, std::move(value)); }

void SharedCache::Set(const std::string& key, std::shared_ptr<Platform::Object> value, Platform::Duration expiresAfter) {
  Set(DefaultRegion(), key, std::move(value), CacheEntryOptions{expiresAfter});
}

std::shared_ptr<Platform::Object> SharedCache::Get(const std::string& region, const std::string& key) {
  auto r = Find(region);
  return r ? r->Get(key, Now()) : nullptr;
}

std::shared_ptr<Platform::Object> SharedCache::Get(const std::string& key) { return Get(DefaultRegion(), key); }

void SharedCache::Remove(const std::string& region, const std::string& key) {
  if (auto r = Find(region)) r->Remove(key);
}

void SharedCache::Remove(const std::string& key) { Remove(DefaultRegion(), key); }

}  // namespace QuarnLib
