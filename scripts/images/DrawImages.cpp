// Draws the shipped images (resources/images) and the test fixtures
// (tests/fixtures/images) with cairo. Run through scripts/draw-images; the
// output is committed. Bundle images are drawn at scale 2 (name@2x.png)
// unless they are stretched anyway.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

namespace {

// Both folders are set by main before any drawing function runs, and file paths are made by
// appending to them.
std::string imagesDir;
std::string fixturesDir;
constexpr double Pi = 3.14159265358979323846;

// A failed write ends the program with status 1, so no later image is drawn after an error. The
// surface stays owned by the caller.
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
  // The pixel size is points times scale, cut to whole pixels: 22 points at scale 2 make 44
  // pixels. A new surface starts fully transparent.
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(width * scale), static_cast<int>(height * scale));
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  draw(cr);
  // The context holds its own reference to the surface, so the surface outlives it and can still
  // be saved.
  cairo_destroy(cr);
  Save(surface, path);
  cairo_surface_destroy(surface);
}

// The scale of 2 and the "@2x" in the name belong together; changing one means changing the other.
void Bundle(const std::string& name, double width, double height, const std::function<void(cairo_t*)>& draw) {
  Draw(imagesDir + "/" + name + "@2x.png", width, height, 2, draw);
}

// Colours run from 0 to 255 but alpha from 0 to 1, so 0.35 is passed as it is.
void Rgb(cairo_t* cr, int r, int g, int b, double a = 1) { cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, a); }

// Pixels given straight (not premultiplied), row by row.
void Pixels(const std::string& path, int width, int height, const std::function<std::uint32_t(int, int)>& argb) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo requires a flush before its pixel memory is touched directly, and mark_dirty after the
  // writes so that it notices them.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  // A row may be longer than width * 4 bytes, so rows are addressed by the stride.
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t c = argb(x, y);
      unsigned a = c >> 24;
      // Cairo stores colour already multiplied by alpha. Adding 127 rounds the division: for
      // 0x80406080 alpha is 128, and 64, 96 and 128 become 32, 48 and 64.
      auto pre = [a](unsigned v) { return (v * a + 127) / 255; };
      // ARGB32 is defined as a 32-bit word in the machine's own byte order, so the pixel is put
      // together with shifts and written as one word.
      std::uint32_t out = (a << 24) | (pre((c >> 16) & 0xFF) << 16) | (pre((c >> 8) & 0xFF) << 8) | pre(c & 0xFF);
      *reinterpret_cast<std::uint32_t*>(data + y * stride + x * 4) = out;
    }
  }
  cairo_surface_mark_dirty(surface);
  Save(surface, path);
  cairo_surface_destroy(surface);
}

