/*
 * Keeps the current settings source in one slot that Current reads and Set replaces, with an
 * HTTP-only source as the default.
 */
#include "model/protocol/BridgeSettingsSource.h"

#include "model/protocol/ServiceSlot.h"

namespace QuarnLib {

namespace {

class HttpOnly final : public BridgeSettingsSource {
 public:
  bool InProcessBridge() const override { return false; }
};

ServiceSlot<BridgeSettingsSource>& Slot() {
  // A local static exists from its first use, so start-up order does not matter.
  static ServiceSlot<BridgeSettingsSource> slot([] { return std::make_shared<HttpOnly>(); });
  return slot;
}

}  // namespace

std::shared_ptr<BridgeSettingsSource> BridgeSettingsSource::Current() { return Slot().Get(); }

void BridgeSettingsSource::Set(std::shared_ptr<BridgeSettingsSource> source) { Slot().Set(std::move(source)); }

}  // namespace QuarnLib
