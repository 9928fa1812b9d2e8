/*
 * Sets up a text view that takes no touches and works out the font size at which its text fits the
 * width. Changing the text or the enabled state asks for a redraw.
 */
#include "platform/Label.h"

#include <cmath>

#include "platform/graphics/Color.h"
#include "platform/graphics/TextMeasurer.h"

namespace Platform {

Label::Label() : Label(Rect{}) {}

Label::Label(const Rect& frame) : View(frame), textColor_(Color::Black()) { userInteraction_ = false; }

void Label::SetText(std::string text) {
  CheckUsable();
  text_ = std::move(text);
  SetNeedsDisplay();
}

void Label::SetEnabled(bool enabled) {
  CheckUsable();
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SetNeedsDisplay();
}

double Label::EffectiveFontSize() const {
  CheckUsable();
  double size = font_.PointSize();
  if (!adjusts_ || text_.empty()) return size;
  auto measurer = TextMeasurer::Current();
  double width = Frame().Width();
  // Tenths of a point, from the font's size down to the minimum.
  long tenths = std::lround(size * 10);
  long floorTenths = std::lround(std::max(0.0, minimumFontSize_) * 10);
  // Whole tenths avoid rounding drift. From 17 down to a minimum of 10 it measures 170 to 101; if
  // none fits, 100 is used unmeasured.
  for (; tenths > floorTenths; --tenths) {
    auto font = Platform::Font::System(tenths / 10.0, font_.Weight());
    if (measurer->Measure(text_, font).Width <= width) break;
  }
  // A minimum of 10.04 rounds to 100 tenths, so the maximum restores it.
  return std::max(static_cast<double>(tenths) / 10.0, minimumFontSize_);
}

}  // namespace Platform
