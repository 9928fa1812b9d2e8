/*
 * Makes images from PNG files, cairo surfaces or painter callbacks, and reads them back as PNG
 * bytes or single pixels. Size and scale are fixed when an image is made, but bundle and painted
 * images produce their pixels only when Surface() is first called. That work sits in a Pixels
 * object, which runs it once, owns the surface and is shared by resizable copies. Surfaces made
 * here or accepted from callers are ARGB32, the layout GetPixel relies on.
 */
#include "platform/graphics/Image.h"

#include <cairo.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <utility>

#include <quarn/BuildSettings.h>

#include "platform/Errors.h"
#include "platform/graphics/ImageContext.h"

namespace Platform {

namespace {

// A loaded surface in ARGB32, or null. Takes the loaded reference.
cairo_surface_t* ToArgb32(cairo_surface_t* loaded) {
  // cairo reports a failed load through an error surface rather than a null pointer, so the status
  // has to be tested, and the error surface is released like any other.
  if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(loaded);
    return nullptr;
  }
  if (cairo_image_surface_get_format(loaded) == CAIRO_FORMAT_ARGB32) return loaded;
  int width = cairo_image_surface_get_width(loaded);
  int height = cairo_image_surface_get_height(loaded);
  // The new surface starts fully transparent, so painting the loaded one over it copies its
  // pixels, alpha included.
  cairo_surface_t* converted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(converted);
  cairo_set_source_surface(cr, loaded, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(loaded);
  return converted;
}

cairo_surface_t* LoadPng(const std::string& path) {
  return ToArgb32(cairo_image_surface_create_from_png(path.c_str()));
}

// The pixel size a PNG file's header gives, or none when the file is
// missing or does not start as a PNG (signature, then the IHDR chunk).
std::optional<std::pair<int, int>> PngSize(const std::string& path) {
  std::error_code ec;
  // The error_code overload returns false on a file system error instead of throwing, so an
  // unreadable path counts as missing.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  // Covers the 8 byte signature, the chunk's 4 byte length and 4 byte type, then width at offset
  // 16 and height at 20.
  unsigned char head[24];
  if (!file.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  static constexpr unsigned char Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::memcmp(head, Signature, sizeof Signature) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
    return std::nullopt;
  // PNG stores integers with the high byte first, whatever the machine's order: the bytes 0, 0, 1,
  // 44 give 256 + 44 = 300.
  auto word = [&](int at) {
    return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
           std::uint32_t{head[at + 3]};
  };
  std::uint32_t width = word(16), height = word(20);
  // PNG allows 2^31 - 1; an image surface holds far less.
  if (width == 0 || height == 0 || width > 32767 || height > 32767) return std::nullopt;
  return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

// A bundle PNG decoded when first read; transparent pixels of the header's
// size when its body cannot be decoded (or decodes to another size).
ImagePtr LazyPng(const std::string& path, double scale, std::string name) {
  // Only the header is read now, which is enough to tell whether the image exists and how large it
  // is.
  auto size = PngSize(path);
  if (!size) return nullptr;
  auto [width, height] = *size;
  // The path is captured by value because the lambda may run long after this call has returned.
  auto pixels = std::make_shared<Image::Pixels>([path, width, height]() {
    cairo_surface_t* surface = LoadPng(path);
    // The image has already announced the header's size, and GetPixel checks its bounds against
    // it, so a surface of another size can't be used.
    if (surface && cairo_image_surface_get_width(surface) == width && cairo_image_surface_get_height(surface) == height)
      return surface;
    if (surface) cairo_surface_destroy(surface);
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  });
  return std::make_shared<const Image>(std::move(pixels), width, height, scale, std::move(name));
}

// cairo calls this repeatedly with successive pieces of the file, so each piece is appended to the
// vector behind `closure`.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// The surface behind one or more images, either given ready-made or produced by `make` on the
// first Get. It owns one reference and releases it on destruction. Copying is disabled because two
// owners would release the same reference twice.
class Image::Pixels {
 public:
  explicit Pixels(std::function<cairo_surface_t*()> make) : make_(std::move(make)) {}
  // Uses up the once flag, so Get returns this surface instead of calling the empty make_.
  explicit Pixels(cairo_surface_t* surface) : surface_(surface) { std::call_once(made_, [] {}); }
  ~Pixels() {
    // Still null when a lazy image was never drawn.
    if (surface_) cairo_surface_destroy(surface_);
  }
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;

  cairo_surface_t* Get() {
    // Threads that arrive together wait here for a single drawing. If make_ throws, the flag stays
    // unset and make_ is kept, so the exception reaches the caller and the next Get tries again.
    std::call_once(made_, [this] {
      surface_ = make_();
      make_ = nullptr;  // what the drawing held is no longer needed
    });
    return surface_;
  }

 private:
  std::once_flag made_;
  std::function<cairo_surface_t*()> make_;
  cairo_surface_t* surface_ = nullptr;
};

Image::Image(std::shared_ptr<Pixels> pixels, int pixelWidth, int pixelHeight, double scale, std::string name)
    : pixels_(std::move(pixels)), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), scale_(scale),
      name_(std::move(name)) {}

Image::~Image() = default;

cairo_surface_t* Image::Surface() const { return pixels_ ? pixels_->Get() : nullptr; }

void Image::CheckName(std::string_view name) {
  // The explicit length of 3 makes the NUL character part of the searched set; without it the view
  // would end before it. Two dots are refused anywhere, so "a..b" fails as well.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
      name.find("..") != std::string_view::npos) {
    throw ArgumentError("not a plain image name: " + std::string(name));
  }
}

std::string Image::BundleFolder() { return std::string(QuarnBuild::ResourceDir) + "/images"; }

ImagePtr Image::FromBundle(std::string_view name) {
  CheckName(name);
  std::string stem = BundleFolder() + "/" + std::string(name);
  // The double-resolution file wins when both exist: at 40 pixels wide it measures 20 points. The
  // result is null when neither file has a usable header.
  if (auto image = LazyPng(stem + "@2x.png", 2.0, std::string(name))) return image;
  return LazyPng(stem + ".png", 1.0, std::string(name));
}

ImagePtr Image::FromFile(const std::string& path, double scale) {
  // The negated test refuses NaN along with zero and negative scales.
  if (!(scale > 0)) throw ArgumentError("an image scale must be positive");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  // Unlike FromBundle, this decodes at once, so a damaged file gives null here rather than
  // transparent pixels later.
  cairo_surface_t* surface = LoadPng(path);
  if (!surface) return nullptr;
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  return std::make_shared<const Image>(std::make_shared<Pixels>(surface), width, height, scale, std::string());
}

const ImagePtr& Image::Empty() {
  // With no Pixels object, Surface() returns null, which callers have to expect from an empty
  // image.
  static const ImagePtr empty = std::make_shared<const Image>(nullptr, 0, 0, 1.0, std::string());
  return empty;
}

ImagePtr Image::FromSurface(cairo_surface_t* surface, double scale, std::string name) {
  if (!surface || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    throw ArgumentError("an image needs an ARGB32 image surface");
  }
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  // Pixels releases one reference when it dies, so one is added for it and the caller keeps its
  // own. The pixels aren't copied: later drawing on the surface shows in the image.
  return std::make_shared<const Image>(std::make_shared<Pixels>(cairo_surface_reference(surface)), width, height, scale,
                                       std::move(name));
}

ImagePtr Image::Drawn(Size size, bool opaque, double scale, std::string name, Painter paint) {
  // Zero stands for the screen's scale and has to be resolved before the pixel counts are computed
  // from it.
  if (scale == 0) scale = ImageContext::ScreenScale();
  int width = ImageContext::PixelCount(size.Width, scale);
  int height = ImageContext::PixelCount(size.Height, scale);
  if (width == 0 || height == 0) return Empty();
  // `paint` runs at the first use of the surface, not here, so whatever it captured must still be
  // valid then. If nobody asks for the pixels, it never runs.
  auto pixels = std::make_shared<Pixels>([size, opaque, scale, paint = std::move(paint)]() {
    ImageContext context(size, opaque, scale);
    paint(context.Context());
    cairo_surface_t* surface = context.TakeSurface();
    // Completes pending drawing before the pixel memory can be read directly.
    cairo_surface_flush(surface);
    return surface;
  });
  return std::make_shared<const Image>(std::move(pixels), width, height, scale, std::move(name));
}

int Image::PixelWidth() const { return pixelWidth_; }

int Image::PixelHeight() const { return pixelHeight_; }

Size Image::GetSize() const { return Size{PixelWidth() / scale_, PixelHeight() / scale_}; }

ImagePtr Image::CreateResizable(EdgeInsets capInsets, ResizingMode mode) const {
  // The copy shares pixels_, so a lazy image is still drawn only once for both. It's made
  // non-const so the two fields can be set before it is returned as const.
  auto copy = std::make_shared<Image>(pixels_, pixelWidth_, pixelHeight_, scale_, name_);
  copy->capInsets_ = capInsets;
  copy->resizingMode_ = mode;
  return copy;
}

std::vector<unsigned char> Image::ToPng() const {
  std::vector<unsigned char> out;
  cairo_surface_t* surface = Surface();
  // An empty image gives an empty vector, not an error.
  if (!surface) return out;
  if (cairo_surface_write_to_png_stream(surface, AppendBytes, &out) != CAIRO_STATUS_SUCCESS) {
    throw InvalidOperation("the image could not be written as PNG");
  }
  return out;
}

Pixel Image::GetPixel(int x, int y) const {
  // An empty image has size 0 by 0, so every coordinate is refused and the surface below isn't
  // null.
  if (x < 0 || y < 0 || x >= PixelWidth() || y >= PixelHeight()) {
    throw ArgumentError("pixel outside the image");
  }
  cairo_surface_t* surface = Surface();
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // Rows are stride bytes apart, which may exceed 4 times the width. Each pixel is one 32-bit word
  // in the machine's byte order with alpha in the top byte, so shifts find the channels.
  auto argb = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  unsigned a = argb >> 24;
  // Besides skipping needless work, this avoids dividing by zero below.
  if (a == 0) return Pixel{};
  // cairo stores channels multiplied by alpha; this undoes it, with a / 2 added to round to
  // nearest. For alpha 128 and a stored 64: (64 * 255 + 64) / 128 = 128.
  auto straight = [a](unsigned c) { return static_cast<std::uint8_t>((c * 255 + a / 2) / a); };
  return Pixel{straight((argb >> 16) & 0xFF), straight((argb >> 8) & 0xFF), straight(argb & 0xFF),
               static_cast<std::uint8_t>(a)};
}

}  // namespace Platform
