// Where a popup's panel goes over its host view: centred or at an anchor
// point, or beside a source view on a preferred side, then kept inside the
// host and below the status bar. The arithmetic of PopupScreenController,
// apart from its views.
#pragma once

#include <optional>

#include "platform/Geometry.h"

namespace QuarnLib {

struct PopupPlacement {
  // Beside the platform's popover arrow bits: a place above or below.
  static constexpr int AboveOrBelow = 16;
  // The shell's anchor point of popups shown without a source view (the
  // pickers, the forms' lists and the file browsers): centred.
  static constexpr Platform::Point FixedAnchor{0, 0};
  // The status bar's height: a panel that starts within it moves down by it.
  static constexpr double StatusBarOffset = 20;

  // The panel without a source view: the content size limited to the host;
  // an anchor coordinate of 0 centres the panel on that axis; a panel that
  // runs past the host's right edge moves left to end at it.
  static Platform::Rect AtPoint(Platform::Point anchor, Platform::Size content, Platform::Size host);

  struct BesideView {
    Platform::Rect Frame;
    // The source view's centre, kept as the popup's anchor.
    Platform::Point Anchor;
  };
  // The panel beside a source view whose frame is given in the popup view's
  // coordinates (without one, at the anchor with a zero-size source). The
  // side follows the arrow bits and the room on each side; the panel is then
  // clamped into the host, and moved below a shown status bar.
  static BesideView Beside(Platform::Point anchor, const std::optional<Platform::Rect>& source,
                           Platform::Size content, Platform::Size host, int arrowDirection, bool statusBarHidden);
};

}  // namespace QuarnLib
