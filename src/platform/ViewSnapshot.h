// A picture of a view tree, drawn with cairo: each view's background, its
// DrawRect, label, button and input texts (pango, DejaVu Sans), images, then
// its subviews with their alpha and clipping. Hidden views are not drawn.
// The chart image and the driver's `shot` use it.
#pragma once

#include <memory>

namespace Platform {

class Image;
using ImagePtr = std::shared_ptr<const Image>;
class View;

class ViewSnapshot {
 public:
  // The view's bounds at `scale` pixels per point (0: the screen's).
  static ImagePtr Take(View& view, double scale);
};

}  // namespace Platform
