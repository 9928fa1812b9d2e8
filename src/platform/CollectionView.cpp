/*
 * Shows a data source's items where a layout places them, attaching views only for elements in the
 * visible rectangle. Changes to the data, layout or bounds mark work as pending and ask for a
 * layout pass; AnswerPending, run by that pass or by a query, carries it out. A reload reads the
 * counts, then UpdateVisible prepares an invalid layout, sends unwanted views to the idle pools
 * and asks the data source for those it lacks. While callbacks_ is above zero, queries answer from
 * cached state instead of starting a nested update.
 */
#include "platform/CollectionView.h"

#include <algorithm>

#include "platform/CollectionViewCell.h"
#include "platform/CollectionViewLayout.h"
#include "platform/DepthScope.h"
#include "platform/Errors.h"
#include "platform/NibRegistry.h"

namespace Platform {

// The layout is required because later steps such as PrepareIfNeeded use layout_ without testing
// it.
CollectionView::CollectionView(const Rect& frame, std::shared_ptr<Platform::CollectionViewLayout> layout)
    : ScrollView(frame), layout_(std::move(layout)) {
  if (!layout_) throw ArgumentError("a collection view needs a layout");
}

void CollectionView::SetDataSource(std::shared_ptr<CollectionViewDataSource> dataSource) {
  Store(dataSource_, std::move(dataSource));
  ReloadData();
}

void CollectionView::SetDelegate(std::shared_ptr<CollectionViewDelegate> delegate) {
  Store(delegate_, std::move(delegate));
  LayoutInvalidated();
}

void CollectionView::SetCollectionViewLayout(std::shared_ptr<Platform::CollectionViewLayout> layout, bool) {
  CheckUsable();
  if (!layout) throw ArgumentError("a collection view needs a layout");
  layout_ = std::move(layout);
  // The new layout may still be marked valid from use elsewhere; clearing the flag makes
  // PrepareIfNeeded attach and prepare it for this view.
  layout_->SetValid(false);
  needsVisible_ = true;
  SetNeedsLayout();
}

void CollectionView::RegisterClassForCell(CellFactory factory, const std::string& identifier) {
  CheckUsable();
  cellRegistrations_[identifier] = Registration{std::move(factory), {}, {}};
}

void CollectionView::RegisterNibForCell(const std::string& nibName, const std::string& identifier) {
  CheckUsable();
  cellRegistrations_[identifier] = Registration{{}, {}, nibName};
}

void CollectionView::RegisterClassForSupplementaryView(ViewFactory factory, const std::string& kind,
                                                       const std::string& identifier) {
  CheckUsable();
  supplementaryRegistrations_[{kind, identifier}] = Registration{{}, std::move(factory), {}};
}

std::shared_ptr<CollectionViewCell> CollectionView::DequeueReusableCell(const std::string& identifier, IndexPath) {
  CheckUsable();
  auto& pool = idle_[identifier];
  // Cells and supplementary views share the idle_ map: a header filed under "SectionHeader/a"
  // lands in the pool of a cell identifier spelt the same, so entries that are not cells are
  // passed over.
  for (auto it = pool.begin(); it != pool.end(); ++it)
    if (auto cell = std::dynamic_pointer_cast<CollectionViewCell>(*it)) {
      pool.erase(it);
      // A reused cell starts unselected, as after its reuse preparation;
      // the collection marks it again when its new item is selected.
      cell->SetSelected(false);
      return cell;
    }
  auto registration = cellRegistrations_.find(identifier);
  if (registration == cellRegistrations_.end())
    throw NotFound("no cell is registered under the identifier " + identifier);
  std::shared_ptr<CollectionViewCell> cell;
  if (!registration->second.Nib.empty()) {
    auto root = NibRegistry::Instantiate(registration->second.Nib, nullptr).Root;
    cell = std::dynamic_pointer_cast<CollectionViewCell>(root);
    if (!cell) throw InvalidCast("the nib " + registration->second.Nib + " makes no collection view cell");
  } else {
    cell = registration->second.Cell();
  }
  if (!cell) throw InvalidOperation("the cell factory of " + identifier + " made no cell");
  // Idle files the cell under this identifier, so it must match the one a later dequeue looks up.
  cell->SetReuseIdentifier(identifier);
  return cell;
}

std::shared_ptr<CollectionReusableView> CollectionView::DequeueReusableSupplementaryView(const std::string& kind,
                                                                                        const std::string& identifier,
                                                                                        IndexPath) {
  CheckUsable();
  std::string poolName = kind + "/" + identifier;
  auto& pool = idle_[poolName];
  if (!pool.empty()) {
    auto view = pool.front();
    pool.erase(pool.begin());
    return view;
  }
  auto registration = supplementaryRegistrations_.find({kind, identifier});
  if (registration == supplementaryRegistrations_.end())
    throw NotFound("no " + kind + " view is registered under the identifier " + identifier);
  auto view = registration->second.Supplementary();
  if (!view) throw InvalidOperation("the view factory of " + identifier + " made no view");
  view->SetReuseIdentifier(poolName);
  return view;
}

void CollectionView::ReloadData() {
  CheckUsable();
  needsReload_ = true;
  SetNeedsLayout();
}

void CollectionView::ReloadItems(const std::vector<IndexPath>& paths) {
  CheckUsable();
  // Duplicates count once. A path with no visible cell needs no work, as its cell is fetched when
  // it comes into view.
  pendingItems_.insert(paths.begin(), paths.end());
  SetNeedsLayout();
}

void CollectionView::LayoutInvalidated() {
  if (layout_) layout_->SetValid(false);
  needsVisible_ = true;
  SetNeedsLayout();
}

void CollectionView::BoundsDidChange(const Rect& oldBounds) {
  ScrollView::BoundsDidChange(oldBounds);
  // Attached first, so the layout can reach this view while it answers. Scrolling brings in other
  // elements even when the frames stay valid, so needsVisible_ is raised in any case.
  layout_->Attach(SelfAs<CollectionView>());
  if (layout_->ShouldInvalidateLayoutForBoundsChange(Bounds())) layout_->SetValid(false);
  needsVisible_ = true;
  SetNeedsLayout();
}

void CollectionView::LayoutSubviews() {
  ScrollView::LayoutSubviews();
  AnswerPending();
}

void CollectionView::AnswerPending() {
  if (callbacks_ > 0 || IsDisposed()) return;
  // A callback may drop the last outside reference to this view; keep holds it until the loop
  // ends.
  auto keep = shared_from_this();
  // A callback can ask for more work, such as ReloadData from CellForItem, which the next round
  // picks up. After four rounds the rest stays flagged for a later pass, so a callback that asks
  // every time cannot loop forever.
  for (int round = 0; round < 4; ++round) {
    bool invalid = layout_ && !layout_->IsValid();
    if (!(needsReload_ || needsVisible_ || invalid || !pendingItems_.empty())) break;
    if (needsReload_) Reload();
    else UpdateVisible();
  }
}

int CollectionView::CachedItemCount(int section) const {
  if (section < 0 || section >= static_cast<int>(counts_.size())) return 0;
  return counts_[static_cast<std::size_t>(section)];
}

std::optional<Size> CollectionView::SizeForItem(Platform::CollectionViewLayout& layout, IndexPath path) {
  auto delegate = delegate_;
  if (!delegate) return std::nullopt;
  DepthScope scope(callbacks_);
  return delegate->SizeForItem(*this, layout, path);
}

void CollectionView::Reload() {
  // Cleared before any callback runs, so a reload requested during one stays pending.
  needsReload_ = false;
  pendingItems_.clear();
  auto previous = std::move(visible_);
  visible_.clear();
  // The old views go idle before the data source is asked, so CellForItem can dequeue them. They
  // stay attached until the new set is known, which spares reused views a removal.
  for (const auto& [key, view] : previous) idle_[view->ReuseIdentifier()].push_back(view);
  selected_.clear();
  // Counts are gathered aside, so a query from these callbacks still sees the previous ones.
  // Negative answers count as zero.
  std::vector<int> counts;
  if (auto dataSource = dataSource_) {
    DepthScope scope(callbacks_);
    int sections = std::max(0, dataSource->NumberOfSections(*this));
    for (int s = 0; s < sections; ++s) counts.push_back(std::max(0, dataSource->NumberOfItems(*this, s)));
  }
  counts_ = std::move(counts);
  layout_->SetValid(false);
  UpdateVisible();
  for (const auto& [key, view] : previous) {
    bool shown = std::any_of(visible_.begin(), visible_.end(), [&](const auto& v) { return v.second == view; });
    if (!shown && !view->IsDisposed() && view->Superview().get() == this) view->RemoveFromSuperview();
  }
}

void CollectionView::PrepareIfNeeded() {
  if (layout_->IsValid()) return;
  layout_->Attach(SelfAs<CollectionView>());
  // Set before PrepareLayout, so that an invalidation raised while preparing is kept and leads to
  // another round; set afterwards, it would wipe that out.
  layout_->SetValid(true);
  layout_->PrepareLayout();
  SetContentSize(layout_->CollectionViewContentSize());
}

bool CollectionView::ValidPath(IndexPath path) const {
  return path.Section >= 0 && path.Section < static_cast<int>(counts_.size()) && path.Row >= 0 &&
         path.Row < counts_[static_cast<std::size_t>(path.Section)];
}

void CollectionView::UpdateVisible() {
  needsVisible_ = false;
  auto layout = layout_;
  PrepareIfNeeded();
  std::vector<LayoutAttributesPtr> elements;
  // A layout may name items beyond the current counts; they are dropped so the data source is not
  // asked for them. Supplementary views are not held to the counts, so an empty section can have a
  // header.
  for (auto& attributes : layout->LayoutAttributesForElementsInRect(Bounds()))
    if (attributes && !attributes->Hidden() && (!attributes->IsCell() || ValidPath(attributes->Path())))
      elements.push_back(attributes);
  // Index order; the supplementary views after the cells of their section.
  std::stable_sort(elements.begin(), elements.end(), [](const auto& a, const auto& b) {
    if (a->Path().Section != b->Path().Section) return a->Path().Section < b->Path().Section;
    if (a->IsCell() != b->IsCell()) return a->IsCell();
    // Kinds compare by name, so a section's SectionFooter comes before its SectionHeader.
    if (a->Kind() != b->Kind()) return a->Kind() < b->Kind();
    return a->Path().Row < b->Path().Row;
  });
  auto wants = [&](const ElementKey& key) {
    return std::any_of(elements.begin(), elements.end(),
                       [&](const auto& e) { return e->Kind() == key.first && e->Path() == key.second; });
  };
  for (auto it = visible_.begin(); it != visible_.end();) {
    // Only cells are reloaded; a supplementary view at a pending path is kept. The old cell goes
    // idle, so the data source may get the same object back when it dequeues.
    bool reloaded = it->first.first.empty() && pendingItems_.count(it->first.second);
    if (wants(it->first) && !reloaded) {
      ++it;
      continue;
    }
    Idle(it->second);
    it = visible_.erase(it);
  }
  // Emptied before the data source is called, so that ReloadItems from a callback waits for the
  // next round.
  pendingItems_.clear();
  auto self = SelfAs<CollectionView>();
  std::vector<std::pair<int, std::shared_ptr<CollectionReusableView>>> ordered;
  for (const auto& attributes : elements) {
    ElementKey key{attributes->Kind(), attributes->Path()};
    auto found = visible_.find(key);
    std::shared_ptr<CollectionReusableView> view = found == visible_.end() ? nullptr : found->second;
    if (!view) {
      auto dataSource = dataSource_;
      if (!dataSource) break;
      {
        DepthScope scope(callbacks_);
        if (attributes->IsCell()) view = dataSource->CellForItem(*this, attributes->Path());
        else view = dataSource->ViewForSupplementaryElement(*this, attributes->Kind(), attributes->Path());
      }
      // A missing cell is an error, but a supplementary view may be absent; it is then asked for
      // again on each later update that wants it.
      if (!view) {
        if (attributes->IsCell())
          throw InvalidOperation("the collection's data source returned no cell for item " +
                                 attributes->Path().ToText());
        continue;
      }
      // The data source may return a view without dequeueing it. Taking it out of the pools keeps
      // it from being handed out for another element while it is shown.
      for (auto& [id, pool] : idle_) std::erase(pool, view);
      view->SetCollection(self, attributes->Path());
      visible_[key] = view;
    }
    view->SetFrame(attributes->Frame());
    if (auto cell = std::dynamic_pointer_cast<CollectionViewCell>(view))
      cell->SetSelected(selected_.count(attributes->Path()) != 0);
    ordered.emplace_back(attributes->ZIndex(), view);
  }
  // Z order: higher indexes in front, index order among equals.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [z, view] : ordered) AddSubview(view);
}

void CollectionView::Idle(const std::shared_ptr<CollectionReusableView>& view) {
  idle_[view->ReuseIdentifier()].push_back(view);
  if (!view->IsDisposed() && view->Superview().get() == this) view->RemoveFromSuperview();
}

void CollectionView::SetItemSelected(IndexPath path, bool selected) {
  // The item need not be visible: its path is recorded, and UpdateVisible marks the cell once it
  // appears.
  if (selected) selected_.insert(path);
  else selected_.erase(path);
  if (auto it = visible_.find({"", path}); it != visible_.end())
    if (auto cell = std::dynamic_pointer_cast<CollectionViewCell>(it->second)) cell->SetSelected(selected);
}

void CollectionView::SelectItem(IndexPath path, bool, int position) {
  CheckUsable();
  // Loops over a copy because SetItemSelected erases from selected_.
  for (auto other : std::set<IndexPath>(selected_))
    if (other != path) SetItemSelected(other, false);
  SetItemSelected(path, true);
  if (position == CollectionScrollPosition::None) return;
  PrepareIfNeeded();
  auto attributes = layout_->LayoutAttributesForItem(path);
  if (!attributes) return;
  Rect frame = attributes->Frame();
  Rect bounds = Bounds();
  Point offset = bounds.Origin;
  // With a height of 400 and an item from 1000 to 1050, centring gives 1025 - 200 = 825, Top gives
  // 1000 and Bottom gives 1050 - 400 = 650. If several bits for one axis are set, the last one
  // tested wins.
  if (position & CollectionScrollPosition::CenteredVertically) offset.Y = frame.MidY() - bounds.Height() / 2;
  if (position & CollectionScrollPosition::Top) offset.Y = frame.MinY();
  if (position & CollectionScrollPosition::Bottom) offset.Y = frame.MaxY() - bounds.Height();
  if (position & CollectionScrollPosition::CenteredHorizontally) offset.X = frame.MidX() - bounds.Width() / 2;
  if (position & CollectionScrollPosition::Left) offset.X = frame.MinX();
  if (position & CollectionScrollPosition::Right) offset.X = frame.MaxX() - bounds.Width();
  SetContentOffset(ClampOffset(offset));
}

void CollectionView::DeselectItem(IndexPath path, bool) {
  CheckUsable();
  SetItemSelected(path, false);
}

std::vector<IndexPath> CollectionView::IndexPathsForSelectedItems() const {
  CheckUsable();
  return std::vector<IndexPath>(selected_.begin(), selected_.end());
}

std::shared_ptr<CollectionViewCell> CollectionView::CellForItem(IndexPath path) {
  CheckUsable();
  AnswerPending();
  auto it = visible_.find({"", path});
  return it == visible_.end() ? nullptr : std::dynamic_pointer_cast<CollectionViewCell>(it->second);
}

int CollectionView::NumberOfSections() {
  CheckUsable();
  AnswerPending();
  return static_cast<int>(counts_.size());
}

int CollectionView::NumberOfItemsInSection(int section) {
  CheckUsable();
  AnswerPending();
  return CachedItemCount(section);
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::VisibleCells() {
  CheckUsable();
  AnswerPending();
  std::vector<std::shared_ptr<CollectionViewCell>> cells;
  // The kind test leaves out a supplementary view that happens to be a cell object. The order is
  // that of the keys, not the z order.
  for (const auto& [key, view] : visible_)
    if (auto cell = std::dynamic_pointer_cast<CollectionViewCell>(view); cell && key.first.empty()) cells.push_back(cell);
  return cells;
}

std::vector<std::shared_ptr<CollectionReusableView>> CollectionView::VisibleSupplementaryViews(const std::string& kind) {
  CheckUsable();
  AnswerPending();
  std::vector<std::shared_ptr<CollectionReusableView>> views;
  for (const auto& [key, view] : visible_)
    if (key.first == kind) views.push_back(view);
  return views;
}

void CollectionView::UserSelectItem(IndexPath path) {
  CheckUsable();
  AnswerPending();
  if (!allowsSelection_ || !ValidPath(path)) return;
  auto keep = shared_from_this();
  auto delegate = delegate_;
  // Each report follows its own change: in DidDeselectItem the old item is already unselected,
  // while the new one is marked only after this loop.
  for (auto other : std::set<IndexPath>(selected_)) {
    if (other == path) continue;
    SetItemSelected(other, false);
    if (delegate) {
      DepthScope scope(callbacks_);
      delegate->DidDeselectItem(*this, other);
    }
  }
  SetItemSelected(path, true);
  if (delegate) {
    DepthScope scope(callbacks_);
    delegate->DidSelectItem(*this, path);
  }
}

// Drops the strong references to the data source and delegate, which could otherwise keep an
// ownership cycle alive when they hold this view.
void CollectionView::ReleaseReferences() {
  ScrollView::ReleaseReferences();
  dataSource_.reset();
  delegate_.reset();
}

}  // namespace Platform
