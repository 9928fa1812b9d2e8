/*
 * Keeps a touch's position in window coordinates and converts it on request, so moving a touch
 * means updating just one stored point.
 */
#include "platform/Touch.h"

#include "platform/View.h"
#include "platform/Window.h"

namespace Platform {

Touch::Touch(std::shared_ptr<Platform::Window> window, Point windowLocation, std::shared_ptr<Platform::View> view)
    : window_(window), location_(windowLocation), view_(view) {}

Point Touch::LocationIn(const Platform::View* view) const {
  if (!view) return location_;
  return view->ConvertPointFromWindow(location_);
}

}  // namespace Platform
