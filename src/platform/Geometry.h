// Geometry values of the platform: points, sizes, rectangles and edge insets,
// all in points (doubles). Shared by graphics and the UI layer.
//
// NaN rule: Min and Max below propagate NaN (if either argument is NaN, the
// result is NaN). The platform itself never produces NaN frames.
#pragma once

namespace Platform {

// Minimum and maximum that propagate NaN, unlike std::min/std::max.
double Min(double a, double b);
double Max(double a, double b);

struct Point {
  double X = 0;
  double Y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  double Width = 0;
  double Height = 0;

  // The empty size is (0, 0); a size with a zero or negative side is empty.
  bool IsEmpty() const { return !(Width > 0 && Height > 0); }

  friend bool operator==(const Size&, const Size&) = default;
};

// Insets from the four edges of a rectangle, in the platform's order.
struct EdgeInsets {
  double Top = 0;
  double Left = 0;
  double Bottom = 0;
  double Right = 0;

  friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

struct Rect {
  Point Origin;
  Platform::Size Size;

  Rect() = default;
  Rect(Point origin, Platform::Size size) : Origin(origin), Size(size) {}
  Rect(double x, double y, double width, double height) : Origin{x, y}, Size{width, height} {}

  double X() const { return Origin.X; }
  double Y() const { return Origin.Y; }
  double Width() const { return Size.Width; }
  double Height() const { return Size.Height; }

  // Edges of a rectangle with non-negative width and height.
  double MinX() const { return Origin.X; }
  double MinY() const { return Origin.Y; }
  double MaxX() const { return Origin.X + Size.Width; }
  double MaxY() const { return Origin.Y + Size.Height; }
  double MidX() const { return Origin.X + Size.Width / 2; }
  double MidY() const { return Origin.Y + Size.Height / 2; }

  bool IsEmpty() const { return Size.IsEmpty(); }

  // True when the point lies inside: the left and top edges are included,
  // the right and bottom edges are not. An empty rectangle contains nothing.
  bool Contains(Point point) const;
  // True when the two rectangles share an area of positive size.
  bool Intersects(const Rect& other) const;
  // The common area; an empty rectangle at the origin when there is none.
  Rect Intersection(const Rect& other) const;
  // The rectangle moved in by the insets (negative insets grow it).
  Rect Inset(const EdgeInsets& insets) const;
  // The rectangle moved in by dx on the left and right and dy on top and bottom.
  Rect Inset(double dx, double dy) const;

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Platform
