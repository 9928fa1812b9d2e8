#include "shell/grid/GridView.h"

#include "shell/screens/GridScreenController.h"

namespace QuarnLib {

GridView::GridView(const Platform::Rect& frame, std::shared_ptr<Platform::CollectionViewLayout> layout,
                   const std::shared_ptr<GridScreenController>& owner)
    : Platform::CollectionView(frame, std::move(layout)), owner_(owner) {}

}  // namespace QuarnLib
