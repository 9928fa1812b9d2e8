// The three companions of a grid screen's collection view: the delegate
// (sizes and selection), the data source (cells and header through the
// adapter) and the search bar's delegate (filtering). Each reaches its screen
// weakly and shows the failure of any callback.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/CollectionView.h"
#include "platform/Loop.h"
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
  // toolbar back, and the filter stays (a search still waiting runs now).
  void SearchButtonClicked(Platform::SearchBar& bar) override;
  // Filters by a non-empty text, else clears the filter (GridScreenController::FilterRows).
  // On a list of more than QuietSearchRows rows, where one filtering takes
  // longer than a frame, the filter waits until typing pauses for
  // SearchPause (on the run loop's clock), so no key waits for it.
  void TextDidChange(Platform::SearchBar& bar, const std::string& text) override;

  static constexpr std::size_t QuietSearchRows = 10000;
  static constexpr Platform::Duration SearchPause = std::chrono::milliseconds(300);

 private:
  void FilterNow(const std::string& text);

  std::weak_ptr<GridScreenController> owner_;
  Platform::TimerHandle pending_;
  std::string pendingText_;
};

}  // namespace QuarnLib
