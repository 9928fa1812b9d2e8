// The layout phase: every view marked for layout is laid out top-down. A
// marked view runs LayoutSubviews, then the constraints of its subviews are
// applied, then, when it is a controller's root view, the controller's nib
// layout and ViewDidLayoutSubviews run. Passes repeat while marks remain.
#pragma once

namespace Platform {

class View;

class LayoutEngine {
 public:
  static void LayoutSubtree(View& root);
  static void LayoutAllWindows();
  // Lays out the whole tree `view` is in (from its top ancestor).
  static void LayoutTreeOf(View& view);
};

}  // namespace Platform
