/*
 * Builds the attributes of cells and supplementary views, which differ only in that a cell's kind
 * is empty.
 */
#include "platform/CollectionViewLayoutAttributes.h"

namespace Platform {

std::shared_ptr<CollectionViewLayoutAttributes> CollectionViewLayoutAttributes::ForCell(IndexPath path) {
  return std::make_shared<CollectionViewLayoutAttributes>(path, "");
}

// An empty kind here would give attributes that count as a cell's.
std::shared_ptr<CollectionViewLayoutAttributes> CollectionViewLayoutAttributes::ForSupplementaryView(std::string kind,
                                                                                                     IndexPath path) {
  return std::make_shared<CollectionViewLayoutAttributes>(path, std::move(kind));
}

}  // namespace Platform
