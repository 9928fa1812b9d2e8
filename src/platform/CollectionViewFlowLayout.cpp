/*
 * Places items in wrapped lines, section after section, and answers layout questions from the
 * result. PrepareLayout computes a frame for each item from the collection's cached counts and
 * sizes; the other methods only read those frames, the content size and the bounds size they were
 * made for, so they depend on a preparation having run.
 */
#include "platform/CollectionViewFlowLayout.h"

#include <algorithm>

#include "platform/CollectionView.h"

namespace Platform {

void CollectionViewFlowLayout::PrepareLayout() {
  frames_.clear();
  content_ = {};
  auto collection = CollectionView();
  if (!collection) return;
  Rect bounds = collection->Bounds();
  preparedFor_ = bounds.Size;
  bool vertical = direction_ == Platform::ScrollDirection::Vertical;
  // Along: the direction lines fill; across: the direction lines stack.
  double limit = vertical ? bounds.Width() - inset_.Right : bounds.Height() - inset_.Bottom;
  double start = vertical ? inset_.Left : inset_.Top;
  double stack = 0;
  for (int section = 0; section < collection->CachedSectionCount(); ++section) {
    std::vector<Rect> frames;
    double along = start;
    double across = stack + (vertical ? inset_.Top : inset_.Left);
    double lineExtent = 0;
    int items = collection->CachedItemCount(section);
    for (int item = 0; item < items; ++item) {
      Size size = collection->SizeForItem(*this, IndexPath{section, item}).value_or(itemSize_);
      double length = vertical ? size.Width : size.Height;
      double extent = vertical ? size.Height : size.Width;
      // With zero insets, a width of 320, items 100 wide and spacing 10, items start at 0, 110 and
      // 220; the third ends exactly at 320 and fits, while the fourth wraps. The first test keeps
      // an item longer than the line from leaving an empty line before it.
      if (along > start && along + length > limit) {
        across += lineExtent + line_;
        along = start;
        lineExtent = 0;
      }
      frames.push_back(vertical ? Rect{along, across, size.Width, size.Height}
                                : Rect{across, along, size.Width, size.Height});
      along += length + interitem_;
      lineExtent = std::max(lineExtent, extent);
    }
    // An empty section still takes up both its insets.
    stack = across + lineExtent + (vertical ? inset_.Bottom : inset_.Right);
    frames_.push_back(std::move(frames));
  }
  content_ = vertical ? Size{bounds.Width(), stack} : Size{stack, bounds.Height()};
}

// Scrolling moves only the origin, so the frames stay valid; only the side that decides the
// wrapping matters.
bool CollectionViewFlowLayout::ShouldInvalidateLayoutForBoundsChange(const Rect& newBounds) {
  return direction_ == Platform::ScrollDirection::Vertical ? newBounds.Width() != preparedFor_.Width
                                                           : newBounds.Height() != preparedFor_.Height;
}

Platform::Size CollectionViewFlowLayout::CollectionViewContentSize() { return content_; }

LayoutAttributesPtr CollectionViewFlowLayout::LayoutAttributesForItem(IndexPath path) {
  if (path.Section < 0 || path.Section >= static_cast<int>(frames_.size())) return nullptr;
  const auto& frames = frames_[static_cast<std::size_t>(path.Section)];
  if (path.Row < 0 || path.Row >= static_cast<int>(frames.size())) return nullptr;
  auto attributes = CollectionViewLayoutAttributes::ForCell(path);
  attributes->SetFrame(frames[static_cast<std::size_t>(path.Row)]);
  return attributes;
}

// Tests every frame, so the result comes in index order.
std::vector<LayoutAttributesPtr> CollectionViewFlowLayout::LayoutAttributesForElementsInRect(const Rect& rect) {
  std::vector<LayoutAttributesPtr> result;
  for (std::size_t s = 0; s < frames_.size(); ++s)
    for (std::size_t i = 0; i < frames_[s].size(); ++i)
      if (frames_[s][i].Intersects(rect))
        result.push_back(LayoutAttributesForItem(IndexPath{static_cast<int>(s), static_cast<int>(i)}));
  return result;
}

}  // namespace Platform
