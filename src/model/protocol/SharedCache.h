// One process-wide, in-memory store of objects under text keys, grouped into
// named regions. The in-process dispatcher keeps query results here so that
// page after page of one result is served without running the operation
// again. Safe to call from several threads; no lock is held while a stored
// value is destroyed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Object.h"

namespace QuarnLib {

struct CacheEntryOptions {
  // The entry is gone this long after it was stored; absent: never.
  std::optional<Platform::Duration> ExpiresAfter;
};

class SharedCache {
 public:
  // The clock the expiry runs on (a real clock until set). Tests pass a
  // virtual one.
  static void SetClock(std::shared_ptr<Platform::Clock> clock);
  static std::shared_ptr<Platform::Clock> GetClock();

  // A new empty region under the name; an existing region is kept as it is.
  static void CreateRegion(const std::string& region);
  // Empties the region when it exists.
  static void ReleaseRegion(const std::string& region);

  // Stores the value (replacing value and expiry of the key); nothing
  // happens when the region does not exist.
  static void Set(const std::string& region, const std::string& key, std::shared_ptr<Platform::Object> value, const CacheEntryOptions& options);
  static void Set(const std::string& region, const std::string& key, std::shared_ptr<Platform::Object> value);
  // The default region.
  static void Set(const std::string& key, std::shared_ptr<Platform::Object> value);
  static void Set(const std::string& key, std::shared_ptr<Platform::Object> value, Platform::Duration expiresAfter);

  // The value, or null when the region or the key does not exist or the
  // entry expired.
  static std::shared_ptr<Platform::Object> Get(const std::string& region, const std::string& key);
  static std::shared_ptr<Platform::Object> Get(const std::string& key);

  static void Remove(const std::string& region, const std::string& key);
  static void Remove(const std::string& key);
};

}  // namespace QuarnLib