// The hue is a fraction of the full circle and wraps at 1; it must not be negative, or the table
// index would be negative too. Saturation and brightness run from 0 to 1, and so do the results.
void HsvToRgb(double h, double s, double v, double& r, double& g, double& b) {
  double sector = std::fmod(h, 1.0) * 6;
  // The whole part picks one of six sectors and the rest is the position in it. Hue 0.25 gives
  // sector 1.5, so i = 1 and f = 0.5; at full saturation and brightness that is red 0.5, green 1,
  // blue 0.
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
  // The round caps add half the line width, so the strokes reach from 2.75 to 19.25 and stay
  // inside the 22 points.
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
  // These are constants known at compile time, which is why the lambda below can read them without
  // a capture.
  const int width = 360, height = 200;
  Pixels(imagesDir + "/picker-hues.png", width, height, [](int x, int y) {
    double r, g, b;
    // Samples are taken at pixel centres: x = 0 gives hue 0.5 / 360 and x = 359 gives 359.5 / 360,
    // so hue 1, the same red as 0, is not drawn twice. Saturation runs from 0.9975 down to 0.0025.
    HsvToRgb((x + 0.5) / width, 1 - (y + 0.5) / height, 1, r, g, b);
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    // Full alpha leaves the colours unchanged when Pixels multiplies them.
    return 0xFF000000u | (byte(r) << 16) | (byte(g) << 8) | byte(b);
  });
  Bundle("picker-crosshair", 21, 21, [](cairo_t* cr) {
    cairo_arc(cr, 10.5, 10.5, 7, 0, 2 * Pi);
    Rgb(cr, 255, 255, 255);
    cairo_set_line_width(cr, 4);
    // Keeping the path lets the same circle be stroked twice. White covers radius 5 to 9 and black
    // then 6 to 8, leaving a white rim on both sides that shows on dark and light colours.
    cairo_stroke_preserve(cr);
    Rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  });
  Bundle("picker-marker", 11, 41, [](cairo_t* cr) {
    // The widest stroke adds 1 point on each side, so the frame reaches exactly from 0 to 41 in
    // height.
    cairo_rectangle(cr, 2, 1, 7, 39);
    Rgb(cr, 255, 255, 255, 0.35);
    cairo_fill_preserve(cr);
    Rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2);
    // The white line of width 1 drawn afterwards covers the middle of this one, leaving half a
    // point of black on either side.
    cairo_stroke_preserve(cr);
    Rgb(cr, 255, 255, 255);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

// Background patterns of the theme: light 24-point tiles that repeat without seams.
void Background(const std::string& name, int r, int g, int b, const std::function<void(cairo_t*)>& draw) {
  // Capturing by reference is fine because Bundle runs the lambda before it returns. The base
  // colour fills the whole tile first, so draw only adds the pattern.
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
    // Twelve squares of 2 points fill each side; the even number keeps the light and dark squares
    // alternating across tile edges.
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x)
        if ((x + y) % 2 == 0) cairo_rectangle(cr, x * 2, y * 2, 2, 2);
    cairo_fill(cr);
  });
  Background("Dots", 0xFA, 0xFA, 0xFA, [](cairo_t* cr) {
    Rgb(cr, 0xB4, 0xB4, 0xB4);
    // Dots sit at 4, 12 and 20; the next tile's first dot falls at 28, again 8 points on.
    for (double y = 4; y < 24; y += 8)
      for (double x = 4; x < 24; x += 8) {
        // Without a new sub-path, cairo_arc would add a line from the previous dot to this one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 1, 0, 2 * Pi);
      }
    cairo_fill(cr);
  });
  Background("Grid", 0xFC, 0xFC, 0xFF, [](cairo_t* cr) {
    Rgb(cr, 0xC4, 0xCE, 0xE0);
    cairo_set_line_width(cr, 0.5);
    // Lines fall at 0.25 and 12.25, so the next one is the first line of the neighbouring tile at
    // 24.25.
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
    // Each line rises 24 points over 24 points across. Starting at -24 and running past the right
    // edge fills the corners, and since 8 divides 24 a stripe that leaves on the right goes on
    // from the left edge of the next tile.
    for (double p = -24; p <= 48; p += 8) {
      cairo_move_to(cr, p, 24);
      cairo_line_to(cr, p + 24, 0);
    }
    cairo_stroke(cr);
  });
  Background("Checks", 0xF6, 0xF6, 0xF2, [](cairo_t* cr) {
    Rgb(cr, 0xEA, 0xEA, 0xE2);
    // Two opposite quarters are filled; the other two show the base colour, so the checks
    // alternate across the edges as well.
    cairo_rectangle(cr, 0, 0, 12, 12);
    cairo_rectangle(cr, 12, 12, 12, 12);
    cairo_fill(cr);
  });
  Background("Diamonds", 0xF4, 0xF6, 0xF8, [](cairo_t* cr) {
    Rgb(cr, 0xD2, 0xDA, 0xE2);
    cairo_set_line_width(cr, 0.75);
    // The corners touch the middle of each edge, where they meet the corners of the neighbouring
    // tiles' diamonds.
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
    // A half-point line centred on 23.75 covers 23.5 to 24, the last pixel row, so the tiled
    // result has one rule every 24 points.
    cairo_move_to(cr, 0, 23.75);
    cairo_line_to(cr, 24, 23.75);
    cairo_stroke(cr);
  });
  Background("Waves", 0xF3, 0xF8, 0xFA, [](cairo_t* cr) {
    Rgb(cr, 0xCC, 0xDE, 0xE6);
    cairo_set_line_width(cr, 1);
    for (double base = 6; base < 24; base += 12) {
      cairo_move_to(cr, 0, base);
      // One full sine period spans the tile, so height and slope agree at x = 0 and x = 24. The
      // wave at base 6 reaches 8 at x = 6 and 4 at x = 18.
      for (double x = 0; x <= 24; x += 0.5) cairo_line_to(cr, x, base + 2 * std::sin(x / 24 * 2 * Pi));
      cairo_stroke(cr);
    }
  });
}

