// Installs the UI layer's steps in the loop's turn:
//   1. the did halves of transitions started during the item,
//   2. the layout phase (every marked view, top-down),
//   3. presentations waiting in the window queues,
// after which the loop frees the turn's deferred releases.
#pragma once

namespace Platform {

class UiRuntime {
 public:
  // Adds the steps to the current main loop when they are missing.
  static void EnsureInstalled();
  // The presentation step: shows the next queued presentation of each
  // window that shows none, completing its transition at once.
  static void ShowQueuedPresentations();
};

}  // namespace Platform
