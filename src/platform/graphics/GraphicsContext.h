// A drawing context over cairo. Coordinates are points; the context maps
// them to pixels at its scale. Colours with components outside 0..1 are
// clamped when drawn.
//
// Paths: AddRoundedRect adds to the current path; Clip, Fill and Stroke use
// it and keep it, so one path can be clipped to, filled and stroked in turn.
// ClipToRect, FillRect and DrawImage leave the current path alone.
#pragma once

#include "platform/Geometry.h"
#include "platform/graphics/BlendMode.h"
#include "platform/graphics/Color.h"

typedef struct _cairo cairo_t;

namespace Platform {

class Gradient;

class GraphicsContext {
 public:
  // Takes one reference of `cr`.
  explicit GraphicsContext(cairo_t* cr);
  ~GraphicsContext();
  GraphicsContext(const GraphicsContext&) = delete;
  GraphicsContext& operator=(const GraphicsContext&) = delete;

  void SaveState();
  void RestoreState();
  void ClipToRect(const Rect& rect);

  void FillRect(const Rect& rect, const Color& color, BlendMode blend = BlendMode::Normal);
  // Draws the whole image scaled into `rect`; its edge pixels extend to the
  // rectangle's edges. Draws nothing for the empty image.
  void DrawImage(const Image& image, const Rect& rect, BlendMode blend = BlendMode::Normal, double alpha = 1.0);

  void AddRoundedRect(const Rect& rect, double radius);
  void Clip();
  void Fill(const Color& color);
  void Stroke(const Color& color, double lineWidth);

  // Draws the gradient from `start` (offset 0) to `end` (offset 1) within the
  // clip; nothing is drawn before the start or after the end.
  void DrawLinearGradient(const Gradient& gradient, Point start, Point end);

  cairo_t* Native() const { return cr_; }

 private:
  void SetSource(const Color& color);
  cairo_t* cr_;
};

}  // namespace Platform
