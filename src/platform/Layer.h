// A view's layer: corner, border and shadow settings. Recorded only; the
// optional picture draws them.
#pragma once

#include <memory>

#include "platform/Geometry.h"

namespace Platform {

class Color;
using ColorPtr = std::shared_ptr<const Color>;

struct Layer {
  double CornerRadius = 0;
  ColorPtr BorderColor;
  double BorderWidth = 0;
  double ShadowOpacity = 0;
  double ShadowRadius = 3;
  Platform::Size ShadowOffset{0, -3};
  bool ShouldRasterize = false;
  bool MasksToBounds = false;
  int AnimationRemovals = 0;

  void RemoveAllAnimations() { ++AnimationRemovals; }
};

}  // namespace Platform
