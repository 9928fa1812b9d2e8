/*
 * Pure arithmetic on sizes in points, with no state and no views, so each result depends on the
 * arguments alone. The tile functions start from the number of preferred widths that go into the
 * screen, then drop columns until tiles and margins fit.
 */
#include "shell/grid/GridMetrics.h"

#include <algorithm>
#include <cmath>

namespace QuarnLib {

namespace {
// 15 points at each edge and between neighbours: 30 for one column, 45 for two, 60 for three.
double Spacing(int columns) { return 30 + 15.0 * (columns - 1); }
}  // namespace

TileGeometry GridMetrics::TileSizeFor(double width) {
  double tile = PreferredTileWidth;
  int columns = width < PreferredTileWidth ? 1 : static_cast<int>(width / PreferredTileWidth);
  double available = width - Spacing(columns);
  if (available <= 0) return {0, 1};  // no room: nothing to share out
  if (available < PreferredTileWidth) {
    tile = available;
    columns = 1;
  } else if (PreferredTileWidth * columns + Spacing(columns) > width) {
    // Each dropped column also frees its gap, so available is computed again. At width 930 three
    // columns need 960; two leave 885 for tiles.
    while (columns != 1 && PreferredTileWidth * columns + Spacing(columns) > available) {
      --columns;
      available = width - Spacing(columns);
    }
    if (columns == 1) tile = available;
  }
  // What is left over is split evenly: 885 is 285 more than two tiles of 300, so each becomes
  // 442.5 wide, and 885 + 45 gives back 930.
  double remainder = std::fmod(available, tile * columns);
  tile += remainder / columns;
  return {tile, columns};
}

int GridMetrics::TileCount(double screenWidth, double screenHeight) {
  int width = static_cast<int>(screenWidth);
  int height = static_cast<int>(screenHeight);
  int tile = static_cast<int>(PreferredTileWidth);
  int count = width >= tile ? width / tile : 1;
  auto margins = [](int n) { return 30 + 15 * (n - 1); };
  int available = width - margins(count);
  if (available < tile) {
    count = 1;
  } else {
    while (count != 1 && tile * count + margins(count) > available) {
      --count;
      available = width - margins(count);
    }
  }
  // Full rows times columns, plus 2. A 700 by 1000 screen takes 2 columns and 15 rows, so 32
  // tiles.
  return count * (height / static_cast<int>(TileRowHeight)) + 2;
}

int GridMetrics::RowsPerScreen(double screenHeight) {
  return static_cast<int>(screenHeight) / static_cast<int>(GridRowHeight);
}

int GridMetrics::WholePoints(double width) { return static_cast<int>(std::lround(width)); }

void GridMetrics::ScaleToFill(std::vector<int>& widths, const std::vector<bool>& scalable, double viewWidth) {
  double total = 0;
  for (std::size_t i = 0; i < widths.size(); ++i)
    if (scalable[i]) total += widths[i];
  if (total <= 0 || total >= viewWidth) return;
  // The factor comes from the total before any change: widths 100 and 200 in a view of 450 become
  // 150 and 300. Each is rounded alone, so the sum can miss the view width slightly.
  for (std::size_t i = 0; i < widths.size(); ++i)
    if (scalable[i]) widths[i] = WholePoints(viewWidth / total * widths[i]);
}

double GridMetrics::StickyHeaderY(double contentOffsetY, double headerHeight, const Platform::Rect& firstRow,
                                  const Platform::Rect& lastRow) {
  // NaN propagates through both, as the platform's max and min do.
  auto nanMax = [](double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : std::max(a, b); };
  auto nanMin = [](double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : std::min(a, b); };
  // With a header of 40 and rows from y 40 to 160, offset -20 gives 0, 60 gives 60, and 200 stops
  // at 120, over the last row.
  return nanMin(nanMax(contentOffsetY, firstRow.MinY() - headerHeight), lastRow.MaxY() - headerHeight);
}

}  // namespace QuarnLib
