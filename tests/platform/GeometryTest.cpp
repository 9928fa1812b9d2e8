// Rectangles: containment with the right and bottom edges excluded, overlap,
// insets, and the NaN rule of Min and Max.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Geometry.h"

using namespace Platform;

namespace {

TEST(GeometryTest, ContainsIncludesLeftAndTopEdgesOnly) {
  Rect r(10, 20, 30, 40);
  struct Case {
    Point P;
    bool Inside;
  };
  // The rectangle spans x 10 to 40 and y 20 to 60. Points exactly on 40 or 60 are outside, so two
  // adjoining rectangles never both claim a point.
  for (auto c : {Case{{10, 20}, true}, Case{{39.999, 59.999}, true}, Case{{40, 30}, false},
                 Case{{20, 60}, false}, Case{{9.999, 30}, false}, Case{{20, 19.999}, false}}) {
    EXPECT_EQ(r.Contains(c.P), c.Inside) << c.P.X << "," << c.P.Y;
  }
  // With no width, the left edge is also the excluded right edge, so even the origin is outside.
  EXPECT_FALSE(Rect(0, 0, 0, 10).Contains({0, 0}));
}

TEST(GeometryTest, IntersectionNeedsPositiveArea) {
  Rect a(0, 0, 10, 10);
  EXPECT_EQ(a.Intersection(Rect(5, 5, 10, 10)), Rect(5, 5, 5, 5));
  EXPECT_TRUE(a.Intersects(Rect(9, 9, 1, 1)));
  EXPECT_FALSE(a.Intersects(Rect(10, 0, 5, 5)));  // touching edges only
  EXPECT_TRUE(a.Intersection(Rect(20, 20, 1, 1)).IsEmpty());
}

TEST(GeometryTest, InsetAndEdges) {
  Rect r(10, 20, 100, 50);
  // The insets run top, left, bottom, right: x 10+2, y 20+1, width 100-2-4, height 50-1-3.
  EXPECT_EQ(r.Inset(EdgeInsets{1, 2, 3, 4}), Rect(12, 21, 94, 46));
  EXPECT_EQ(r.Inset(5, 10), Rect(15, 30, 90, 30));
  EXPECT_EQ(r.MaxX(), 110);
  EXPECT_EQ(r.MaxY(), 70);
  EXPECT_EQ(r.MidX(), 60);
  EXPECT_TRUE(Size{}.IsEmpty());
}

// Both argument orders matter: std::min(1.0, nan) returns 1, as its comparison with NaN is false.
TEST(GeometryTest, MinAndMaxPropagateNan) {
  double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(Min(nan, 1)));
  EXPECT_TRUE(std::isnan(Min(1, nan)));
  EXPECT_TRUE(std::isnan(Max(nan, 1)));
  EXPECT_TRUE(std::isnan(Max(1, nan)));
  EXPECT_EQ(Min(1, 2), 1);
  EXPECT_EQ(Max(1, 2), 2);
}

}  // namespace
