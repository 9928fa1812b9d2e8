// The arithmetic of grid layouts, apart from the views: how many tiles fit a
// width, how wide they are, how many tiles and rows fit the screen, how
// column widths are scaled to fill a view, and where a sticky header sits.
#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace QuarnLib {

struct TileGeometry {
  // Width of one tile; 0 when the width leaves no room for a tile.
  double TileWidth = 0;
  // Number of tile columns.
  int ColumnCount = 1;
};

class GridMetrics {
 public:
  static constexpr double PreferredTileWidth = 300;
  static constexpr double TileHeight = 50;
  static constexpr double TileRowHeight = 65;
  static constexpr double GridRowHeight = 40;

  // Tiles of about 300 points in as many columns as fit `width` with 15
  // points between them and at the edges; the remainder is shared out.
  static TileGeometry TileSizeFor(double width);
  // Start-screen tiles to show on a screen of that size.
  static int TileCount(double screenWidth, double screenHeight);
  // 40-point grid rows that fit the screen height.
  static int RowsPerScreen(double screenHeight);
  // A width in whole points (rounded to the nearest point).
  static int WholePoints(double width);
  // Widens the widths of `scalable` columns so that together they fill
  // `viewWidth` when they sum to less than it; a zero total is left alone.
  // Both lists hold one entry per column, in the same order.
  static void ScaleToFill(std::vector<int>& widths, const std::vector<bool>& scalable, double viewWidth);
  // The y of a section header that stays visible while the content scrolls:
  // it follows the offset but stays between the section's first and last rows.
  static double StickyHeaderY(double contentOffsetY, double headerHeight, const Platform::Rect& firstRow,
                              const Platform::Rect& lastRow);
};

}  // namespace QuarnLib
