// The layout of a collection view. The platform calls PrepareLayout after
// every invalidation and before asking for attributes, asks
// ShouldInvalidateLayoutForBoundsChange on every bounds change (scrolling
// included; true invalidates), and asks for the elements of the current
// visible rectangle. A layout reaches back to its collection view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/CollectionViewLayoutAttributes.h"

namespace Platform {

class CollectionView;

class CollectionViewLayout : public Object {
 public:
  virtual void PrepareLayout() {}
  virtual bool ShouldInvalidateLayoutForBoundsChange(const Rect& newBounds) { return (void)newBounds, false; }
  virtual Platform::Size CollectionViewContentSize() { return {}; }
  virtual LayoutAttributesPtr LayoutAttributesForItem(IndexPath path) { return (void)path, nullptr; }
  virtual std::vector<LayoutAttributesPtr> LayoutAttributesForElementsInRect(const Rect& rect) {
    return (void)rect, std::vector<LayoutAttributesPtr>{};
  }
  virtual LayoutAttributesPtr LayoutAttributesForSupplementaryView(const std::string& kind, IndexPath path) {
    return (void)kind, (void)path, nullptr;
  }

  // The next use prepares the layout again.
  void InvalidateLayout();
  bool IsValid() const { return valid_; }
  // The collection view using this layout, or none.
  std::shared_ptr<Platform::CollectionView> CollectionView() const { return collection_.lock(); }

  // Platform internals.
  void Attach(const std::shared_ptr<Platform::CollectionView>& collection) { collection_ = collection; }
  void SetValid(bool valid) { valid_ = valid; }

 private:
  std::weak_ptr<Platform::CollectionView> collection_;
  bool valid_ = false;
};

}  // namespace Platform
