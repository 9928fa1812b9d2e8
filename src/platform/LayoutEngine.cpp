/*
 * Walks a view tree from the top down, laying out marked views, and repeats until no mark is left
 * or the round limit is reached. The entry points differ only in which roots they choose.
 */
#include "platform/LayoutEngine.h"

#include <memory>
#include <vector>

#include "platform/Application.h"
#include "platform/View.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

namespace Platform {

namespace {
// A pass stops at this many rounds; layout code that keeps marking itself
// would otherwise never end.
constexpr int MaxPasses = 8;

bool AnyMarked(View& view) {
  if (view.IsDisposed()) return false;
  if (view.NeedsLayout()) return true;
  for (const auto& sub : view.Subviews())
    if (AnyMarked(*sub)) return true;
  return false;
}

void LayoutTree(View& view) {
  if (view.IsDisposed()) return;
  // Layout code may drop the last other reference to the view, so this one keeps it alive for the
  // walk.
  auto keep = view.shared_from_this();
  if (view.NeedsLayout()) {
    // Cleared first, so a mark set during LayoutSubviews survives for the next round.
    view.ClearNeedsLayout();
    view.LayoutSubviews();
    // Copied because layout code may add or remove subviews.
    for (const auto& sub : std::vector<std::shared_ptr<View>>(view.Subviews()))
      if (!sub->IsDisposed()) sub->ApplyConstraints();
    if (auto controller = view.OwningController(); controller && controller->IsViewLoaded() &&
                                                   controller->View().get() == &view)
      controller->RootViewLaidOut();
  }
  if (view.IsDisposed()) return;
  // Unmarked views are descended too, since a marked one may lie below.
  for (const auto& sub : std::vector<std::shared_ptr<View>>(view.Subviews())) LayoutTree(*sub);
}
}  // namespace

void LayoutEngine::LayoutSubtree(View& root) {
  for (int pass = 0; pass < MaxPasses && AnyMarked(root); ++pass) LayoutTree(root);
}

void LayoutEngine::LayoutTreeOf(View& view) {
  View* top = &view;
  for (auto super = view.Superview(); super; super = super->Superview()) top = super.get();
  LayoutSubtree(*top);
}

void LayoutEngine::LayoutAllWindows() {
  for (const auto& window : Application::Shared().Windows()) LayoutSubtree(*window);
}

}  // namespace Platform
