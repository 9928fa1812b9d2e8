// The collection view of every grid screen. It knows the screen that owns
// it (weakly), so that the grid's delegate, data source and layout reach the
// screen, its list model and its adapter from the view they are handed.
#pragma once

#include <memory>

#include "platform/CollectionView.h"

namespace QuarnLib {

class GridScreenController;

class GridView : public Platform::CollectionView {
 public:
  static constexpr const char* TypeName = "GridView";

  GridView(const Platform::Rect& frame, std::shared_ptr<Platform::CollectionViewLayout> layout,
           const std::shared_ptr<GridScreenController>& owner);

  // The owning screen, or null once it is gone.
  std::shared_ptr<GridScreenController> Owner() const { return owner_.lock(); }

  // Lays out, then lets the adapter follow what is now visible.
  void LayoutSubviews() override;

 private:
  std::weak_ptr<GridScreenController> owner_;
};

}  // namespace QuarnLib
