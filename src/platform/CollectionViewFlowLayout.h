// The flow layout: items fill lines in order. Vertical: left to right with
// exactly the minimum inter-item spacing, a new line when the next item
// would cross the right inset; horizontal: columns top to bottom. Lines are
// left-aligned. Each item's size comes from the delegate's SizeForItem, else
// ItemSize. The content size runs to the last line plus the inset. Changing
// a setting to another value invalidates the layout.
#pragma once

#include <vector>

#include "platform/CollectionViewLayout.h"
#include "platform/UiConstants.h"

namespace Platform {

class CollectionViewFlowLayout : public CollectionViewLayout {
 public:
  Platform::Size ItemSize() const { return itemSize_; }
  void SetItemSize(Platform::Size size) {
    if (itemSize_ == size) return;
    itemSize_ = size;
    InvalidateLayout();
  }
  EdgeInsets SectionInset() const { return inset_; }
  void SetSectionInset(const EdgeInsets& inset) {
    if (inset_ == inset) return;
    inset_ = inset;
    InvalidateLayout();
  }
  double MinimumInteritemSpacing() const { return interitem_; }
  void SetMinimumInteritemSpacing(double spacing) {
    if (interitem_ == spacing) return;
    interitem_ = spacing;
    InvalidateLayout();
  }
  double MinimumLineSpacing() const { return line_; }
  void SetMinimumLineSpacing(double spacing) {
    if (line_ == spacing) return;
    line_ = spacing;
    InvalidateLayout();
  }
  Platform::ScrollDirection ScrollDirection() const { return direction_; }
  void SetScrollDirection(Platform::ScrollDirection direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    InvalidateLayout();
  }

  void PrepareLayout() override;
  // True when the size along the wrapping side changed.
  bool ShouldInvalidateLayoutForBoundsChange(const Rect& newBounds) override;
  Platform::Size CollectionViewContentSize() override;
  LayoutAttributesPtr LayoutAttributesForItem(IndexPath path) override;
  std::vector<LayoutAttributesPtr> LayoutAttributesForElementsInRect(const Rect& rect) override;

 private:
  Platform::Size itemSize_{50, 50};
  EdgeInsets inset_;
  double interitem_ = 10;
  double line_ = 10;
  Platform::ScrollDirection direction_ = Platform::ScrollDirection::Vertical;
  std::vector<std::vector<Rect>> frames_;
  Platform::Size content_;
  Platform::Size preparedFor_;
};

}  // namespace Platform
