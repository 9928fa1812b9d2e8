/*
 * Works out a popup panel's rectangle from sizes and positions alone, without touching a view.
 * AtPoint handles a panel with no source view, while Beside measures the room around a source,
 * picks a side, and then corrects the result for the host's edges and a shown status bar.
 */
#include "shell/menus/PopupPlacement.h"

#include "platform/UiConstants.h"

namespace QuarnLib {

using Platform::Max;
using Platform::Min;

Platform::Rect PopupPlacement::AtPoint(Platform::Point anchor, Platform::Size content, Platform::Size host) {
  const double w = Min(content.Width, host.Width);
  const double h = Min(content.Height, host.Height);
  double x = anchor.X;
  double y = anchor.Y;
  if (anchor.X == 0) x = host.Width / 2 - w / 2;
  if (anchor.Y == 0) y = host.Height / 2 - h / 2;
  // With x 300, w 100 and a host 360 wide, x drops by 40 to 260. Since w is at most the host's
  // width, the new x is never negative.
  if (x + w > host.Width) x -= x + w - host.Width;
  return {x, y, w, h};
}

PopupPlacement::BesideView PopupPlacement::Beside(Platform::Point anchor, const std::optional<Platform::Rect>& source,
                                                  Platform::Size content, Platform::Size host, int arrowDirection,
                                                  bool statusBarHidden) {
  const double W = host.Width;
  const double H = host.Height;
  double ax = anchor.X, ay = anchor.Y, sw = 0, sh = 0;
  if (source) {
    ax = source->X();
    ay = source->Y();
    sw = source->Width();
    sh = source->Height();
  }
  const double above = ay;
  const double below = H - (ay + sh);
  const double vertical = Max(above, below);
  const double left = ax;
  const double right = W - (ax + sw);
  const double horizontal = Max(left, right);
  double w = content.Width;
  double h = content.Height;
  double x = 0;
  double y = 0;

  // One vertical bit is enough to choose this branch, even when a left or right bit is set too.
  const bool verticalSide = (arrowDirection & (Platform::PopoverArrow::Up | Platform::PopoverArrow::Down | AboveOrBelow)) != 0;
  if (verticalSide) {
    x = ax + sw / 2 - w / 2;
    // Equal room counts as above, since above then equals the larger value; a lone Down arrow
    // forces above whatever the room.
    const bool aboveView = above == vertical || arrowDirection == Platform::PopoverArrow::Down;
    y = aboveView ? ay - h : ay + sh;
  } else {
    y = ay + sh / 2 - h / 2;
    // The arrow points at the source, so Right places the panel on its left and Left on its right.
    // Both are compared with the whole value, so a mix of bits leaves the choice to the room.
    const bool leftOfView =
        (left == horizontal || arrowDirection == Platform::PopoverArrow::Right) &&
                            arrowDirection != Platform::PopoverArrow::Left;
    x = leftOfView ? ax - w : ax + sw;
  }

  if (x + w > W) {
    x = W - w;
  } else if (x < 0) {
    x = 0;
  }
  // A panel 150 high above a source at y 100 starts at -50; it is cut to 100 high and moved to 0,
  // so it still ends at the source's top edge.
  if (y < 0) {
    h += y;
    y = 0;
  }
  if (x + w > W) w = W - x;
  if (y + h > H) h = H - y;
  if (!statusBarHidden && y <= StatusBarOffset) y += StatusBarOffset;

  return {{x, y, w, h}, {ax + sw / 2, ay + sh / 2}};
}

}  // namespace QuarnLib
