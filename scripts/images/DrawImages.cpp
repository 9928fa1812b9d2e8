// Draws the shipped images (resources/images) and the test fixtures
// (tests/fixtures/images) with cairo. Run through scripts/draw-images; the
// output is committed. Bundle images are drawn at scale 2 (name@2x.png)
// unless they are stretched anyway.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <string>

namespace {

std::string imagesDir;
std::string fixturesDir;
constexpr double Pi = 3.14159265358979323846;

void Save(cairo_surface_t* surface, const std::string& path) {
  if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
  std::printf("%s\n", path.c_str());
}

// Draws an image of `width` x `height` points at `scale` with `draw` in points.
void Draw(const std::string& path, double width, double height, double scale,
          const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(width * scale), static_cast<int>(height * scale));
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  draw(cr);
  cairo_destroy(cr);
  Save(surface, path);
  cairo_surface_destroy(surface);
}

void Bundle(const std::string& name, double width, double height, const std::function<void(cairo_t*)>& draw) {
  Draw(imagesDir + "/" + name + "@2x.png", width, height, 2, draw);
}

void Rgb(cairo_t* cr, int r, int g, int b, double a = 1) { cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, a); }

// Pixels given straight (not premultiplied), row by row.
void Pixels(const std::string& path, int width, int height, const std::function<std::uint32_t(int, int)>& argb) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t c = argb(x, y);
      unsigned a = c >> 24;
      auto pre = [a](unsigned v) { return (v * a + 127) / 255; };
      std::uint32_t out = (a << 24) | (pre((c >> 16) & 0xFF) << 16) | (pre((c >> 8) & 0xFF) << 8) | pre(c & 0xFF);
      *reinterpret_cast<std::uint32_t*>(data + y * stride + x * 4) = out;
    }
  }
  cairo_surface_mark_dirty(surface);
  Save(surface, path);
  cairo_surface_destroy(surface);
}

void HsvToRgb(double h, double s, double v, double& r, double& g, double& b) {
  double sector = std::fmod(h, 1.0) * 6;
  int i = static_cast<int>(std::floor(sector)) % 6;
  double f = sector - std::floor(sector);
  double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  double table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  r = table[i][0];
  g = table[i][1];
  b = table[i][2];
}

// Glyphs of the tool set: black on transparent, tinted when used.
void ToolImages() {
  Bundle("tool-add", 22, 22, [](cairo_t* cr) {
    Rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 11, 4);
    cairo_line_to(cr, 11, 18);
    cairo_move_to(cr, 4, 11);
    cairo_line_to(cr, 18, 11);
    cairo_stroke(cr);
  });
  Bundle("tool-close", 22, 22, [](cairo_t* cr) {
    Rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 6, 6);
    cairo_line_to(cr, 16, 16);
    cairo_move_to(cr, 16, 6);
    cairo_line_to(cr, 6, 16);
    cairo_stroke(cr);
  });
}

