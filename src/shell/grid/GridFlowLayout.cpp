/*
 * Stacks rows of one size under a header of the same size and pins that header while the content
 * scrolls. PrepareLayout must run first: it asks the adapter for the size, then fills the row
 * frames and content size that the other methods answer from. LayoutAttributesForElementsInRect
 * picks the rows that touch the asked area and moves the header by the current scroll offset.
 */
#include "shell/grid/GridFlowLayout.h"

#include "platform/CollectionView.h"
#include "platform/CollectionViewLayoutAttributes.h"
#include "shell/grid/GridAdapter.h"
#include "shell/grid/GridMetrics.h"
#include "shell/screens/GridScreenController.h"
#include "shell/screens/GridScreenDelegate.h"

namespace QuarnLib {

std::shared_ptr<GridScreenController> GridFlowLayout::Owner() {
  // The outer optional records that the lookup was done, the weak pointer inside whether the
  // screen still lives. A lookup that finds no delegate is remembered too, and is not tried again.
  if (!owner_) {
    owner_.emplace();
    if (auto collection = CollectionView())
      if (auto delegate = std::dynamic_pointer_cast<GridScreenDelegate>(collection->Delegate()))
        owner_ = std::weak_ptr<GridScreenController>(delegate->Owner());
  }
  return owner_->lock();
}

Platform::Size GridFlowLayout::RowSize() {
  auto owner = Owner();
  // Without an owner (or its adapter) the rows have no size.
  return owner && owner->Adapter ? owner->Adapter->ItemSize() : Platform::Size{};
}

void GridFlowLayout::PrepareLayout() {
  Platform::Size size = RowSize();
  SetItemSize(size);
  auto collection = CollectionView();
  int count = collection ? collection->CachedItemCount(0) : 0;
  rowFrames_.clear();
  // Slot 0 belongs to the header, hence i + 1. With a height of 40, row 0 starts at y 40 and row 2
  // at y 120; three rows make the content 160 high.
  for (int i = 0; i < count; ++i) rowFrames_.push_back({0, (i + 1) * size.Height, size.Width, size.Height});
  contentSize_ = {size.Width, size.Height * (count + 1)};
}

// Scrolling changes the bounds, so the layout has to be asked again on each move or the header
// would scroll away with the rows.
bool GridFlowLayout::ShouldInvalidateLayoutForBoundsChange(const Platform::Rect&) { return true; }

Platform::Size GridFlowLayout::CollectionViewContentSize() { return contentSize_; }

Platform::LayoutAttributesPtr GridFlowLayout::LayoutAttributesForItem(Platform::IndexPath path) {
  if (path.Item() < 0 || static_cast<size_t>(path.Item()) >= rowFrames_.size()) return nullptr;
  auto attributes = Platform::CollectionViewLayoutAttributes::ForCell(path);
  attributes->SetFrame(rowFrames_[static_cast<size_t>(path.Item())]);
  return attributes;
}

Platform::LayoutAttributesPtr GridFlowLayout::LayoutAttributesForSupplementaryView(const std::string& kind,
                                                                                   Platform::IndexPath path) {
  Platform::Size size = RowSize();
  auto attributes = Platform::CollectionViewLayoutAttributes::ForSupplementaryView(kind, path);
  attributes->SetFrame({0, 0, size.Width, size.Height});
  return attributes;
}

std::vector<Platform::LayoutAttributesPtr> GridFlowLayout::LayoutAttributesForElementsInRect(
    const Platform::Rect& rect) {
  std::vector<Platform::LayoutAttributesPtr> elements;
  auto header = LayoutAttributesForSupplementaryView(Platform::CollectionElementKind::SectionHeader, Platform::IndexPath::ForItem(0, 0));
  // Added without testing it against rect, because its place at the top of the content may be far
  // from the area now visible.
  elements.push_back(header);
  for (size_t i = 0; i < rowFrames_.size(); ++i)
    if (rowFrames_[i].Intersects(rect)) elements.push_back(LayoutAttributesForItem(Platform::IndexPath::ForItem(static_cast<int>(i), 0)));
  // The pinned position is computed from the first and last rows; with no rows the header keeps
  // its frame at y 0.
  if (!rowFrames_.empty()) {
    auto collection = CollectionView();
    double offset = collection ? collection->ContentOffset().Y : 0;
    Platform::Rect frame = header->Frame();
    frame.Origin.Y = GridMetrics::StickyHeaderY(offset, frame.Size.Height, rowFrames_.front(), rowFrames_.back());
    header->SetFrame(frame);
    header->SetZIndex(StickyZIndex);
  }
  return elements;
}

}  // namespace QuarnLib
