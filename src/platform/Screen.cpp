/*
 * Reads size and scale from the shared application's profile at each call, keeping no copy here. A
 * 320 by 480 portrait profile gives 480 by 320 in landscape.
 */
#include "platform/Screen.h"

#include "platform/Application.h"

namespace Platform {

Screen& Screen::Main() {
  static Screen screen;
  return screen;
}

Rect Screen::BoundsFor(DeviceOrientation orientation) {
  Size size = Application::Shared().Profile().PortraitSize;
  if (IsLandscape(orientation)) return Rect{0, 0, size.Height, size.Width};
  return Rect{0, 0, size.Width, size.Height};
}

Rect Screen::Bounds() const { return BoundsFor(Application::Shared().InterfaceOrientation()); }

double Screen::Scale() const { return Application::Shared().Profile().Scale; }

}  // namespace Platform
