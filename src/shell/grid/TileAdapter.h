// Rows as tiles: columns of equal-width tiles, 50 points high, each with an
// optional image at the left, a title, and an optional detail icon at the
// right, in a standard flow layout. UnpagedTileAdapter never pages.
#pragma once

#include <memory>
#include <optional>

#include "shell/grid/GridAdapter.h"

namespace Platform {
class CollectionViewFlowLayout;
}

namespace QuarnLib {

class TileAdapter : public GridAdapter {
 public:
  using GridAdapter::GridAdapter;

  int PageSize() override { return SettingsPageSize(); }
  // The selected row in the accent colour, every other in the surface colour.
  Platform::ColorPtr GetRowColor(int row) override;
  std::shared_ptr<Platform::CollectionViewLayout> Layout() override;
  Platform::Size ItemSize() override;
  void BuildCell(Platform::View& content, int row) override;

  // Tile columns of the last size computation.
  int ColumnCount() const { return columnCount_; }

 private:
  std::shared_ptr<Platform::CollectionViewFlowLayout> layout_;
  int columnCount_ = 1;
  // Whether the model has the row-image operation: unknown until first asked.
  std::optional<bool> hasRowImages_;
};

class UnpagedTileAdapter : public TileAdapter {
 public:
  using TileAdapter::TileAdapter;
  int PageSize() override { return -1; }
};

}  // namespace QuarnLib
