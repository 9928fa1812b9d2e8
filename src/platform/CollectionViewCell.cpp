/*
 * A cell keeps one content view stretched over its bounds and passes a user tap to its collection
 * view as a selection of its path.
 */
#include "platform/CollectionViewCell.h"

#include "platform/CollectionView.h"

namespace Platform {

CollectionViewCell::CollectionViewCell() : CollectionViewCell(Rect{0, 0, 50, 50}) {}

CollectionViewCell::CollectionViewCell(const Rect& frame)
    : CollectionReusableView(frame), content_(std::make_shared<View>(Rect{Point{}, frame.Size})) {
  AddSubview(content_);
}

void CollectionViewCell::LayoutSubviews() { content_->SetFrame(Bounds()); }

// Without a live collection that allows selection, the cell declines the tap.
bool CollectionViewCell::TakesUserTap() const {
  auto collection = Collection();
  return !IsDisposed() && collection && !collection->IsDisposed() && collection->AllowsSelection();
}

void CollectionViewCell::PerformUserTap(const Touch&) {
  if (auto collection = Collection()) collection->UserSelectItem(Path());
}

}  // namespace Platform
