// The tab strip's data source (one cell per tab) and delegate (a tapped
// cell selects its tab). Both hold the host weakly.
#pragma once

#include <memory>

#include "platform/CollectionView.h"
#include "platform/Object.h"

namespace QuarnLib {

class MultiTabScreenController;

// Must be told nothing when tabs change, since it reads the host's list on each call. Several
// hosts need one instance each.
class MultiTabDataSource : public Platform::Object, public Platform::CollectionViewDataSource {
 public:
  static constexpr const char* TypeName = "QuarnLib_Controllers_Screen_MultiTabDataSource";
  explicit MultiTabDataSource(const std::shared_ptr<MultiTabScreenController>& host) : owner_(host) {}
  // The returned pointer keeps the host alive for as long as the caller holds it. It is null once
  // the host is gone, so test it before use.
  std::shared_ptr<MultiTabScreenController> Owner() const { return owner_.lock(); }

  int NumberOfItems(Platform::CollectionView& collection, int section) override;
  std::shared_ptr<Platform::CollectionViewCell> CellForItem(Platform::CollectionView& collection,
                                                           Platform::IndexPath path) override;

 private:
  // Weak because the host owns this object through TabDataSource; a shared pointer back would form
  // a cycle and neither would be freed.
  std::weak_ptr<MultiTabScreenController> owner_;
};

class MultiTabDelegate : public Platform::Object, public Platform::CollectionViewDelegate {
 public:
  static constexpr const char* TypeName = "QuarnLib_Controllers_Screen_MultiTabDelegate";
  explicit MultiTabDelegate(const std::shared_ptr<MultiTabScreenController>& host) : owner_(host) {}
  std::shared_ptr<MultiTabScreenController> Owner() const { return owner_.lock(); }

  void DidSelectItem(Platform::CollectionView& collection, Platform::IndexPath path) override;

 private:
  std::weak_ptr<MultiTabScreenController> owner_;
};

}  // namespace QuarnLib
