/*
 * Marks a layout stale and tells its collection view, if still alive, to update.
 */
#include "platform/CollectionViewLayout.h"

#include "platform/CollectionView.h"

namespace Platform {

void CollectionViewLayout::InvalidateLayout() {
  valid_ = false;
  if (auto collection = collection_.lock(); collection && !collection->IsDisposed()) collection->LayoutInvalidated();
}

}  // namespace Platform
