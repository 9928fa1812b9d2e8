// A bitmap to draw into and take an image from (the platform's image
// context). Sizes are in points; the bitmap has size x scale pixels.
//
//   ImageContext context(image->GetSize(), false, image->Scale());
//   context.Context().DrawImage(*image, rect);
//   ImagePtr result = context.GetImage();
//   context.End();
#pragma once

#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Image.h"

namespace Platform {

class ImageContext {
 public:
  // A non-opaque context starts transparent, an opaque one black. Scale 0
  // means the screen's scale. Throws ArgumentError for a negative or NaN
  // size or scale.
  ImageContext(Size size, bool opaque, double scale);
  ~ImageContext();
  ImageContext(const ImageContext&) = delete;
  ImageContext& operator=(const ImageContext&) = delete;

  // The drawing context; throws InvalidOperation after End.
  GraphicsContext& Context();
  // A new image of what has been drawn so far, named `name`; the empty image
  // for a context without pixels; null after End.
  ImagePtr GetImage(std::string name = {}) const;
  // Releases the bitmap. Safe to call more than once.
  void End();
  // Ends the context and hands over its bitmap (one reference), without the
  // copy GetImage makes; null after End.
  cairo_surface_t* TakeSurface();

  double Scale() const { return scale_; }

  // The screen's scale, used for scale 0. The device profile sets it; 2
  // until then.
  static double ScreenScale();
  static void SetScreenScale(double scale);
  // The pixels `points` take at `scale` (rounded up); ArgumentError for a
  // negative or NaN size or a scale that is not positive.
  static int PixelCount(double points, double scale);

 private:
  double scale_;
  cairo_surface_t* surface_ = nullptr;
  std::unique_ptr<GraphicsContext> context_;
};

}  // namespace Platform
