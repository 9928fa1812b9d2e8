/*
 * Runs the platform's layout first and then tells the owner's adapter, which therefore sees the
 * new positions. An exception from the adapter is shown as an alert and does not leave the layout
 * call.
 */
#include "shell/grid/GridView.h"

#include "shell/grid/GridAdapter.h"
#include "shell/theme/AlertHelper.h"
#include "shell/screens/GridScreenController.h"

namespace QuarnLib {

GridView::GridView(const Platform::Rect& frame, std::shared_ptr<Platform::CollectionViewLayout> layout,
                   const std::shared_ptr<GridScreenController>& owner)
    : Platform::CollectionView(frame, std::move(layout)), owner_(owner) {}

void GridView::LayoutSubviews() {
  Platform::CollectionView::LayoutSubviews();
  if (IsDisposed()) return;
  try {
    auto owner = Owner();
    if (owner && owner->Adapter) owner->Adapter->VisibleAreaChanged(*this);
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
  }
}

}  // namespace QuarnLib
