// The query studio opened from a table and a query's result charted, as a
// person walks it in the terminal program on a phone and on a pad, against
// the real PostgreSQL server behind the standalone test bridge: the orders
// table's script (from the server's own catalogue) fills the studio's first
// tab; a grouping query's result opens in the result grid; the grid's menu
// opens a new chart, whose save stores it with the table's charts and plots
// the shown rows (a snapshot shows it); saved twice it is stored once, and
// the saved form closes without asking.
#include <gtest/gtest.h>

#include <cmath>

#include <sqlite3.h>

#include "PostgreSqlRoadScript.h"
#include "platform/chart/ChartPalette.h"
#include "platform/graphics/Image.h"
#include "support/PostgreSqlSample.h"
#include "support/TempFolder.h"

namespace {

using Road = QuarnTest::PostgreSqlRoadScript;

// Pixels of the picture in the first series colour.
int FirstSeriesPixels(const Platform::Image& image) {
  const auto& color = Platform::ChartPalette::SeriesColor(0);
  auto near = [](std::uint8_t channel, double wanted) { return std::abs(channel - wanted * 255) <= 3; };
  int count = 0;
  for (int y = 0; y < image.PixelHeight(); ++y)
    for (int x = 0; x < image.PixelWidth(); ++x) {
      const auto pixel = image.GetPixel(x, y);
      if (pixel.Alpha == 255 && near(pixel.Red, color.Red) && near(pixel.Green, color.Green) &&
          near(pixel.Blue, color.Blue))
        ++count;
    }
  return count;
}

// The stored charts as "<kind>|<table>|<name>" rows, in storing order.
std::vector<std::string> StoredCharts(const std::string& database) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << database;
  std::vector<std::string> rows;
  auto keep = [](void* target, int, char** values, char**) {
    static_cast<std::vector<std::string>*>(target)->push_back(values[0] ? values[0] : "");
    return 0;
  };
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, "SELECT Key || '|' || TableName || '|' || Name FROM ChartDefinition ORDER BY Id", keep,
                         &rows, &error),
            SQLITE_OK)
      << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
  return rows;
}

class QueryChartRoad : public ::testing::TestWithParam<std::string> {};

TEST_P(QueryChartRoad, OpensTheStudioFromATableAndChartsAResult) {
  QuarnTest::PostgreSqlSampleServer server;
  QuarnTest::TempFolder folder;
  const std::string shot = folder / "plot.png";
  const auto run =
      Road::Run(server, folder, "tests/e2e/scripts/query-chart-road.quarn", GetParam(), {{"${SHOT}", shot}});
  const std::string& out = run.Output;
  EXPECT_EQ(run.Status, 0) << out;
  EXPECT_EQ(out.find("\nerror"), std::string::npos) << out;
  // The studio opened from the table list: its first tab holds the orders
  // table's script, which runs unchanged and offers its result.
  const auto studio = out.find("> tap t5");
  ASSERT_NE(studio, std::string::npos) << out;
  EXPECT_NE(out.find("i1 [[SELECT id, customer_id, \"Amount\", placed, paid, note / FROM sales.orders]]", studio),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("b:Back  b:Run  b:Table", studio), std::string::npos) << out;
  // The result grid, its menu, and the chart of the shown rows: the sample's
  // four customers, each with the sum of its orders.
  const auto grid = out.find("== Result ==", studio);
  ASSERT_NE(grid, std::string::npos) << out;
  EXPECT_NE(out.find(" m0 New chart", grid), std::string::npos) << out;
  const auto chart = out.find("x numerical \"customer_id\", y numerical \"Amount\"", grid);
  ASSERT_NE(chart, std::string::npos) << out;
  EXPECT_NE(out.find("column \"Amount\": 4 points", chart), std::string::npos) << out;
  // Back from the chart: the form as it was; its Save plots again.
  EXPECT_NE(out.find("f11  Aggregate  Sum >", chart), std::string::npos) << out;
  const auto again = out.find("> tap Save", chart);
  ASSERT_NE(again, std::string::npos) << out;
  EXPECT_NE(out.find("column \"Amount\": 4 points", again), std::string::npos) << out;
  // Saved, the form closes without asking: the grid is next.
  const auto closed = out.find("> back", out.find("> back", again) + 1);
  ASSERT_NE(closed, std::string::npos) << out;
  EXPECT_EQ(out.find("Unsaved changes", again), std::string::npos) << out;
  EXPECT_NE(out.find("== Result ==", closed), std::string::npos) << out;
  // Stored once, with the orders table's charts (PostgreSQL is kind 4).
  EXPECT_EQ(StoredCharts(Road::DataFolder(folder) + "/Documents/quarn.sqlite"),
            std::vector<std::string>{"4|shop.sales.orders|Totals"});
  // The snapshot shows the plotted columns.
  auto picture = Platform::Image::FromFile(shot);
  ASSERT_TRUE(picture) << shot;
  EXPECT_GT(FirstSeriesPixels(*picture), 200);
  EXPECT_EQ(out.find(Road::BridgePassword), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Devices, QueryChartRoad, ::testing::Values("phone", "pad"));

}  // namespace
