// Fills and answers the collection view of a vertical menu: one row per
// entry with its tinted icon and its title, and the chosen entry's action.
#pragma once

#include <memory>

#include "platform/CollectionView.h"
#include "platform/Object.h"

namespace QuarnLib {

class VerticalMenuScreenController;

class VerticalMenuDataSource : public Platform::Object,
                               public Platform::CollectionViewDataSource,
                               public Platform::CollectionViewDelegate {
 public:
  explicit VerticalMenuDataSource(const std::shared_ptr<VerticalMenuScreenController>& controller)
      : controller_(controller) {}

  // The menu screen, or null when it is gone.
  std::shared_ptr<VerticalMenuScreenController> Controller() const { return controller_.lock(); }

  int NumberOfSections(Platform::CollectionView& collection) override;
  int NumberOfItems(Platform::CollectionView& collection, int section) override;
  std::shared_ptr<Platform::CollectionViewCell> CellForItem(Platform::CollectionView& collection,
                                                           Platform::IndexPath path) override;
  // Runs the entry's action; a failure is shown, and the menu stays as it was.
  void DidSelectItem(Platform::CollectionView& collection, Platform::IndexPath path) override;

 private:
  std::weak_ptr<VerticalMenuScreenController> controller_;
};

}  // namespace QuarnLib
