// Where the request executor reads, per command, whether commands run in the
// in-process dispatcher instead of over HTTP. The application object answers
// it from its settings once it exists; until one is set, commands use HTTP.
#pragma once

#include <memory>

namespace QuarnLib {

class BridgeSettingsSource {
 public:
  virtual ~BridgeSettingsSource() = default;
  virtual bool InProcessBridge() const = 0;

  static std::shared_ptr<BridgeSettingsSource> Current();
  // Null restores the default (HTTP).
  static void Set(std::shared_ptr<BridgeSettingsSource> source);
};

}  // namespace QuarnLib
