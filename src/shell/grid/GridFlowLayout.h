// The layout of the column adapter: one full-width row per item under a
// header row that stays visible while the rows scroll beneath it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/CollectionViewFlowLayout.h"

namespace QuarnLib {

class GridScreenController;

class GridFlowLayout : public Platform::CollectionViewFlowLayout {
 public:
  static constexpr int StickyZIndex = 1024;

  void PrepareLayout() override;
  bool ShouldInvalidateLayoutForBoundsChange(const Platform::Rect& newBounds) override;
  Platform::Size CollectionViewContentSize() override;
  Platform::LayoutAttributesPtr LayoutAttributesForItem(Platform::IndexPath path) override;
  std::vector<Platform::LayoutAttributesPtr> LayoutAttributesForElementsInRect(const Platform::Rect& rect) override;
  Platform::LayoutAttributesPtr LayoutAttributesForSupplementaryView(const std::string& kind,
                                                                     Platform::IndexPath path) override;

  const std::vector<Platform::Rect>& RowFrames() const { return rowFrames_; }

 private:
  // The owner screen, looked up once through the collection view's delegate.
  std::shared_ptr<GridScreenController> Owner();
  Platform::Size RowSize();

  std::optional<std::weak_ptr<GridScreenController>> owner_;
  std::vector<Platform::Rect> rowFrames_;
  Platform::Size contentSize_;
};

}  // namespace QuarnLib
