// The chart road in the terminal program on a phone and on a pad, against
// the real PostgreSQL server behind the standalone test bridge: from a
// table's data screen its charts are opened, a monthly sum chart is defined
// and plotted over the page shown, and saved as a picture. The points agree
// with the same grouping run directly on the server; the saved picture is
// the chart as the screen shows it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "e2e/SampleRoad.h"
#include "platform/chart/ChartPalette.h"
#include "platform/graphics/Image.h"
#include "support/ImageFixtures.h"
#include "support/TempFolder.h"

namespace {

constexpr int Orders = 3000;
// The status and navigation bars above the chart, the toolbar below it.
constexpr int BarsAbove = 64;
constexpr int ToolbarHeight = 44;

// A decimal text without trailing zeros, as the chart labels its values.
std::string Shortest(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

bool Near(Platform::Pixel pixel, const Platform::Rgba& color) {
  return std::abs(pixel.Red - color.Red * 255) < 3 && std::abs(pixel.Green - color.Green * 255) < 3 &&
         std::abs(pixel.Blue - color.Blue * 255) < 3;
}

class ChartRoad : public QuarnTest::SampleRoad {};

TEST_P(ChartRoad, DefinesPlotsAndSavesAMonthlySumThatAgreesWithTheServer) {
  QuarnTest::TempFolder shots;
  const std::string shot = shots / "shot.png";
  const std::string out = Walk("chart-road.quarn", {{"${SHOT}", shot}}, "--compact-navigation");
  ExpectInOrder(out, {"== Table data ==", "t33:Chart", "== Charts ==", "== New Chart ==", "Monthly (icon-table)",
                      "== Monthly ==", "chart: \"Monthly\", x category \"placed\", y numerical \"Amount\", legend top",
                      "saved " + shot, "File name  i50 [Monthly.png]", "alert: Saved", "Preview: Monthly.png (PNG,",
                      "== Monthly =="});

  // The points: the page's rows grouped by month on the server, in order.
  const auto months = Query(
      "SELECT to_char(date_trunc('month', placed), 'Mon YYYY'), sum(\"Amount\") FROM (SELECT placed, \"Amount\" FROM "
      "sales.orders ORDER BY id LIMIT " +
      std::to_string(ShownPageSize(out, Orders)) + ") page GROUP BY 1, date_trunc('month', placed) ORDER BY date_trunc('month', placed)");
  ASSERT_FALSE(months.empty());
  std::string series = "column \"Amount\": " + std::to_string(months.size()) + " points";
  for (std::size_t i = 0; i < months.size() && i < 3; ++i)
    series += (i == 0 ? "  " : ", ") + months[i][0] + "=" + Shortest(months[i][1]);
  EXPECT_NE(out.find(series + "\n"), std::string::npos) << series << "\n" << out;

  // The picture is the chart view, one pixel a point, exactly as the screen
  // shows it below the bars; it is not blank and holds the series colour.
  const auto picture = Platform::Image::FromFile(Data() + "/Documents/Monthly.png");
  const auto screen = Platform::Image::FromFile(shot);
  ASSERT_TRUE(picture && screen);
  ASSERT_EQ(picture->PixelWidth(), screen->PixelWidth());
  ASSERT_EQ(picture->PixelHeight(), screen->PixelHeight() - BarsAbove - ToolbarHeight);
  bool seriesColour = false;
  for (int y = 0; y < picture->PixelHeight(); y += 7)
    for (int x = 0; x < picture->PixelWidth(); x += 7) {
      const auto pixel = picture->GetPixel(x, y);
      ASSERT_TRUE(QuarnTest::PixelNear(pixel, screen->GetPixel(x, y + BarsAbove))) << x << "," << y;
      seriesColour = seriesColour || Near(pixel, Platform::ChartPalette::SeriesColor(0));
    }
  EXPECT_TRUE(seriesColour);
}

INSTANTIATE_TEST_SUITE_P(Devices, ChartRoad, ::testing::Values("phone", "pad"));

}  // namespace
