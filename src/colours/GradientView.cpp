#include "colours/GradientView.h"

#include "platform/Errors.h"
#include "platform/graphics/GraphicsContext.h"

namespace QuarnLib::ColorPicker {

GradientView::GradientView(const Platform::Rect& frame) : View(frame) {}

void GradientView::SetColors(std::shared_ptr<ColorList> colors) {
  if (colors == colors_) return;
  if (!colors) throw Platform::ArgumentError("a gradient needs a list of colours");
  // Every platform colour is held as red, green and blue, so the grey-scale
  // colours other platforms refuse here cannot occur; a pattern colour has
  // no components to spread.
  std::vector<Platform::Rgba> stops;
  stops.reserve(colors->size());
  for (const auto& color : *colors) {
    auto rgba = color ? color->GetRGBA() : std::nullopt;
    if (!rgba) throw Platform::ArgumentError("a gradient colour needs red, green and blue components");
    stops.push_back({rgba->Red, rgba->Green, rgba->Blue, 1.0});
  }
  colors_ = std::move(colors);
  gradient_.emplace(std::move(stops));
  ++builds_;
  SetNeedsDisplay();
}

void GradientView::DrawRect(Platform::GraphicsContext& context, const Platform::Rect& rect) {
  if (gradient_) {
    const auto bounds = Bounds();
    context.SaveState();
    context.ClipToRect(bounds);
    context.DrawLinearGradient(*gradient_, {0, 0}, {bounds.Width(), 0});
    context.RestoreState();
  }
  View::DrawRect(context, rect);
}

}  // namespace QuarnLib::ColorPicker
