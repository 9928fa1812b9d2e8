// The scene walk, from the top of the key window down:
//   1. the top presentation (an alert, or a presented screen), with the
//      number of queued presentations;
//   2. overlays above the root view (popups), the topmost first, each with
//      its panel frame and its content rendered as a screen;
//   3. the root screen: the navigation bar, the top controller's view tree,
//      the toolbar (dimmed "(under popup)" when something covers it);
//   4. the keyboard zone while an input is first responder.
// Hidden views are skipped. Element ids are stable within one walk.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/driver/Scene.h"

namespace Platform {

class View;

class SceneBuilder {
 public:
  static Scene Build();
  // Every view of every window with its frame, tag and state (`tree`).
  static std::string Tree();
  // The titles of the screens shown that hold unsaved changes
  // (DriverHints::HasUnsavedChanges).
  static std::vector<std::string> UnsavedScreens();
};

}  // namespace Platform
