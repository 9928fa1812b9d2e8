// The three companions of a grid screen's collection view: the delegate
// (sizes and selection), the data source (cells and header through the
// adapter) and the search bar's delegate (filtering). Each reaches its screen
// weakly and shows the failure of any callback.
#pragma once

#include <memory>

#include "platform/CollectionView.h"
#include "platform/SearchBar.h"

namespace QuarnLib {

class GridScreenController;

class GridScreenDelegate : public Platform::CollectionViewDelegate {
 public:
  explicit GridScreenDelegate(const std::shared_ptr<GridScreenController>& owner) : owner_(owner) {}
  std::shared_ptr<GridScreenController> Owner() const { return owner_.lock(); }

  std::optional<Platform::Size> SizeForItem(Platform::CollectionView& collection,
                                            Platform::CollectionViewLayout& layout, Platform::IndexPath path) override;
  void DidSelectItem(Platform::CollectionView& collection, Platform::IndexPath path) override;
  void DidDeselectItem(Platform::CollectionView& collection, Platform::IndexPath path) override;

 private:
  std::weak_ptr<GridScreenController> owner_;
};

class GridScreenDataSource : public Platform::CollectionViewDataSource {
 public:
  static constexpr const char* CellIdentifier = "GridCell";
  static constexpr const char* HeaderIdentifier = "GridHeader";

  int NumberOfSections(Platform::CollectionView& collection) override;
  int NumberOfItems(Platform::CollectionView& collection, int section) override;
  std::shared_ptr<Platform::CollectionViewCell> CellForItem(Platform::CollectionView& collection,
                                                            Platform::IndexPath path) override;
  std::shared_ptr<Platform::CollectionReusableView> ViewForSupplementaryElement(Platform::CollectionView& collection,
                                                                                const std::string& kind,
                                                                                Platform::IndexPath path) override;
};

class GridScreenSearchDelegate : public Platform::SearchBarDelegate {
 public:
  explicit GridScreenSearchDelegate(const std::shared_ptr<GridScreenController>& owner) : owner_(owner) {}
  std::shared_ptr<GridScreenController> Owner() const { return owner_.lock(); }

  bool ShouldBeginEditing(Platform::SearchBar& bar) override;
  bool ShouldEndEditing(Platform::SearchBar& bar) override;
  void CancelButtonClicked(Platform::SearchBar& bar) override;
  // The search key ends the editing: the keyboard goes and gives the
  // toolbar back, and the filter stays.
  void SearchButtonClicked(Platform::SearchBar& bar) override;
  // Filters by a non-empty text, else clears the filter (GridScreenController::FilterRows).
  void TextDidChange(Platform::SearchBar& bar, const std::string& text) override;

 private:
  std::weak_ptr<GridScreenController> owner_;
};

}  // namespace QuarnLib
