// The popup's positioning table: centring, cutting to the host, the side
// chosen by the arrow bits and the room around the source view, clamping
// into the host, the status-bar offset and the anchor kept afterwards.
#include <gtest/gtest.h>

#include "shell/menus/PopupPlacement.h"

using namespace QuarnLib;
using Platform::Point;
using Platform::Rect;
using Platform::Size;

namespace {

// Checks the popup's frame arithmetic against worked rectangles in a host of 768 by 1024, with no
// views involved. AtPoint turns an anchor and a content size into a frame. Beside also weighs a
// source rectangle, the arrow bits and the status bar, and returns the frame together with the
// anchor.
const Size Pad{768, 1024};

// Zero on an axis asks for centring there, not for the edge: (768 - 500) / 2 = 134 across and
// (1024 - 308) / 2 = 358 down. An anchor at 600 with a width of 300 moves back to 768 - 300 = 468.
TEST(PopupPlacement, AtAPointCentresOnZeroAxesCutsToTheHostAndEndsAtTheRightEdge) {
  struct Case {
    const char* what;
    Point anchor;
    Size content;
    Rect expected;
  };
  const Case cases[] = {
      {"centred", {0, 0}, {500, 308}, {134, 358, 500, 308}},
      {"cut to the host", {0, 0}, {900, 1200}, {0, 0, 768, 1024}},
      {"centred across only", {0, 108}, {500, 300}, {134, 108, 500, 300}},
      {"centred down only", {40, 0}, {300, 200}, {40, 412, 300, 200}},
      {"moved left to the edge", {600, 100}, {300, 200}, {468, 100, 300, 200}},
  };
  for (const auto& c : cases) EXPECT_EQ(PopupPlacement::AtPoint(c.anchor, c.content, Pad), c.expected) << c.what;
}

TEST(PopupPlacement, BesideASourceViewFollowsTheArrowAndTheRoomThenClamps) {
  struct Case {
    const char* what;
    Rect source;
    Size content;
    int arrow;
    bool statusBarHidden;
    Rect expected;
  };
  // The exact middle counts as the lower half: 500 + 24 / 2 = 512 goes above. While the status bar
  // shows, a top edge at 0 or 20 has 20 added, giving 20 and 40. The right edge has the last word
  // over the left one: in the widest row 325 - 450 = -125 ends at 768 - 900 = -132, not at 0.
  const Case cases[] = {
      {"upper half: below", {100, 100, 50, 30}, {200, 100}, 16, false, {25, 130, 200, 100}},
      {"lower half: above", {100, 800, 50, 30}, {200, 100}, 16, false, {25, 700, 200, 100}},
      {"exactly in the middle: above", {100, 500, 50, 24}, {200, 100}, 16, false, {25, 400, 200, 100}},
      {"any direction is vertical", {100, 100, 50, 30}, {200, 100}, 15, false, {25, 130, 200, 100}},
      {"down forces above", {100, 300, 50, 30}, {200, 100}, 2, false, {25, 200, 200, 100}},
      {"up alone is room-led", {100, 300, 50, 30}, {200, 100}, 1, false, {25, 330, 200, 100}},
      {"right bit: left of the view", {400, 500, 50, 30}, {200, 100}, 8, false, {200, 465, 200, 100}},
      {"left bit: right of the view", {400, 500, 50, 30}, {200, 100}, 4, false, {450, 465, 200, 100}},
      {"no bit, a tie: left", {359, 500, 50, 30}, {200, 100}, 0, false, {159, 465, 200, 100}},
      {"no bit, more room right", {100, 500, 50, 30}, {200, 100}, 0, false, {150, 465, 200, 100}},
      {"past the right edge", {700, 500, 60, 30}, {200, 100}, 16, false, {568, 400, 200, 100}},
      {"left of zero", {10, 500, 20, 30}, {200, 100}, 16, false, {0, 400, 200, 100}},
      {"cut at the top, then below the status bar", {300, 50, 50, 30}, {200, 100}, 2, false, {225, 20, 200, 50}},
      {"cut at the top, status bar hidden", {300, 50, 50, 30}, {200, 100}, 2, true, {225, 0, 200, 50}},
      {"just below the status bar line", {300, 0, 50, 20}, {200, 100}, 16, false, {225, 40, 200, 100}},
      {"cut at the bottom", {300, 100, 50, 30}, {200, 1000}, 16, false, {225, 130, 200, 894}},
      {"wider than the host", {300, 500, 50, 30}, {900, 100}, 16, false, {-132, 400, 900, 100}},
  };
  for (const auto& c : cases) {
    auto placed = PopupPlacement::Beside({0, 0}, c.source, c.content, Pad, c.arrow, c.statusBarHidden);
    EXPECT_EQ(placed.Frame, c.expected) << c.what;
    EXPECT_EQ(placed.Anchor, (Point{c.source.MidX(), c.source.MidY()})) << c.what;
  }
}

// A missing source acts as an empty rectangle at the anchor: 600 lies below the middle at 512, so
// the panel goes above, at 600 - 100 = 500.
TEST(PopupPlacement, WithoutASourceTheAnchorStandsForAZeroSizeView) {
  auto placed = PopupPlacement::Beside({400, 600}, std::nullopt, {200, 100}, Pad, 16, false);
  EXPECT_EQ(placed.Frame, (Rect{300, 500, 200, 100}));
  EXPECT_EQ(placed.Anchor, (Point{400, 600}));
}

}  // namespace