// The colour picker: the hue/saturation spectrum (hue 0 at the left edge to
// 1 at the right, saturation full at the top to none at the bottom, full
// brightness), the crosshair and the brightness bar's marker.
void PickerImages() {
  const int width = 360, height = 200;
  Pixels(imagesDir + "/picker-spectrum.png", width, height, [](int x, int y) {
    double r, g, b;
    HsvToRgb((x + 0.5) / width, 1 - (y + 0.5) / height, 1, r, g, b);
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return 0xFF000000u | (byte(r) << 16) | (byte(g) << 8) | byte(b);
  });
  Bundle("picker-crosshair", 21, 21, [](cairo_t* cr) {
    cairo_arc(cr, 10.5, 10.5, 7, 0, 2 * Pi);
    Rgb(cr, 255, 255, 255);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    Rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  });
  Bundle("picker-marker", 11, 41, [](cairo_t* cr) {
    cairo_rectangle(cr, 2, 1, 7, 39);
    Rgb(cr, 255, 255, 255, 0.35);
    cairo_fill_preserve(cr);
    Rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    Rgb(cr, 255, 255, 255);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

// Background patterns of the theme: light 24-point tiles that repeat without seams.
void Background(const std::string& name, int r, int g, int b, const std::function<void(cairo_t*)>& draw) {
  Bundle("background-" + name, 24, 24, [&](cairo_t* cr) {
    Rgb(cr, r, g, b);
    cairo_paint(cr);
    draw(cr);
  });
}

void BackgroundImages() {
  Background("Linen", 0xF5, 0xF0, 0xE6, [](cairo_t* cr) {
    Rgb(cr, 0xC8, 0xBE, 0xAA, 0.35);
    cairo_set_line_width(cr, 0.5);
    for (double p = 0.25; p < 24; p += 3) {
      cairo_move_to(cr, p, 0);
      cairo_line_to(cr, p, 24);
      cairo_move_to(cr, 0, p + 1.5);
      cairo_line_to(cr, 24, p + 1.5);
    }
    cairo_stroke(cr);
  });
  Background("Canvas", 0xEE, 0xEA, 0xE0, [](cairo_t* cr) {
    Rgb(cr, 0xFF, 0xFF, 0xFF, 0.5);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x)
        if ((x + y) % 2 == 0) cairo_rectangle(cr, x * 2, y * 2, 2, 2);
    cairo_fill(cr);
  });
  Background("Dots", 0xFA, 0xFA, 0xFA, [](cairo_t* cr) {
    Rgb(cr, 0xB4, 0xB4, 0xB4);
    for (double y = 4; y < 24; y += 8)
      for (double x = 4; x < 24; x += 8) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 1, 0, 2 * Pi);
      }
    cairo_fill(cr);
  });
  Background("Grid", 0xFC, 0xFC, 0xFF, [](cairo_t* cr) {
    Rgb(cr, 0xC4, 0xCE, 0xE0);
    cairo_set_line_width(cr, 0.5);
    for (double p = 0.25; p < 24; p += 12) {
      cairo_move_to(cr, p, 0);
      cairo_line_to(cr, p, 24);
      cairo_move_to(cr, 0, p);
      cairo_line_to(cr, 24, p);
    }
    cairo_stroke(cr);
  });
  Background("Stripes", 0xF7, 0xF7, 0xF7, [](cairo_t* cr) {
    Rgb(cr, 0xE6, 0xE6, 0xE6);
    cairo_set_line_width(cr, 3);
    for (double p = -24; p <= 48; p += 8) {
      cairo_move_to(cr, p, 24);
      cairo_line_to(cr, p + 24, 0);
    }
    cairo_stroke(cr);
  });
  Background("Checks", 0xF6, 0xF6, 0xF2, [](cairo_t* cr) {
    Rgb(cr, 0xEA, 0xEA, 0xE2);
    cairo_rectangle(cr, 0, 0, 12, 12);
    cairo_rectangle(cr, 12, 12, 12, 12);
    cairo_fill(cr);
  });
  Background("Diamonds", 0xF4, 0xF6, 0xF8, [](cairo_t* cr) {
    Rgb(cr, 0xD2, 0xDA, 0xE2);
    cairo_set_line_width(cr, 0.75);
    cairo_move_to(cr, 0, 12);
    cairo_line_to(cr, 12, 0);
    cairo_line_to(cr, 24, 12);
    cairo_line_to(cr, 12, 24);
    cairo_close_path(cr);
    cairo_stroke(cr);
  });
  Background("Paper", 0xFD, 0xFC, 0xF7, [](cairo_t* cr) {
    Rgb(cr, 0xDC, 0xE4, 0xEE);
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, 0, 23.75);
    cairo_line_to(cr, 24, 23.75);
    cairo_stroke(cr);
  });
  Background("Waves", 0xF3, 0xF8, 0xFA, [](cairo_t* cr) {
    Rgb(cr, 0xCC, 0xDE, 0xE6);
    cairo_set_line_width(cr, 1);
    for (double base = 6; base < 24; base += 12) {
      cairo_move_to(cr, 0, base);
      for (double x = 0; x <= 24; x += 0.5) cairo_line_to(cr, x, base + 2 * std::sin(x / 24 * 2 * Pi));
      cairo_stroke(cr);
    }
  });
}

// Tiny fixtures with exact pixels for the image tests.
void Fixtures() {
  // Dark, light, transparent, and half-transparent.
  Pixels(fixturesDir + "/pixels.png", 4, 1, [](int x, int) {
    const std::uint32_t row[] = {0xFF202020u, 0xFFE0D0C0u, 0x00000000u, 0x80406080u};
    return row[x];
  });
  // Four 2x2 blocks: red, green on top; blue, white below.
  Pixels(fixturesDir + "/quad.png", 4, 4, [](int x, int y) {
    const std::uint32_t blocks[2][2] = {{0xFFFF0000u, 0xFF00FF00u}, {0xFF0000FFu, 0xFFFFFFFFu}};
    return blocks[y / 2][x / 2];
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: DrawImages IMAGES_DIR FIXTURES_DIR\n");
    return 2;
  }
  imagesDir = argv[1];
  fixturesDir = argv[2];
  ToolImages();
  PickerImages();
  BackgroundImages();
  Fixtures();
  return 0;
}
