// A collection view: items in sections from a data source, laid out by a
// layout object; selection reports and item sizes from a delegate (both
// held strongly; the delegate also hears scrolling).
//
// Answered in the layout phase (or by the first query that needs it):
// NumberOfSections then NumberOfItems per section; the layout prepares
// (the flow layout asks SizeForItem for every item in order); CellForItem and
// ViewForSupplementaryElement for the elements in the visible rectangle, in
// index order, supplementary views after the cells of their section; z
// order from the attributes' ZIndex. On ReloadData the visible cells go
// idle first and the selection is cleared. Dequeueing always gives a view:
// an idle one, else a new one from the registration (an unregistered
// identifier throws). Programmatic selection fires nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/CollectionViewLayoutAttributes.h"
#include "platform/ScrollView.h"

namespace Platform {

class CollectionView;
class CollectionViewCell;
class CollectionReusableView;
class CollectionViewLayout;

class CollectionViewDataSource {
 public:
  virtual ~CollectionViewDataSource() = default;
  virtual int NumberOfSections(CollectionView& collection) { return (void)collection, 1; }
  virtual int NumberOfItems(CollectionView& collection, int section) = 0;
  virtual std::shared_ptr<CollectionViewCell> CellForItem(CollectionView& collection, IndexPath path) = 0;
  virtual std::shared_ptr<CollectionReusableView> ViewForSupplementaryElement(CollectionView& collection,
                                                                              const std::string& kind,
                                                                              IndexPath path) {
    return (void)collection, (void)kind, (void)path, nullptr;
  }
};

class CollectionViewDelegate : public ScrollViewDelegate {
 public:
  virtual void DidSelectItem(CollectionView& collection, IndexPath path) { (void)collection, (void)path; }
  virtual void DidDeselectItem(CollectionView& collection, IndexPath path) { (void)collection, (void)path; }
  // The flow layout's item size; none keeps its ItemSize.
  virtual std::optional<Size> SizeForItem(CollectionView& collection, CollectionViewLayout& layout, IndexPath path) {
    return (void)collection, (void)layout, (void)path, std::nullopt;
  }
};

class CollectionView : public ScrollView {
 public:
  using CellFactory = std::function<std::shared_ptr<CollectionViewCell>()>;
  using ViewFactory = std::function<std::shared_ptr<CollectionReusableView>()>;

  CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout);

  const std::shared_ptr<CollectionViewDataSource>& DataSource() const { return Checked(dataSource_); }
  void SetDataSource(std::shared_ptr<CollectionViewDataSource> dataSource);
  const std::shared_ptr<CollectionViewDelegate>& Delegate() const { return Checked(delegate_); }
  void SetDelegate(std::shared_ptr<CollectionViewDelegate> delegate);
  const std::shared_ptr<Platform::CollectionViewLayout>& CollectionViewLayout() const { return Checked(layout_); }
  void SetCollectionViewLayout(std::shared_ptr<Platform::CollectionViewLayout> layout, bool animated = false);
  const std::shared_ptr<View>& BackgroundView() const { return Checked(background_); }
  void SetBackgroundView(std::shared_ptr<View> view) { Store(background_, std::move(view)); }
  bool AllowsSelection() const { return Checked(allowsSelection_); }
  void SetAllowsSelection(bool allows) { Store(allowsSelection_, allows); }

  void RegisterClassForCell(CellFactory factory, const std::string& identifier);
  // The cells come from the nib of that name (its root view is the cell).
  void RegisterNibForCell(const std::string& nibName, const std::string& identifier);
  void RegisterClassForSupplementaryView(ViewFactory factory, const std::string& kind, const std::string& identifier);
  std::shared_ptr<CollectionViewCell> DequeueReusableCell(const std::string& identifier, IndexPath path);
  std::shared_ptr<CollectionReusableView> DequeueReusableSupplementaryView(const std::string& kind,
                                                                           const std::string& identifier,
                                                                           IndexPath path);

  void ReloadData();
  void ReloadItems(const std::vector<IndexPath>& paths);
  // Fire nothing; the position (CollectionScrollPosition bits) sets the
  // content offset.
  void SelectItem(IndexPath path, bool animated, int position);
  void DeselectItem(IndexPath path, bool animated);
  std::vector<IndexPath> IndexPathsForSelectedItems() const;
  // The visible cell, or none.
  std::shared_ptr<CollectionViewCell> CellForItem(IndexPath path);
  int NumberOfSections();
  int NumberOfItemsInSection(int section);
  std::vector<std::shared_ptr<CollectionViewCell>> VisibleCells();
  // The visible supplementary views of a kind, in index order.
  std::vector<std::shared_ptr<CollectionReusableView>> VisibleSupplementaryViews(const std::string& kind);

  // A user tap on an item: single selection; the previous item is
  // deselected (DidDeselectItem), then DidSelectItem (also on a re-tap).
  void UserSelectItem(IndexPath path);

  void LayoutSubviews() override;

  // Platform internals: what the layout reads.
  int CachedSectionCount() const { return static_cast<int>(counts_.size()); }
  int CachedItemCount(int section) const;
  std::optional<Size> SizeForItem(Platform::CollectionViewLayout& layout, IndexPath path);
  void LayoutInvalidated();

 protected:
  ScrollViewDelegate* ActiveScrollDelegate() const override { return delegate_.get(); }
  bool InCallback() const override { return callbacks_ > 0; }
  void BoundsDidChange(const Rect& oldBounds) override;
  void ReleaseReferences() override;

 private:
  struct Registration {
    CellFactory Cell;
    ViewFactory Supplementary;
    std::string Nib;
  };
  using ElementKey = std::pair<std::string, IndexPath>;  // kind ("" for cells), path

  void AnswerPending();
  void Reload();
  void PrepareIfNeeded();
  void UpdateVisible();
  void Idle(const std::shared_ptr<CollectionReusableView>& view);
  void SetItemSelected(IndexPath path, bool selected);
  bool ValidPath(IndexPath path) const;

  std::shared_ptr<CollectionViewDataSource> dataSource_;
  std::shared_ptr<CollectionViewDelegate> delegate_;
  std::shared_ptr<Platform::CollectionViewLayout> layout_;
  std::shared_ptr<View> background_;
  bool allowsSelection_ = true;
  std::map<std::string, Registration> cellRegistrations_;
  std::map<std::pair<std::string, std::string>, Registration> supplementaryRegistrations_;
  std::map<std::string, std::vector<std::shared_ptr<CollectionReusableView>>> idle_;
  std::map<ElementKey, std::shared_ptr<CollectionReusableView>> visible_;
  std::set<IndexPath> pendingItems_;
  std::vector<int> counts_;
  std::set<IndexPath> selected_;
  bool needsReload_ = true;
  bool needsVisible_ = false;
  int callbacks_ = 0;
};

}  // namespace Platform
