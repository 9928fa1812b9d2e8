/*
 * Allocates a cairo bitmap and wraps it in a GraphicsContext whose units are points. GetImage
 * copies the bitmap and can be called repeatedly while drawing goes on; TakeSurface gives the
 * bitmap itself away and ends the context. A null surface_ marks the ended state, which End,
 * GetImage and the destructor rely on.
 */
#include "platform/graphics/ImageContext.h"

#include <cairo.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/Errors.h"

namespace Platform {

namespace {

std::atomic<double> screenScale{2.0};

}  // namespace

int ImageContext::PixelCount(double points, double scale) {
  // The comparisons are negated so that NaN fails them too.
  if (!(points >= 0) || !(scale > 0)) throw ArgumentError("an image context needs a non-negative size");
  // Rounds a part pixel up (10.3 points at scale 2 give 21), while the small subtraction keeps
  // rounding noise just above a whole number from adding a pixel.
  double pixels = std::ceil(points * scale - 1e-9);
  // An infinite size passes the first check and is stopped here, before the cast to int.
  if (pixels > std::numeric_limits<int>::max() / 8) throw ArgumentError("image context too large");
  return static_cast<int>(pixels);
}

double ImageContext::ScreenScale() { return screenScale.load(); }

void ImageContext::SetScreenScale(double scale) {
  if (!(scale > 0)) throw ArgumentError("a screen scale must be positive");
  screenScale.store(scale);
}

ImageContext::ImageContext(Size size, bool opaque, double scale) : scale_(scale == 0 ? ScreenScale() : scale) {
  int width = PixelCount(size.Width, scale_);
  int height = PixelCount(size.Height, scale_);
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    // The destructor does not run when a constructor throws, so the surface is released here.
    cairo_surface_destroy(surface_);
    throw InvalidOperation("the image context could not be created");
  }
  cairo_t* cr = cairo_create(surface_);
  if (opaque) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
  }
  // Applied after the fill, so that the black covers whole pixels and later drawing is in points.
  cairo_scale(cr, scale_, scale_);
  context_ = std::make_unique<GraphicsContext>(cr);
  cairo_destroy(cr);
}

ImageContext::~ImageContext() { End(); }

GraphicsContext& ImageContext::Context() {
  if (!context_) throw InvalidOperation("the image context has ended");
  return *context_;
}

ImagePtr ImageContext::GetImage(std::string name) const {
  if (!surface_) return nullptr;
  int width = cairo_image_surface_get_width(surface_);
  int height = cairo_image_surface_get_height(surface_);
  if (width == 0 || height == 0) return Image::Empty();
  cairo_surface_flush(surface_);
  // A copy, so that later drawing never changes an image already taken.
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(copy);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  ImagePtr image = Image::FromSurface(copy, scale_, std::move(name));
  // FromSurface took its own reference.
  cairo_surface_destroy(copy);
  return image;
}

cairo_surface_t* ImageContext::TakeSurface() {
  // The drawing context goes first, before its target leaves this object.
  context_.reset();
  return std::exchange(surface_, nullptr);
}

void ImageContext::End() {
  context_.reset();
  if (surface_) {
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
  }
}

}  // namespace Platform
