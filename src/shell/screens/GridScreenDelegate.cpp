/*
 * Answers a grid's collection view and search bar on behalf of their screen. Sizes, cells and the
 * header find the screen through the collection itself, while selection and search use the weak
 * owner. The screen's Data gives the row count and its Adapter draws the rows. SelectedIndex links
 * the two sides: the selection callbacks write it, and cell building reads it to restore the
 * selection.
 */
#include "shell/screens/GridScreenDelegate.h"

#include "platform/CollectionViewCell.h"
#include "platform/CollectionViewLayoutAttributes.h"
#include "shell/theme/AlertHelper.h"
#include "shell/lists/BaseListModel.h"
#include "shell/grid/GridAdapter.h"
#include "shell/screens/GridScreenController.h"
#include "shell/grid/GridView.h"

namespace QuarnLib {

namespace {

// The fallback is the answer the caller gets when the step throws, after the failure is shown. The
// exception ends here and does not reach the collection view.
template <class Result, class Step>
Result Guarded(Result fallback, Step step) {
  try {
    return step();
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
    return fallback;
  }
}

template <class Step>
void Guarded(Step step) {
  try {
    step();
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
  }
}

// Null when the collection is not a GridView, as when the grid has no owner; callers then answer
// with no size, no rows or an unfilled cell.
std::shared_ptr<GridScreenController> OwnerOf(Platform::CollectionView& collection) {
  auto* grid = dynamic_cast<GridView*>(&collection);
  return grid ? grid->Owner() : nullptr;
}

// Callers store SelectedIndex first, so a row colour that depends on the selection is asked for
// with the new value. A row that has no cell at the moment is skipped.
void Recolour(Platform::CollectionView& collection, GridScreenController& owner, int row) {
  auto cell = collection.CellForItem(Platform::IndexPath::ForItem(row, 0));
  if (cell && owner.Adapter) cell->ContentView()->SetBackgroundColor(owner.Adapter->GetRowColor(row));
}

void Filter(GridScreenController& screen, const std::string& text) {
  Guarded([&] { screen.FilterRows(text); });
}

}  // namespace

std::optional<Platform::Size> GridScreenDelegate::SizeForItem(Platform::CollectionView& collection,
                                                              Platform::CollectionViewLayout&, Platform::IndexPath) {
  return Guarded(std::optional<Platform::Size>(), [&]() -> std::optional<Platform::Size> {
    auto owner = OwnerOf(collection);
    if (!owner || !owner->Adapter) return std::nullopt;
    return owner->Adapter->ItemSize();
  });
}

void GridScreenDelegate::DidSelectItem(Platform::CollectionView& collection, Platform::IndexPath path) {
  Guarded([&] {
    auto owner = Owner();
    if (!owner) return;
    owner->SelectedIndex = path.Item();
    Recolour(collection, *owner, path.Item());
  });
}

void GridScreenDelegate::DidDeselectItem(Platform::CollectionView& collection, Platform::IndexPath path) {
  Guarded([&] {
    auto owner = Owner();
    if (!owner) return;
    // -1 equals no item index, so CellForItem restores no selection after this.
    owner->SelectedIndex = -1;
    Recolour(collection, *owner, path.Item());
  });
}

int GridScreenDataSource::NumberOfSections(Platform::CollectionView&) { return 1; }

int GridScreenDataSource::NumberOfItems(Platform::CollectionView& collection, int) {
  return Guarded(0, [&] {
    auto owner = OwnerOf(collection);
    return owner && owner->Data ? owner->Data->Count() : 0;
  });
}

std::shared_ptr<Platform::CollectionViewCell> GridScreenDataSource::CellForItem(Platform::CollectionView& collection,
                                                                               Platform::IndexPath path) {
  // Dequeued outside the guard, so there is a cell to return even when the adapter fails to fill
  // it.
  auto cell = collection.DequeueReusableCell(CellIdentifier, path);
  Guarded([&] {
    auto owner = OwnerOf(collection);
    if (!owner || !owner->Adapter) return;
    owner->Adapter->BuildCell(*cell->ContentView(), path.Item());
    // With SelectedIndex 7, building item 7 in an unselected cell marks the cell and tells the
    // collection too, so both agree. A cell already selected is left alone, which avoids scrolling
    // to it again.
    if (path.Item() == owner->SelectedIndex && !cell->Selected()) {
      cell->SetSelected(true);
      collection.SelectItem(path, false, Platform::CollectionScrollPosition::CenteredVertically);
    }
  });
  return cell;
}

std::shared_ptr<Platform::CollectionReusableView> GridScreenDataSource::ViewForSupplementaryElement(
    Platform::CollectionView& collection, const std::string& kind, Platform::IndexPath path) {
  auto header = collection.DequeueReusableSupplementaryView(kind, HeaderIdentifier, path);
  Guarded([&] {
    auto owner = OwnerOf(collection);
    if (owner && owner->Adapter) owner->Adapter->BuildHeader(*header);
  });
  return header;
}

bool GridScreenSearchDelegate::ShouldBeginEditing(Platform::SearchBar& bar) {
  Guarded([&] { bar.SetShowsCancelButton(true, true); });
  return true;
}

bool GridScreenSearchDelegate::ShouldEndEditing(Platform::SearchBar& bar) {
  Guarded([&] { bar.SetShowsCancelButton(false, true); });
  return true;
}

void GridScreenSearchDelegate::CancelButtonClicked(Platform::SearchBar& bar) {
  Guarded([&] {
    bar.SetText("");
    bar.SetShowsCancelButton(false, true);
    bar.ResignFirstResponder();
  });
  // Runs even if the bar's update failed, and also drops a waiting search that would bring the old
  // text back.
  FilterNow("");
}

void GridScreenSearchDelegate::SearchButtonClicked(Platform::SearchBar& bar) {
  Guarded([&] { bar.ResignFirstResponder(); });
  // Without a waiting search, pendingText_ may be left from an earlier one and must not be
  // applied.
  if (pending_.IsActive()) FilterNow(pendingText_);
}

void GridScreenSearchDelegate::TextDidChange(Platform::SearchBar&, const std::string& text) {
  auto owner = Owner();
  // 10000 rows are still filtered at once; 10001 rows wait for the pause.
  const bool large = owner && owner->Data && owner->Data->Rows() && owner->Data->Rows()->size() > QuietSearchRows;
  if (!large) return FilterNow(text);
  pending_.Cancel();
  pendingText_ = text;
  std::weak_ptr<GridScreenController> weak = owner;
  // Typing "a" and then "ab" within 300 ms filters once, by "ab", since each key cancels the timer
  // before it. The timer holds the screen weakly and does nothing once it is gone.
  pending_ = Platform::Loop::Main().PostDelayed(SearchPause, [weak, text] {
    if (auto screen = weak.lock()) Filter(*screen, text);
  });
}

void GridScreenSearchDelegate::FilterNow(const std::string& text) {
  pending_.Cancel();
  if (auto owner = Owner()) Filter(*owner, text);
}

}  // namespace QuarnLib
