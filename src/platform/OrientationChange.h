// Turning the device (the driver's `rotate`), in this order:
//   1. the device orientation becomes o; faces up and down change nothing
//      else (on to step 9);
//   2. when the top controller supports o and should autorotate: the screen
//      bounds take o's shape, the windows follow, the interface orientation
//      becomes o;
//   3. ViewWillTransitionToSize on each window's root and presented
//      controllers (containers forward it);
//   4. a layout pass;
//   5. the coordinator's alongside blocks;
//   6. WillAnimateRotation(o, 0) on the same controllers;
//   7. the coordinator's completion blocks (and the keyboard shows again
//      with its new frame);
//   9. DeviceOrientationDidChange, while generation is on and the device
//      orientation changed.
#pragma once

#include "platform/UiConstants.h"

namespace Platform {

class OrientationChange {
 public:
  static void Perform(DeviceOrientation orientation);
  // The supported-orientations bit of an orientation (0 for faces).
  static int MaskBit(DeviceOrientation orientation);
};

}  // namespace Platform
