/*
 * Draws rectangles, images, rounded paths and gradients by setting a cairo source and then
 * filling, stroking or painting. Colours become sources in SetSource, and images and pattern
 * colours both go through ImagePattern. Drawing calls change the source, operator or line width
 * only between a cairo save and restore, so these don't leak into the next call. Clips made by
 * ClipToRect and Clip do persist, until the caller's RestoreState undoes the matching SaveState.
 */
#include "platform/graphics/GraphicsContext.h"

#include <cairo.h>

#include <numbers>

#include "platform/Errors.h"
#include "platform/graphics/Gradient.h"
#include "platform/graphics/Image.h"

namespace Platform {

namespace {

cairo_operator_t ToOperator(BlendMode blend) {
  switch (blend) {
    case BlendMode::Normal: return CAIRO_OPERATOR_OVER;
    case BlendMode::Lighten: return CAIRO_OPERATOR_LIGHTEN;
    case BlendMode::SourceAtop: return CAIRO_OPERATOR_ATOP;
    case BlendMode::DestinationIn: return CAIRO_OPERATOR_DEST_IN;
  }
  throw ArgumentError("unknown blend mode");
}

// A pattern that maps points to the image's pixels, tiled or padded.
cairo_pattern_t* ImagePattern(const Image& image, cairo_matrix_t matrix, cairo_extend_t extend) {
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image.Surface());
  cairo_pattern_set_matrix(pattern, &matrix);
  cairo_pattern_set_extend(pattern, extend);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
  return pattern;
}

// Runs `draw` on a path of its own and puts the caller's current path back.
template <class Draw>
void WithOwnPath(cairo_t* cr, Draw draw) {
  // cairo_save doesn't cover the current path, hence this explicit copy. The copy is in user
  // coordinates, so `draw` must leave the transformation as it found it or the path would come
  // back displaced.
  cairo_path_t* saved = cairo_copy_path(cr);
  cairo_new_path(cr);
  draw();
  cairo_new_path(cr);
  cairo_append_path(cr, saved);
  cairo_path_destroy(saved);
}

}  // namespace

// The added reference is given back in the destructor, so the caller still has to release its own.
GraphicsContext::GraphicsContext(cairo_t* cr) : cr_(cairo_reference(cr)) {}

GraphicsContext::~GraphicsContext() { cairo_destroy(cr_); }

void GraphicsContext::SaveState() { cairo_save(cr_); }

void GraphicsContext::RestoreState() { cairo_restore(cr_); }

void GraphicsContext::ClipToRect(const Rect& rect) {
  WithOwnPath(cr_, [&] {
    cairo_rectangle(cr_, rect.X(), rect.Y(), rect.Width(), rect.Height());
    // cairo intersects the new clip with the current one, so repeated calls can only narrow the
    // area.
    cairo_clip(cr_);
  });
}

void GraphicsContext::SetSource(const Color& color) {
  if (const auto& image = color.PatternImage()) {
    cairo_matrix_t matrix;
    // A pattern matrix maps user space to pattern space, so it multiplies by the image scale: at
    // scale 2, point 10 reads pixel 20 and a 40 pixel tile covers 20 points.
    cairo_matrix_init_scale(&matrix, image->Scale(), image->Scale());
    cairo_pattern_t* pattern = ImagePattern(*image, matrix, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr_, pattern);
    // The context holds its own reference to the source by now, so this drops only the creating
    // one.
    cairo_pattern_destroy(pattern);
    return;
  }
  // The optional has a value here because patterns returned above.
  Rgba c = *color.GetRGBA();
  cairo_set_source_rgba(cr_, c.Red, c.Green, c.Blue, c.Alpha);
}

void GraphicsContext::FillRect(const Rect& rect, const Color& color, BlendMode blend) {
  WithOwnPath(cr_, [&] {
    cairo_save(cr_);
    cairo_set_operator(cr_, ToOperator(blend));
    SetSource(color);
    cairo_rectangle(cr_, rect.X(), rect.Y(), rect.Width(), rect.Height());
    cairo_fill(cr_);
    cairo_restore(cr_);
  });
}