// A small path language for line glyphs, in points:
//   M x y (move), L x y (line), Z (close), O cx cy r (circle),
//   E cx cy rx ry (ellipse), R x y w h (rectangle), A cx cy r deg1 deg2 (arc),
//   T x y size text (a centred label), F (fill what is drawn so far).
// Everything else is stroked at the end with round caps and joins.
void Glyph(cairo_t* cr, const std::string& path, double lineWidth) {
  Rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Operations and numbers are split at white space, so an operation letter has to stand apart
  // from whatever comes before it.
  std::istringstream in(path);
  std::string op;
  while (in >> op) {
    double a, b, c, d, e;
    if (op == "M") { in >> a >> b; cairo_move_to(cr, a, b); }
    else if (op == "L") { in >> a >> b; cairo_line_to(cr, a, b); }
    else if (op == "Z") { cairo_close_path(cr); }
    else if (op == "O") { in >> a >> b >> c; cairo_new_sub_path(cr); cairo_arc(cr, a, b, c, 0, 2 * Pi); }
    else if (op == "E") {
      in >> a >> b >> c >> d;
      // The ellipse is a unit circle built under a scaled matrix: "E 15 7 10 3" is 20 points wide
      // and 6 high. Restoring the matrix before the stroke keeps the line equally thick all round.
      cairo_save(cr);
      cairo_translate(cr, a, b);
      cairo_scale(cr, c, d);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
      cairo_restore(cr);
    }
    else if (op == "R") { in >> a >> b >> c >> d; cairo_rectangle(cr, a, b, c, d); }
    else if (op == "A") { in >> a >> b >> c >> d >> e; cairo_new_sub_path(cr); cairo_arc(cr, a, b, c, d * Pi / 180, e * Pi / 180); }
    else if (op == "F") { cairo_fill(cr); }
    else if (op == "T") {
      // The label is read as one word, so it cannot contain a space.
      std::string text;
      in >> a >> b >> c >> text;
      // Draws the pending lines now, because the path is cleared once the text is shown.
      cairo_stroke(cr);
      cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(cr, c);
      cairo_text_extents_t extents;
      cairo_text_extents(cr, text.c_str(), &extents);
      // Centres the inked box, not the advance width. With a = 15, a width of 10 and a bearing of
      // 1, the text starts at 9 and its ink covers 10 to 20.
      cairo_move_to(cr, a - extents.width / 2 - extents.x_bearing, b - extents.height / 2 - extents.y_bearing);
      cairo_show_text(cr, text.c_str());
      // cairo_show_text leaves a current point behind the label; clearing it keeps later
      // operations from starting there.
      cairo_new_path(cr);
    }
    else { std::fprintf(stderr, "bad glyph op %s\n", op.c_str()); std::exit(1); }
  }
  // Strokes what has been drawn since the last F or T; with an empty path it draws nothing.
  cairo_stroke(cr);
}

