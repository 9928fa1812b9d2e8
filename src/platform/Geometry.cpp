/*
 * Computes rectangle overlap, containment and insets on top of a NaN-propagating Min and Max.
 */
#include "platform/Geometry.h"

#include <cmath>
#include <limits>

namespace Platform {

double Min(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
  return b < a ? b : a;
}

double Max(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
  return a < b ? b : a;
}

bool Rect::Contains(Point point) const {
  return point.X >= MinX() && point.X < MaxX() && point.Y >= MinY() && point.Y < MaxY();
}

bool Rect::Intersects(const Rect& other) const { return !Intersection(other).IsEmpty(); }

Rect Rect::Intersection(const Rect& other) const {
  double left = Max(MinX(), other.MinX());
  double top = Max(MinY(), other.MinY());
  double right = Min(MaxX(), other.MaxX());
  double bottom = Min(MaxY(), other.MaxY());
  // Rectangles that only touch have no common area: spans 0 to 10 and 10 to 20 give left 10 and
  // right 10. The negated test also catches NaN edges.
  if (!(right > left && bottom > top)) return Rect{};
  return Rect(left, top, right - left, bottom - top);
}

Rect Rect::Inset(const EdgeInsets& insets) const {
  // Insets of 10 left and 20 right turn width 100 into 70 and move X by 10.
  return Rect(Origin.X + insets.Left, Origin.Y + insets.Top, Size.Width - insets.Left - insets.Right,
              Size.Height - insets.Top - insets.Bottom);
}

Rect Rect::Inset(double dx, double dy) const { return Inset(EdgeInsets{dy, dx, dy, dx}); }

}  // namespace Platform