void GraphicsContext::DrawImage(const Image& image, const Rect& rect, BlendMode blend, double alpha) {
  // An empty image has no surface, and an empty rectangle would make the divisions below divide by
  // zero.
  if (image.IsEmpty() || rect.IsEmpty()) return;
  // Points of `rect` to pixels of the image.
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, image.PixelWidth() / rect.Width(), image.PixelHeight() / rect.Height());
  // The translation applies to points before the scale. A 100 pixel wide image in a rectangle at X
  // 10, width 50, has scale 2: x = 10 reads pixel 0 and x = 60 reads pixel 100.
  cairo_matrix_translate(&matrix, -rect.X(), -rect.Y());
  cairo_pattern_t* pattern = ImagePattern(image, matrix, CAIRO_EXTEND_PAD);
  WithOwnPath(cr_, [&] {
    cairo_save(cr_);
    cairo_rectangle(cr_, rect.X(), rect.Y(), rect.Width(), rect.Height());
    // The padded pattern has no end and the paint below covers the whole clip, so without this
    // clip the edge pixels would smear beyond the rectangle. It also confines DestinationIn, which
    // would otherwise erase what lies outside.
    cairo_clip(cr_);
    cairo_set_operator(cr_, ToOperator(blend));
    cairo_set_source(cr_, pattern);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
  });
  cairo_pattern_destroy(pattern);
}

void GraphicsContext::AddRoundedRect(const Rect& rect, double radius) {
  double r = radius;
  // The radius is limited to half of each side so opposite corners can't overlap: a radius of 30
  // on a 100 by 40 rectangle becomes 20.
  if (r > rect.Width() / 2) r = rect.Width() / 2;
  if (r > rect.Height() / 2) r = rect.Height() / 2;
  // Written as a negation so that NaN, like zero and negative radii, gives plain corners.
  if (!(r > 0)) {
    cairo_rectangle(cr_, rect.X(), rect.Y(), rect.Width(), rect.Height());
    return;
  }
  constexpr double quarter = std::numbers::pi / 2;
  // Without a new sub-path, cairo would draw a line from the current point to the first arc.
  cairo_new_sub_path(cr_);
  // With y pointing down, growing angles run clockwise: top right, bottom right, bottom left, top
  // left. cairo_arc adds the straight edge from the end of the previous arc.
  cairo_arc(cr_, rect.MaxX() - r, rect.MinY() + r, r, -quarter, 0);
  cairo_arc(cr_, rect.MaxX() - r, rect.MaxY() - r, r, 0, quarter);
  cairo_arc(cr_, rect.MinX() + r, rect.MaxY() - r, r, quarter, 2 * quarter);
  cairo_arc(cr_, rect.MinX() + r, rect.MinY() + r, r, 2 * quarter, 3 * quarter);
  cairo_close_path(cr_);
}

void GraphicsContext::Clip() { cairo_clip_preserve(cr_); }

void GraphicsContext::Fill(const Color& color) {
  // Restoring brings back the source but not the path, which therefore stays available for the
  // next Clip, Fill or Stroke.
  cairo_save(cr_);
  SetSource(color);
  cairo_fill_preserve(cr_);
  cairo_restore(cr_);
}

void GraphicsContext::Stroke(const Color& color, double lineWidth) {
  cairo_save(cr_);
  SetSource(color);
  cairo_set_line_width(cr_, lineWidth);
  cairo_stroke_preserve(cr_);
  cairo_restore(cr_);
}

void GraphicsContext::DrawLinearGradient(const Gradient& gradient, Point start, Point end) {
  auto stops = gradient.Stops();
  if (stops.empty()) return;
  cairo_pattern_t* pattern = cairo_pattern_create_linear(start.X, start.Y, end.X, end.Y);
  for (const auto& stop : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, stop.Offset, stop.Color.Red, stop.Color.Green, stop.Color.Blue,
                                      stop.Color.Alpha);
  }
  // cairo pads gradients by default, which would spread the end colours over the rest of the clip.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
  cairo_save(cr_);
  cairo_set_source(cr_, pattern);
  cairo_paint(cr_);
  cairo_restore(cr_);
  cairo_pattern_destroy(pattern);
}

}  // namespace Platform