// The toolbar icons of the command table (22 x 22 points, black on
// transparent; the toolbar tints them).
void CommandImages() {
  const std::pair<const char*, const char*> icons[] = {
      {"Back", "M 14 4 L 7 11 L 14 18"},
      {"Refresh", "A 11 11 7 200 480 M 14 1 L 17 5 L 13 7"},
      {"Menu", "M 4 6 L 18 6 M 4 11 L 18 11 M 4 16 L 18 16"},
      {"Add", "M 11 4 L 11 18 M 4 11 L 18 11"},
      {"Edit", "M 5 17 L 6 13 L 15 4 L 18 7 L 9 16 Z M 13 6 L 16 9"},
      {"Delete", "M 4 6 L 18 6 M 9 6 L 9 4 L 13 4 L 13 6 M 6 6 L 7 18 L 15 18 L 16 6"},
      {"Sort", "M 7 4 L 7 18 M 4 15 L 7 18 L 10 15 M 15 18 L 15 4 M 12 7 L 15 4 L 18 7"},
      {"Focus", "M 4 8 L 4 4 L 8 4 M 14 4 L 18 4 L 18 8 M 18 14 L 18 18 L 14 18 M 8 18 L 4 18 L 4 14 O 11 11 2"},
      {"Save", "M 4 4 L 15 4 L 18 7 L 18 18 L 4 18 Z M 7 4 L 7 9 L 14 9 L 14 4 M 7 18 L 7 13 L 15 13 L 15 18"},
      {"Previous", "M 5 14 L 11 8 L 17 14"},
      {"Next", "M 5 8 L 11 14 L 17 8"},
      {"Pages", "R 4 3 10 13 M 8 19 L 18 19 L 18 7"},
      {"Query", "M 4 5 L 17 5 M 4 9 L 17 9 M 4 13 L 10 13 O 15 15 3 M 17 17 L 19 19"},
      {"Filter", "M 3 4 L 19 4 L 13 11 L 13 18 L 9 16 L 9 11 Z"},
      {"Copy", "R 4 7 10 11 M 8 7 L 8 3 L 18 3 L 18 14 L 14 14"},
      {"Share", "M 7 9 L 5 9 L 5 19 L 17 19 L 17 9 L 15 9 M 11 13 L 11 3 M 8 6 L 11 3 L 14 6"},
      {"Run", "M 7 4 L 17 11 L 7 18 Z"},
      {"Start", "O 11 11 8 M 9 7 L 15 11 L 9 15 Z"},
      {"Stop", "R 6 6 10 10"},
      {"Import", "M 11 3 L 11 14 M 7 10 L 11 14 L 15 10 M 4 15 L 4 19 L 18 19 L 18 15"},
      {"Open", "M 3 6 L 9 6 L 11 8 L 19 8 L 19 18 L 3 18 Z"},
      {"Info", "O 11 11 8 M 11 10 L 11 16 M 11 6 L 11 7"},
      {"Search", "O 9 9 5 M 13 13 L 18 18"},
      {"Export", "M 11 14 L 11 3 M 7 7 L 11 3 L 15 7 M 4 15 L 4 19 L 18 19 L 18 15"},
      {"Keyboard", "R 2 6 18 11 M 5 9 L 6 9 M 9 9 L 10 9 M 13 9 L 14 9 M 17 9 L 17 9 M 6 14 L 16 14"},
      {"Script", "M 5 3 L 14 3 L 17 6 L 17 19 L 5 19 Z M 8 9 L 14 9 M 8 12 L 14 12 M 8 15 L 12 15"},
      {"Objects", "R 4 4 6 6 R 12 4 6 6 R 4 12 6 6 R 12 12 6 6"},
      {"Source", "M 8 6 L 3 11 L 8 16 M 14 6 L 19 11 L 14 16"},
      {"Options", "O 11 11 4 M 11 2 L 11 5 M 11 17 L 11 20 M 2 11 L 5 11 M 17 11 L 20 11"},
      {"Upload", "M 11 18 L 11 6 M 6 11 L 11 6 L 16 11 M 4 3 L 18 3"},
      {"Download", "M 11 3 L 11 15 M 6 10 L 11 15 L 16 10 M 4 19 L 18 19"},
      {"Tools", "M 4 18 L 12 10 O 15 7 3"},
      {"Clear", "O 11 11 7 M 6 16 L 16 6"},
      {"Mail", "R 3 5 16 12 M 3 5 L 11 12 L 19 5"},
      {"Chart", "M 4 18 L 18 18 M 6 18 L 6 12 M 10 18 L 10 6 M 14 18 L 14 9"},
      {"ListA", "O 5 6 1 M 9 6 L 18 6 O 5 11 1 M 9 11 L 18 11 O 5 16 1 M 9 16 L 18 16"},
      {"Columns", "R 3 4 16 14 M 8 4 L 8 18 M 13 4 L 13 18"},
      {"ListB", "O 6 6 3 O 16 16 3 M 8 8 L 14 14"},
  };
  // The init capture turns the C string into the std::string that Glyph takes. With a line width
  // of 2, strokes reach 1 point beyond their coordinates.
  for (const auto& [name, path] : icons)
    Bundle(std::string("tool-") + name, 22, 22, [path = std::string(path)](cairo_t* cr) { Glyph(cr, path, 2); });
}

