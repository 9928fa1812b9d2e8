#include "platform/graphics/Image.h"

#include <cairo.h>

#include <filesystem>
#include <quarn/BuildSettings.h>

#include "platform/Errors.h"

namespace Platform {

namespace {

// A loaded surface in ARGB32, or null. Takes the loaded reference.
cairo_surface_t* ToArgb32(cairo_surface_t* loaded) {
  if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(loaded);
    return nullptr;
  }
  if (cairo_image_surface_get_format(loaded) == CAIRO_FORMAT_ARGB32) return loaded;
  int width = cairo_image_surface_get_width(loaded);
  int height = cairo_image_surface_get_height(loaded);
  cairo_surface_t* converted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(converted);
  cairo_set_source_surface(cr, loaded, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(loaded);
  return converted;
}

cairo_surface_t* LoadPng(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  return ToArgb32(cairo_image_surface_create_from_png(path.c_str()));
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Image::Image(cairo_surface_t* surface, double scale, std::string name)
    : surface_(surface), scale_(scale), name_(std::move(name)) {}

Image::~Image() {
  if (surface_) cairo_surface_destroy(surface_);
}

void Image::CheckName(std::string_view name) {
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
      name.find("..") != std::string_view::npos) {
    throw ArgumentError("not a plain image name: " + std::string(name));
  }
}

std::string Image::BundleFolder() { return std::string(QuarnBuild::ResourceDir) + "/images"; }

ImagePtr Image::FromBundle(std::string_view name) {
  CheckName(name);
  std::string stem = BundleFolder() + "/" + std::string(name);
  if (cairo_surface_t* surface = LoadPng(stem + "@2x.png")) {
    return std::make_shared<const Image>(surface, 2.0, std::string(name));
  }
  if (cairo_surface_t* surface = LoadPng(stem + ".png")) {
    return std::make_shared<const Image>(surface, 1.0, std::string(name));
  }
  return nullptr;
}

ImagePtr Image::FromFile(const std::string& path, double scale) {
  if (!(scale > 0)) throw ArgumentError("an image scale must be positive");
  cairo_surface_t* surface = LoadPng(path);
  if (!surface) return nullptr;
  return std::make_shared<const Image>(surface, scale, std::string());
}

const ImagePtr& Image::Empty() {
  static const ImagePtr empty = std::make_shared<const Image>(nullptr, 1.0, std::string());
  return empty;
}

ImagePtr Image::FromSurface(cairo_surface_t* surface, double scale, std::string name) {
  if (!surface || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    throw ArgumentError("an image needs an ARGB32 image surface");
  }
  return std::make_shared<const Image>(cairo_surface_reference(surface), scale, std::move(name));
}

int Image::PixelWidth() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }

int Image::PixelHeight() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }

Size Image::GetSize() const { return Size{PixelWidth() / scale_, PixelHeight() / scale_}; }

ImagePtr Image::CreateResizable(EdgeInsets capInsets, ResizingMode mode) const {
  auto copy = std::make_shared<Image>(surface_ ? cairo_surface_reference(surface_) : nullptr, scale_, name_);
  copy->capInsets_ = capInsets;
  copy->resizingMode_ = mode;
  return copy;
}

std::vector<unsigned char> Image::ToPng() const {
  std::vector<unsigned char> out;
  if (!surface_) return out;
  if (cairo_surface_write_to_png_stream(surface_, AppendBytes, &out) != CAIRO_STATUS_SUCCESS) {
    throw InvalidOperation("the image could not be written as PNG");
  }
  return out;
}

Pixel Image::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= PixelWidth() || y >= PixelHeight()) {
    throw ArgumentError("pixel outside the image");
  }
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  auto argb = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  unsigned a = argb >> 24;
  if (a == 0) return Pixel{};
  auto straight = [a](unsigned c) { return static_cast<std::uint8_t>((c * 255 + a / 2) / a); };
  return Pixel{straight((argb >> 16) & 0xFF), straight((argb >> 8) & 0xFF), straight(argb & 0xFF),
               static_cast<std::uint8_t>(a)};
}

}  // namespace Platform
