// The main screen: the profile's size in the current interface orientation
// (the landscapes swap the portrait shape) and its scale.
#pragma once

#include "platform/Geometry.h"
#include "platform/UiConstants.h"

namespace Platform {

class Screen {
 public:
  static Screen& Main();

  Rect Bounds() const;
  double Scale() const;
  // The bounds for an interface orientation.
  static Rect BoundsFor(DeviceOrientation orientation);
  static bool IsLandscape(DeviceOrientation orientation) {
    return orientation == DeviceOrientation::LandscapeLeft || orientation == DeviceOrientation::LandscapeRight;
  }
};

}  // namespace Platform