// Themed icons of nodes, database kinds and grid cells (30 x 30 points,
// black on transparent; the views tint them with the icon colour).
void ThemedIcons() {
  // The bottom arc runs from (25, 23) to (5, 23), the lower ends of the two sides, so the outline
  // looks joined although it is made of separate sub-paths.
  const std::string cylinder = "E 15 7 10 3 M 5 7 L 5 23 M 25 7 L 25 23 A 15 23 10 0 180 ";
  // The second member is a std::string, not a pointer, because several entries are joined at run
  // time. A label such as "T 15 16 9 My" is centred at (15, 16) in size 9, on the front of the
  // cylinder.
  const std::pair<const char*, std::string> icons[] = {
      {"default", "R 5 5 20 20 O 15 15 2"},
      {"detail", "O 15 15 11 M 13 9 L 19 15 L 13 21"},
      {"disclosure", "M 11 7 L 19 15 L 11 23"},
      {"bridge", "M 3 9 L 27 9 M 3 13 L 27 13 M 6 13 L 6 25 M 24 13 L 24 25 M 15 13 L 15 25"},
      {"kinds", "E 15 7 10 3 E 15 15 10 3 E 15 23 10 3"},
      {"filter", "M 4 5 L 26 5 L 18 15 L 18 25 L 12 22 L 12 15 Z"},
      {"sort", "M 10 5 L 10 25 M 6 21 L 10 25 L 14 21 M 20 25 L 20 5 M 16 9 L 20 5 L 24 9"},
      {"colors", "O 15 15 11 O 10 11 2 O 17 8 2 O 22 13 2 O 11 19 2"},
      {"table", "R 4 6 22 18 M 4 12 L 26 12 M 4 18 L 26 18 M 13 6 L 13 24"},
      {"folder", "M 3 8 L 12 8 L 14 11 L 27 11 L 27 24 L 3 24 Z"},
      {"query", "M 5 7 L 25 7 M 5 12 L 25 12 M 5 17 L 14 17 O 20 20 4 M 23 23 L 26 26"},
      {"list", "O 7 8 1.5 M 12 8 L 25 8 O 7 15 1.5 M 12 15 L 25 15 O 7 22 1.5 M 12 22 L 25 22"},
      {"mysql", cylinder + "T 15 16 9 My"},
      {"sqlserver", cylinder + "T 15 16 9 MS"},
      {"oracle", cylinder + "T 15 16 9 Or"},
      {"postgresql", cylinder + "T 15 16 9 Pg"},
      {"db2", cylinder + "T 15 16 9 D2"},
      {"access", cylinder + "T 15 16 9 Ac"},
      {"mongodb", cylinder + "T 15 16 9 Mo"},
      {"sqlite", cylinder + "T 15 16 9 Sl"},
      {"firebird", cylinder + "T 15 16 9 Fb"},
  };
  // The path is copied into the lambda, so the drawing does not depend on the table.
  for (const auto& [name, path] : icons)
    Bundle(std::string("icon-") + name, 30, 30, [path](cairo_t* cr) { Glyph(cr, path, 2); });
}

