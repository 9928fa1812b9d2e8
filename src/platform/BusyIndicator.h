// The busy indicator of the control kit: a view laid over a screen while a
// command runs. Its state matters (the driver shows [busy] while a visible
// indicator is busy); its look is recorded.
#pragma once

#include "platform/View.h"

namespace Platform {

class BusyIndicator : public View {
 public:
  using View::View;

  int AnimationType() const { return Checked(animationType_); }
  void SetAnimationType(int type) { Store(animationType_, type); }
  double ViewBoxWidth() const { return Checked(viewBoxWidth_); }
  void SetViewBoxWidth(double width) { Store(viewBoxWidth_, width); }
  double ViewBoxHeight() const { return Checked(viewBoxHeight_); }
  void SetViewBoxHeight(double height) { Store(viewBoxHeight_, height); }
  const ColorPtr& Color() const { return Checked(color_); }
  void SetColor(ColorPtr color) { Store(color_, std::move(color)); }
  bool IsBusy() const { return Checked(busy_); }
  void SetBusy(bool busy) { Store(busy_, busy); }

 private:
  int animationType_ = 0;
  double viewBoxWidth_ = 0;
  double viewBoxHeight_ = 0;
  ColorPtr color_;
  bool busy_ = false;
};

}  // namespace Platform
