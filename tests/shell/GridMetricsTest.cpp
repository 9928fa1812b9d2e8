// Tile sizes, tile and row counts, column scaling and the sticky header.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shell/grid/GridMetrics.h"

using namespace QuarnLib;

namespace {

TEST(GridMetrics, TileSizesForPhoneAndPadWidths) {
  struct Case {
    double width;
    double tile;
    int columns;
  };
  const Case cases[] = {
      {299, 269, 1},              // narrower than one tile: the tile takes what is left
      {300, 270, 1},              // one tile less the margins
      {320, 290, 1},              // phone portrait
      {568, 538, 1},              // phone landscape
      {620, 590, 1},              // two are tried and do not fit
      {645, 300, 2},              // exactly two tiles and their spacing
      {768, 300 + 123 / 2.0, 2},  // pad portrait: 723 available, 123 shared by 2
      {1024, 300 + 64 / 3.0, 3},  // pad landscape: 964 available, 64 shared by 3
  };
  for (const auto& c : cases) {
    TileGeometry g = GridMetrics::TileSizeFor(c.width);
    EXPECT_DOUBLE_EQ(g.TileWidth, c.tile) << c.width;
    EXPECT_EQ(g.ColumnCount, c.columns) << c.width;
  }
}

TEST(GridMetrics, AWidthWithoutRoomGivesNoTileInsteadOfANegativeOne) {
  for (double width : {0.0, 10.0, 30.0}) {
    TileGeometry g = GridMetrics::TileSizeFor(width);
    EXPECT_EQ(g.TileWidth, 0) << width;
    EXPECT_EQ(g.ColumnCount, 1) << width;
  }
  EXPECT_DOUBLE_EQ(GridMetrics::TileSizeFor(31).TileWidth, 1);
}

TEST(GridMetrics, TileCountAndRowsPerScreenOnBothProfiles) {
  EXPECT_EQ(GridMetrics::TileCount(320, 568), 1 * 8 + 2);
  EXPECT_EQ(GridMetrics::TileCount(568, 320), 1 * 4 + 2);
  EXPECT_EQ(GridMetrics::TileCount(768, 1024), 2 * 15 + 2);
  EXPECT_EQ(GridMetrics::TileCount(1024, 768), 3 * 11 + 2);
  EXPECT_EQ(GridMetrics::TileCount(600, 600), 1 * 9 + 2);
  EXPECT_EQ(GridMetrics::RowsPerScreen(568), 14);
  EXPECT_EQ(GridMetrics::RowsPerScreen(320), 8);
  EXPECT_EQ(GridMetrics::RowsPerScreen(1024), 25);
  EXPECT_EQ(GridMetrics::RowsPerScreen(768), 19);
}

TEST(GridMetrics, ColumnsNarrowerThanTheViewAreWidenedToFillIt) {
  // Id, Name and an image column.
  std::vector<int> widths = {40, 120, 35};
  GridMetrics::ScaleToFill(widths, {true, true, false}, 320);
  EXPECT_EQ(widths, (std::vector<int>{80, 240, 35}));  // image columns keep their width

  std::vector<int> wide = {200, 200};
  GridMetrics::ScaleToFill(wide, {true, true}, 320);
  EXPECT_EQ(wide, (std::vector<int>{200, 200}));  // wider than the view: left alone

  std::vector<int> zero = {0, 35};
  GridMetrics::ScaleToFill(zero, {true, false}, 320);
  EXPECT_EQ(zero, (std::vector<int>{0, 35}));  // a zero total is not divided by
}

TEST(GridMetrics, StickyHeaderFollowsTheOffsetBetweenTheFirstAndLastRows) {
  Platform::Rect first{{0, 35}, {320, 35}}, last{{0, 35 * 10}, {320, 35}};
  EXPECT_DOUBLE_EQ(GridMetrics::StickyHeaderY(0, 35, first, last), 0);
  EXPECT_DOUBLE_EQ(GridMetrics::StickyHeaderY(100, 35, first, last), 100);
  EXPECT_DOUBLE_EQ(GridMetrics::StickyHeaderY(1000, 35, first, last), 350);
  EXPECT_DOUBLE_EQ(GridMetrics::StickyHeaderY(-20, 35, first, last), 0);
  // One row: the header stays above it.
  EXPECT_DOUBLE_EQ(GridMetrics::StickyHeaderY(50, 35, first, first), 35);
  EXPECT_TRUE(std::isnan(GridMetrics::StickyHeaderY(NAN, 35, first, last)));
}

}  // namespace