// The row images of the database trees (30 x 30 points like the themed
// icons): one object of a kind, and the lists of objects (the object twice).
void CatalogIcons() {
  const std::string cylinder = "E 15 7 10 3 M 5 7 L 5 23 M 25 7 L 25 23 A 15 23 10 0 180 ";
  // The trailing space matters: without it "Z" and an appended "M 10 15" would be read as the
  // operation "ZM", and Glyph would end the program.
  const std::string shield = "M 15 3 L 25 7 L 24 17 L 15 27 L 6 17 L 5 7 Z ";
  // The shoulders are the upper half of a circle of radius 9, from (6, 26) over (15, 17) to (24,
  // 26).
  const std::string person = "O 15 10 5 M 6 26 A 15 26 9 180 360 ";
  // The shackle is the upper half of a circle around (15, 14), the middle of the body's top edge,
  // and peaks at y = 9.
  const std::string lock = "R 8 14 14 11 A 15 14 5 180 360 ";
  const std::string bolt = "M 17 3 L 9 17 L 15 17 L 12 27 L 22 12 L 16 12 Z ";
  // The outer shape is a full ellipse reaching from 4 to 26 across and 9 to 21 down, with a circle
  // of radius 3 at its centre.
  const std::string eye = "E 15 15 11 6 O 15 15 3 ";
  const std::string page = "M 7 3 L 19 3 L 24 8 L 24 27 L 7 27 Z ";
  // These names share the "icon-" prefix with the ones in ThemedIcons. They must differ from those
  // too, since a second image of the same name would overwrite the first.
  const std::pair<const char*, std::string> icons[] = {
      {"database", cylinder},
      {"databases", "E 10 8 7 2 M 3 8 L 3 22 M 17 8 L 17 22 A 10 22 7 0 180 E 20 10 7 2 M 27 10 L 27 24 A 20 24 7 0 180"},
      {"databaselist", cylinder + "M 9 13 L 21 13 M 9 18 L 21 18"},
      {"schema", "R 4 5 22 20 M 4 11 L 26 11 M 8 16 L 14 16 M 8 20 L 18 20"},
      {"schemas", "R 8 3 18 16 M 8 8 L 26 8 R 4 11 18 16 M 4 16 L 22 16"},
      {"tables", "R 8 3 18 14 M 8 8 L 26 8 M 16 3 L 16 17 R 4 13 18 14 M 4 18 L 22 18 M 12 13 L 12 27"},
      {"column", "R 10 3 10 24 M 10 9 L 20 9 M 10 15 L 20 15 M 10 21 L 20 21"},
      {"view", eye},
      {"views", eye + "M 5 25 L 25 25"},
      {"constraint", lock},
      {"constraints", lock + "M 4 28 L 26 28"},
      {"key", "O 9 15 5 M 14 15 L 26 15 M 22 15 L 22 20 M 26 15 L 26 19"},
      {"index", "M 23 4 L 23 26 M 5 6 L 18 6 M 5 12 L 18 12 M 5 18 L 18 18 M 5 24 L 18 24"},
      {"indexes", "M 25 4 L 25 26 M 21 4 L 21 26 M 5 6 L 16 6 M 5 12 L 16 12 M 5 18 L 16 18 M 5 24 L 16 24"},
      {"trigger", bolt},
      {"triggers", bolt + "M 4 27 L 26 27"},
      {"procedure", "M 11 5 L 7 5 L 7 13 L 4 15 L 7 17 L 7 25 L 11 25 M 19 5 L 23 5 L 23 13 L 26 15 L 23 17 L 23 25 L 19 25"},
      {"function", "T 15 15 15 fx"},
      {"functions", "R 3 5 24 20 T 15 15 11 fx"},
      {"parameter", "M 4 15 L 13 15 M 9 11 L 13 15 L 9 19 O 20 15 5"},
      {"parameters", "M 4 10 L 12 10 M 9 7 L 12 10 L 9 13 M 4 20 L 12 20 M 9 17 L 12 20 L 9 23 O 19 10 4 O 19 20 4"},
      {"package", "M 4 9 L 15 4 L 26 9 L 26 22 L 15 27 L 4 22 Z M 4 9 L 15 14 L 26 9 M 15 14 L 15 27"},
      {"oracleuser", person + "M 22 18 L 27 23 M 27 18 L 22 23"},
      {"sequence", "T 8 15 10 1 T 15 15 10 2 T 22 15 10 3 M 4 24 L 26 24"},
      {"objecttype", "R 4 4 22 22 M 4 11 L 26 11 M 9 16 L 21 16 M 9 21 L 17 21"},
      {"users", "O 11 10 4 M 4 24 A 11 24 7 180 360 O 20 9 4 M 19 16 A 20 22 7 270 360"},
      {"roles", person + "M 20 20 L 25 20 L 25 25 L 20 25 Z"},
      {"security", shield},
      {"permissions", shield + "M 10 15 L 14 19 L 20 11"},
      {"code", "M 10 8 L 4 15 L 10 22 M 20 8 L 26 15 L 20 22 M 17 6 L 13 24"},
      {"codeobjects", "R 3 4 24 22 M 11 10 L 7 15 L 11 20 M 19 10 L 23 15 L 19 20"},
      {"types", "R 4 4 22 22 T 15 15 12 Ty"},
      {"generic", "R 5 5 20 20 O 11 11 1.5 O 19 11 1.5 O 11 19 1.5 O 19 19 1.5"},
      {"rules", "R 3 10 24 10 M 7 10 L 7 14 M 11 10 L 11 16 M 15 10 L 15 14 M 19 10 L 19 16 M 23 10 L 23 14"},
      {"statistics", "M 4 26 L 26 26 M 8 26 L 8 16 M 13 26 L 13 8 M 18 26 L 18 12 M 23 26 L 23 19"},
      {"logs", page + "M 10 11 L 21 11 M 10 16 L 21 16 M 10 21 L 17 21"},
      {"agent", "O 15 15 11 M 15 8 L 15 15 L 20 18"},
      {"objects", "R 4 4 9 9 R 17 4 9 9 R 4 17 9 9 R 17 17 9 9"},
      {"defaults", "R 4 4 22 22 T 15 15 12 Df"},
      {"databaseroles", cylinder + "M 11 17 L 19 17 M 15 13 L 15 21"},
      {"databasepermissions", cylinder + "M 10 15 L 14 19 L 20 12"},
      {"audits", page + "M 10 17 L 14 21 L 21 12"},
      {"serverobjects", "R 5 3 20 10 R 5 17 20 10 O 9 8 1 O 9 22 1"},
      {"linkedservers", "R 3 4 10 22 R 17 4 10 22 M 13 15 L 17 15"},
      {"management", "O 15 15 5 M 15 3 L 15 8 M 15 22 L 15 27 M 3 15 L 8 15 M 22 15 L 27 15"},
      {"alerts", "M 15 4 L 27 25 L 3 25 Z M 15 11 L 15 18 M 15 21 L 15 22"},
      {"domains", "O 15 15 11 E 15 15 5 11 M 4 15 L 26 15"},
      {"schemaobjects", "R 4 5 22 20 M 4 11 L 26 11 R 8 15 5 5 R 17 15 5 5"},
      {"synonym", "R 3 8 10 14 R 17 8 10 14 M 13 13 L 17 13 M 13 17 L 17 17"},
      {"dependencies", "R 11 3 8 7 R 3 20 8 7 R 19 20 8 7 M 15 10 L 7 20 M 15 10 L 23 20"},
      {"dependents", "R 3 3 8 7 R 19 3 8 7 R 11 20 8 7 M 7 10 L 15 20 M 23 10 L 15 20"},
      {"accessquery", "R 3 5 24 20 M 3 11 L 27 11 O 17 18 4 M 20 21 L 24 25"},
      {"linkedtable", "R 3 5 16 14 M 3 10 L 19 10 M 11 5 L 11 19 O 20 22 3 O 25 22 3"},
      {"relation", "R 3 4 9 9 R 18 17 9 9 M 12 8 L 16 8 L 16 21 L 18 21"},
      {"form", "R 4 3 22 24 M 8 8 L 13 8 R 15 6 8 4 M 8 15 L 13 15 R 15 13 8 4 R 16 20 8 4"},
      {"report", page + "M 10 23 L 10 17 M 14 23 L 14 12 M 18 23 L 18 15"},
      {"macro", "O 15 15 10 M 12 10 L 20 15 L 12 20 Z"},
  };
  // Bases such as cylinder or page are drawn first and the added marks after them, all in the same
  // black and line width.
  for (const auto& [name, path] : icons)
    Bundle(std::string("icon-") + name, 30, 30, [path](cairo_t* cr) { Glyph(cr, path, 2); });
}

