// The current device: idiom, orientation and system version from the
// profile in use. Orientation notifications are posted only while
// generation is on (a nesting count).
#pragma once

#include <string>

#include "platform/UiConstants.h"

namespace Platform {

class Device {
 public:
  static Device& Current();

  UserInterfaceIdiom Idiom() const;
  DeviceOrientation Orientation() const { return orientation_; }
  // "16.0" for major version 16.
  std::string SystemVersion() const;
  bool CheckSystemVersion(int major) const;

  void BeginGeneratingDeviceOrientationNotifications() { ++generating_; }
  void EndGeneratingDeviceOrientationNotifications() {
    if (generating_ > 0) --generating_;
  }
  bool IsGeneratingDeviceOrientationNotifications() const { return generating_ > 0; }

  // Platform internals: the orientation change sets it; Reset clears all.
  void SetOrientation(DeviceOrientation orientation) { orientation_ = orientation; }
  void Reset();

 private:
  DeviceOrientation orientation_ = DeviceOrientation::Portrait;
  int generating_ = 0;
};

}  // namespace Platform
