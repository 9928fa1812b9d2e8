// A plain view filled with a horizontal linear gradient through an ordered
// list of colours: the first at the left edge, the last at the right edge,
// spread evenly. The colour picker's brightness bar is one.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/View.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Gradient.h"

namespace QuarnLib::ColorPicker {

class GradientView : public Platform::View {
 public:
  static constexpr const char* TypeName = "QuarnLib_ColorPicker_GradientView";
  using ColorList = std::vector<Platform::ColorPtr>;

  explicit GradientView(const Platform::Rect& frame);

  // The list last assigned, the same object; null until the first one.
  const std::shared_ptr<ColorList>& Colors() const { return colors_; }
  // Keeps the list and prepares the gradient from it, every colour at full
  // opacity, then asks for a redraw. The very list already held (whatever
  // its content now) changes nothing. A null list or a colour without
  // components is an ArgumentError that leaves the view as it was.
  void SetColors(std::shared_ptr<ColorList> colors);
  // The gradient prepared from the list; none until the first list.
  const std::optional<Platform::Gradient>& Gradient() const { return gradient_; }
  // How many times a gradient was prepared (each assignment of a new list).
  int GradientBuilds() const { return builds_; }

  // The gradient from the left edge to the right edge of the bounds as they
  // are now, within the bounds, nothing beyond either end.
  void DrawRect(Platform::GraphicsContext& context, const Platform::Rect& rect) override;

 private:
  std::shared_ptr<ColorList> colors_;
  std::optional<Platform::Gradient> gradient_;
  int builds_ = 0;
};

}  // namespace QuarnLib::ColorPicker