// The page picker: a rounded background (stretched between 5-point caps at
// top and bottom), the selection indicator (a 60-point frame stretched
// between 1-point side caps) and an overlay that fades the picker's sides.
void PagerImages() {
  Bundle("pager-background", 12, 25, [](cairo_t* cr) {
    Rgb(cr, 0, 0, 0);
    // The radius of 3 stays below the 5-point caps, so the curves are not distorted when the
    // middle is stretched.
    double r = 3;
    cairo_new_sub_path(cr);
    // Four quarter circles go clockwise from the top right. Cairo joins the end of each to the
    // start of the next with a straight line, which forms the right, bottom and left sides;
    // closing the path adds the top.
    cairo_arc(cr, 12 - r, r, r, -Pi / 2, 0);
    cairo_arc(cr, 12 - r, 25 - r, r, 0, Pi / 2);
    cairo_arc(cr, r, 25 - r, r, Pi / 2, Pi);
    cairo_arc(cr, r, r, r, Pi, 3 * Pi / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
  });
  Bundle("pager-indicator", 3, 25, [](cairo_t* cr) {
    Rgb(cr, 0, 0, 0);
    // Two bars of 1 point leave a clear column between x = 1 and x = 2, and stretching that column
    // widens the frame without thickening its sides.
    cairo_rectangle(cr, 0, 0, 1, 25);
    cairo_rectangle(cr, 2, 0, 1, 25);
    cairo_fill(cr);
  });
  Bundle("pager-overlay", 60, 25, [](cairo_t* cr) {
    // The stops are fractions of the 60 points: black at alpha 0.6 fades to nothing at x = 15,
    // stays clear up to 45 and returns to 0.6 at the right edge. At x = 7.5 the alpha is 0.3.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 60, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.6);
    cairo_pattern_add_color_stop_rgba(fade, 0.25, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.75, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0.6);
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    // The context keeps its own reference to the pattern, so this only gives up the one held here.
    cairo_pattern_destroy(fade);
  });
}

// Tiny fixtures with exact pixels for the image tests.
void Fixtures() {
  // Dark, light, transparent, and half-transparent.
  Pixels(fixturesDir + "/pixels.png", 4, 1, [](int x, int) {
    // There must be as many entries as the width of 4 given above, since x is used directly as the
    // index. The last pixel is stored as 32, 48, 64 at alpha 128; cairo divides alpha out again
    // when writing the PNG, which brings back 64, 96 and 128.
    const std::uint32_t row[] = {0xFF202020u, 0xFFE0D0C0u, 0x00000000u, 0x80406080u};
    return row[x];
  });
  // Four 2x2 blocks: red, green on top; blue, white below.
  Pixels(fixturesDir + "/quad.png", 4, 4, [](int x, int y) {
    const std::uint32_t blocks[2][2] = {{0xFFFF0000u, 0xFF00FF00u}, {0xFF0000FFu, 0xFFFFFFFFu}};
    // Integer division maps two pixels to one block in each direction: x = 3, y = 0 reads
    // blocks[0][1], which is green.
    return blocks[y / 2][x / 2];
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Both folders are required. Status 2 marks wrong usage, apart from the 1 that a failed write or
  // a bad glyph gives.
  if (argc != 3) {
    std::fprintf(stderr, "usage: DrawImages IMAGES_DIR FIXTURES_DIR\n");
    return 2;
  }
  // The folders must exist already, because writing a PNG does not create them and Save would stop
  // at the first image.
  imagesDir = argv[1];
  fixturesDir = argv[2];
  // Each function creates and frees its own surfaces and shares nothing but the two folder names,
  // so none depends on an earlier one.
  ToolImages();
  PickerImages();
  BackgroundImages();
  CommandImages();
  ThemedIcons();
  CatalogIcons();
  PagerImages();
  Fixtures();
  // Reached only when every image was written, since Save and Glyph leave the program on an error.
  return 0;
}
