/*
 * Answers idiom and version questions from the shared application's current profile on each call,
 * while orientation and the generation count live in one Device instance.
 */
#include "platform/Device.h"

#include "platform/Application.h"

namespace Platform {

Device& Device::Current() {
  static Device device;
  return device;
}

UserInterfaceIdiom Device::Idiom() const { return Application::Shared().Profile().Idiom; }

std::string Device::SystemVersion() const {
  return std::to_string(Application::Shared().Profile().SystemVersionMajor) + ".0";
}

bool Device::CheckSystemVersion(int major) const {
  return Application::Shared().Profile().SystemVersionMajor >= major;
}

void Device::Reset() {
  orientation_ = DeviceOrientation::Portrait;
  // Forgets unmatched Begin calls; a late End stays at zero.
  generating_ = 0;
}

}  // namespace Platform
