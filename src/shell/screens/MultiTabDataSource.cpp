/*
 * Feeds the tab strip from the host's Tabs vector, with row n standing for Tabs[n], and turns a
 * tap on a row into SelectTab on the host. Nothing is cached here, so the strip has to be reloaded
 * after Tabs changes.
 */
#include "shell/screens/MultiTabDataSource.h"

#include "platform/Errors.h"
#include "shell/theme/AlertHelper.h"
#include "shell/screens/MultiTabScreenController.h"
#include "shell/screens/TabPageCollectionViewCell.h"

namespace QuarnLib {

int MultiTabDataSource::NumberOfItems(Platform::CollectionView&, int) {
  auto owner = Owner();
  return owner ? static_cast<int>(owner->Tabs.size()) : 0;
}

std::shared_ptr<Platform::CollectionViewCell> MultiTabDataSource::CellForItem(Platform::CollectionView& collection,
                                                                             Platform::IndexPath path) {
  auto cell = Platform::CheckedCast<TabPageCollectionViewCell>(
      collection.DequeueReusableCell(TabPageCollectionViewCell::Key, path));
  if (!cell) throw Platform::InvalidCast("A tab cell must be a tab page cell");
  auto owner = Owner();
  // A row past the end, or a host already gone, leaves the cell without an Update, but a cell is
  // still returned.
  if (owner && path.Row >= 0 && path.Row < static_cast<int>(owner->Tabs.size()))
    cell->Update(owner, *owner->Tabs[static_cast<std::size_t>(path.Row)], path.Row);
  return cell;
}

void MultiTabDelegate::DidSelectItem(Platform::CollectionView&, Platform::IndexPath path) {
  // A failure while switching tabs is shown here instead of passing into the collection view that
  // made the call.
  try {
    auto owner = Owner();
    if (owner && path.Row >= 0 && path.Row < static_cast<int>(owner->Tabs.size()))
      owner->SelectTab(owner->Tabs[static_cast<std::size_t>(path.Row)]);
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
  }
}

}  // namespace QuarnLib
