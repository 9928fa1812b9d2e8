// Images of the platform: immutable bitmaps shared through ImagePtr.
//
// An image has a size in points and a scale (pixels per point) and holds a
// cairo ARGB32 image surface (premultiplied alpha); the empty image has no
// surface and size (0, 0). Images come from PNG files, from the bundle's
// image folder by name, from an ImageContext, or from a drawing made when
// the pixels are first needed. Nothing draws into an image's surface once
// the image exists.
//
// A bundle image and a drawn image know their size at once but make their
// pixels (decode the PNG, run the drawing) only when something reads them:
// a screen that is never drawn never loads the drawing libraries. A bundle
// PNG whose header is sound but whose body cannot be decoded gives
// transparent pixels of its size.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace Platform {

class Image;
class GraphicsContext;
using ImagePtr = std::shared_ptr<const Image>;

// How the middle of a resizable image fills a larger area (recorded only).
enum class ResizingMode { Tile = 0, Stretch = 1 };

// One pixel with straight (not premultiplied) 8-bit channels.
struct Pixel {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  std::uint8_t Alpha = 0;

  friend bool operator==(const Pixel&, const Pixel&) = default;
};

class Image {
 public:
  // The image of that name in the bundle's image folder: name@2x.png
  // (scale 2) when present, else name.png (scale 1); null when neither
  // exists or the file is no readable PNG. Names are internal constants:
  // one with a path separator, "..", or a NUL is refused with ArgumentError.
  static ImagePtr FromBundle(std::string_view name);
  // A PNG file at that path; null when missing or unreadable.
  static ImagePtr FromFile(const std::string& path, double scale = 1);
  // The shared empty image: no pixels, size (0, 0).
  static const ImagePtr& Empty();
  // The bundle's image folder (the shipped resources/images).
  static std::string BundleFolder();
  // Throws ArgumentError when `name` is no plain bundle image name.
  static void CheckName(std::string_view name);

  // Takes one reference of an ARGB32 image surface; for image contexts.
  static ImagePtr FromSurface(cairo_surface_t* surface, double scale, std::string name);
  // An image of `size` points drawn by `paint` into an image context of that
  // size, opacity and scale (0: the screen's scale, read now), when its
  // pixels are first read. `paint` must only draw: it may run on any thread
  // that reads the pixels. The empty image when the size has no pixels.
  using Painter = std::function<void(GraphicsContext&)>;
  static ImagePtr Drawn(Size size, bool opaque, double scale, std::string name, Painter paint);

  Platform::Size GetSize() const;
  double Scale() const { return scale_; }
  int PixelWidth() const;
  int PixelHeight() const;
  bool IsEmpty() const { return pixels_ == nullptr; }
  // The bundle name the image was loaded by (kept by derived images), or "".
  const std::string& Name() const { return name_; }

  // Resizable images: caps and mode are recorded for the views that stretch
  // them; the pixels are shared with this image.
  ImagePtr CreateResizable(EdgeInsets capInsets, ResizingMode mode) const;
  const EdgeInsets& CapInsets() const { return capInsets_; }
  ResizingMode GetResizingMode() const { return resizingMode_; }

  // The image as PNG bytes; empty for the empty image.
  std::vector<unsigned char> ToPng() const;
  // The pixel at (x, y) in pixel coordinates, un-premultiplied. Throws
  // ArgumentError outside the image.
  Pixel GetPixel(int x, int y) const;

  // The pixels, for drawing contexts that read them (made on the first
  // call); null for the empty image.
  cairo_surface_t* Surface() const;

  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image();

  // The pixels of an image, made once by `make` (an ARGB32 surface of the
  // image's pixel size, one reference) and shared by the resizable copies.
  class Pixels;
  // Use the factories; public only for std::make_shared.
  Image(std::shared_ptr<Pixels> pixels, int pixelWidth, int pixelHeight, double scale, std::string name);

 private:
  std::shared_ptr<Pixels> pixels_;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  double scale_ = 1;
  std::string name_;
  EdgeInsets capInsets_;
  ResizingMode resizingMode_ = ResizingMode::Tile;
};

}  // namespace Platform
