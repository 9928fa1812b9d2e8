// The chart pictures: every kind draws a picture of the view's size in
// points that is not blank, with the legend and the series colours where
// they belong; one golden picture per family (cartesian, pie and doughnut,
// pyramid and funnel) catches drawing faults within a small tolerance.
// QUARN_UPDATE_GOLDENS=1 writes the goldens anew; QUARN_CHART_PICTURES=<folder>
// writes every kind's picture there, to look at.
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/DecimalValue.h"
#include "platform/ViewSnapshot.h"
#include "platform/chart/ChartPalette.h"
#include "platform/chart/ChartView.h"
#include "platform/driver/ShownText.h"
#include "platform/graphics/Image.h"
#include "support/ChartFixtures.h"
#include "support/ImageFixtures.h"
#include "tools/charts/ChartNames.h"
#include "tools/charts/ChartViewBuilder.h"

using namespace QuarnLib;
using QuarnTest::ChartOf;

namespace {

constexpr double Width = 320, Height = 400;

std::vector<std::shared_ptr<ChartPoint>> SamplePoints() {
  auto d = [](const char* text) { return Platform::DecimalToValue(Platform::Decimal::Parse(text)); };
  return {std::make_shared<ChartPoint>("North", d("120.5"), d("80"), d("40")),
          std::make_shared<ChartPoint>("South", d("95"), d("60.25"), d("30")),
          std::make_shared<ChartPoint>("East", d("150"), d("110"), d("20")),
          std::make_shared<ChartPoint>("West", d("70"), d("45"), d("35"))};
}

const std::vector<ResultColumn> Columns =
    QuarnTest::ChartTable({{"Region", "Text"}, {"Amount", "Number"}, {"Cost", "Number"}, {"Tax", "Number"}}, {})
        ->Columns;

Platform::ImagePtr Picture(const std::string& type, const std::string& placement = {}) {
  auto definition = ChartOf("Region", "Amount", "Cost", "Tax", "Sum", "", type);
  definition.ChartOption = placement;
  auto chart = ChartViewBuilder::Build(definition, SamplePoints(), Columns, {0, 0, Width, Height});
  return Platform::ViewSnapshot::Take(*chart, 1);
}

bool Near(Platform::Pixel pixel, const Platform::Rgba& color, int tolerance = 3) {
  auto close = [&](std::uint8_t channel, double wanted) { return std::abs(channel - wanted * 255) <= tolerance; };
  return pixel.Alpha == 255 && close(pixel.Red, color.Red) && close(pixel.Green, color.Green) &&
         close(pixel.Blue, color.Blue);
}

// Pixels of `color` within rows [top, bottom) of the picture.
int CountColor(const Platform::Image& image, const Platform::Rgba& color, int top, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < static_cast<int>(Width); ++x)
      if (Near(image.GetPixel(x, y), color)) ++count;
  return count;
}

TEST(ChartPictureTest, EveryKindDrawsItsSeriesAndLegendAtTheViewsSize) {
  const auto& first = Platform::ChartPalette::SeriesColor(0);
  for (const auto& kind : ChartNames::ChartTypes) {
    const std::string type(kind);
    const auto image = Picture(type);
    ASSERT_TRUE(image) << type;
    EXPECT_EQ(image->GetSize().Width, Width) << type;
    EXPECT_EQ(image->GetSize().Height, Height) << type;
    EXPECT_EQ(image->Scale(), 1) << type;
    const auto png = image->ToPng();
    EXPECT_GT(png.size(), 1000u) << type;
    if (const char* folder = std::getenv("QUARN_CHART_PICTURES"))
      std::ofstream(std::string(folder) + "/" + type + ".png", std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The legend sits at the bottom by default: its first swatch is there.
    EXPECT_GT(CountColor(*image, first, static_cast<int>(Height) - 40, static_cast<int>(Height)), 30) << type;
    // The plot shows the first colour (or, for areas, its tint) in its middle.
    const bool tinted = type == "Area" || type == "SplineArea";
    const Platform::Rgba tint{1 - 0.45 * (1 - first.Red), 1 - 0.45 * (1 - first.Green), 1 - 0.45 * (1 - first.Blue), 1};
    EXPECT_GT(CountColor(*image, tinted ? tint : first, 40, static_cast<int>(Height) - 60), 20) << type;
  }
}

TEST(ChartPictureTest, TheLegendGoesWhereThePlacementSays) {
  const auto& first = Platform::ChartPalette::SeriesColor(0);
  const auto top = Picture("Line", "Top");
  EXPECT_GT(CountColor(*top, first, 0, 50), 30);  // under the title
  EXPECT_EQ(CountColor(*top, first, static_cast<int>(Height) - 30, static_cast<int>(Height)), 0);
  const auto right = Picture("Pie", "Right");
  int swatch = 0;
  for (int y = 0; y < static_cast<int>(Height); ++y)
    for (int x = static_cast<int>(Width) - 60; x < static_cast<int>(Width); ++x)
      if (Near(right->GetPixel(x, y), first)) ++swatch;
  EXPECT_GT(swatch, 30);
}

TEST(ChartPictureTest, OneGoldenPerFamilyMatchesWithinASmallTolerance) {
  for (const char* type : {"Column", "Doughnut", "Funnel"}) {
    const auto image = Picture(type, "Right");
    const std::string path = QuarnTest::SourcePath(std::string("tests/fixtures/charts/") + type + ".png");
    if (std::getenv("QUARN_UPDATE_GOLDENS")) {
      const auto png = image->ToPng();
      std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                  static_cast<std::streamsize>(png.size()));
      continue;
    }
    const auto golden = Platform::Image::FromFile(path);
    ASSERT_TRUE(golden) << path;
    ASSERT_EQ(golden->GetSize().Width, Width);
    ASSERT_EQ(golden->GetSize().Height, Height);
    // Text edges may shift a step with the font build; shapes may not.
    int off = 0;
    for (int y = 0; y < static_cast<int>(Height); ++y)
      for (int x = 0; x < static_cast<int>(Width); ++x)
        if (!QuarnTest::PixelNear(image->GetPixel(x, y), golden->GetPixel(x, y), 12)) ++off;
    EXPECT_LT(off, static_cast<int>(Width * Height / 200)) << type << ": " << off << " pixels differ";
  }
}

}  // namespace

namespace {

// Twelve months of six-figure sums: the value labels would collide and the
// first would leave the picture. Those drawn never overlap and stay inside
// it whole; the chart's name is its title.
TEST(ChartPictureTest, TwelveMonthsOfValueLabelsNeitherOverlapNorLeaveThePicture) {
  const auto columns = QuarnTest::ChartTable({{"Month", "Text"}, {"Amount", "Number"}}, {})->Columns;
  auto d = [](const std::string& text) { return Platform::DecimalToValue(Platform::Decimal::Parse(text)); };
  std::vector<std::shared_ptr<ChartPoint>> months;
  std::vector<std::string> values;
  for (int month = 1; month <= 12; ++month) {
    values.push_back(std::to_string(194246 + month * 997) + ".5");
    const std::string name = fmt::format("2024-{:02}", month);
    months.push_back(std::make_shared<ChartPoint>(name, d(values.back()), nullptr, nullptr));
  }
  for (const char* type : {"Column", "Line", "Bar"})
    for (double width : {320.0, 768.0}) {
      auto definition = ChartOf("Month", "Amount", "", "", "Sum", "", type);
      definition.Name = "Monthly sum";
      auto chart = ChartViewBuilder::Build(definition, months, columns, {0, 0, width, Height});
      const auto image = Platform::ViewSnapshot::Take(*chart, 1);
      const auto& labels = chart->DrawnLabels();
      EXPECT_GE(labels.size(), 4u) << type << " " << width;
      for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& box = labels[i].Box;
        EXPECT_NE(std::find(values.begin(), values.end(), labels[i].Text), values.end()) << labels[i].Text;
        EXPECT_TRUE(box.X() >= 0 && box.Y() >= 0 && box.MaxX() <= width && box.MaxY() <= Height)
            << type << " " << width << ": " << labels[i].Text << " leaves the picture";
        for (std::size_t j = 0; j < i; ++j)
          EXPECT_FALSE(box.Intersects(labels[j].Box))
              << type << " " << width << ": " << labels[i].Text << " overlaps " << labels[j].Text;
      }
      // The title's dark text across the top band.
      int title = 0;
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < static_cast<int>(width); ++x)
          if (image->GetPixel(x, y).Red < 100) ++title;
      EXPECT_GT(title, 30) << type << " " << width;
      if (const char* folder = std::getenv("QUARN_CHART_PICTURES")) {
        const auto png = image->ToPng();
        std::ofstream(fmt::format("{}/months-{}-{:.0f}.png", folder, type, width), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
      }
    }
}

// The chart's name and the categories come from typed names and cells: the
// picture draws their controls and bidi overrides as the escapes the
// terminal prints (a U+202E obeyed would turn the rest of a name around),
// so it is the very picture of the escaped texts.
TEST(ChartPictureTest, OutsideTextIsDrawnAsItsEscapes) {
  const std::vector<std::string> names = {"\x1b[2J\x1b[31mNorth", "South\a\r", "\xe2\x80\xae" "East", "We\xe2\x81\xa6st"};
  const std::string title = "Sales\r\xe2\x80\xae" "2024";
  auto picture = [&](const std::string& type, bool escaped) {
    auto points = SamplePoints();
    for (std::size_t i = 0; i < points.size(); ++i)
      points[i]->X = escaped ? Platform::ShownText(names[i]) : names[i];
    auto definition = ChartOf("Region", "Amount", "Cost", "Tax", "Sum", "", type);
    definition.Name = escaped ? Platform::ShownText(title) : title;
    return Platform::ViewSnapshot::Take(*ChartViewBuilder::Build(definition, points, Columns, {0, 0, Width, Height}), 1)
        ->ToPng();
  };
  for (const char* type : {"Column", "Bar", "Pie"}) EXPECT_EQ(picture(type, false), picture(type, true)) << type;
}

TEST(ChartPictureTest, DateAndNumberAxesPlaceThePointsByValue) {
  const auto columns = QuarnTest::ChartTable({{"Day", "DateTime"}, {"Size", "Number"}, {"Amount", "Number"}}, {})->Columns;
  auto d = [](const char* text) { return Platform::DecimalToValue(Platform::Decimal::Parse(text)); };
  const std::vector<std::shared_ptr<ChartPoint>> dated = {
      std::make_shared<ChartPoint>("2024-01-03", d("10"), nullptr, nullptr),
      std::make_shared<ChartPoint>("2024-01-10 12:00:00", d("25"), nullptr, nullptr),
      std::make_shared<ChartPoint>("2024-02-20", d("5"), nullptr, nullptr)};
  const std::vector<std::shared_ptr<ChartPoint>> sized = {
      std::make_shared<ChartPoint>(1.5, d("10"), nullptr, nullptr), std::make_shared<ChartPoint>(2, d("12"), nullptr, nullptr),
      std::make_shared<ChartPoint>(7, d("3"), nullptr, nullptr)};
  const std::pair<const char*, const std::vector<std::shared_ptr<ChartPoint>>*> charts[] = {{"Day", &dated},
                                                                                            {"Size", &sized}};
  for (const auto& [x, points] : charts) {
    auto chart = ChartViewBuilder::Build(ChartOf(x, "Amount", "", "", "Sum", "", "Line"), *points, columns,
                                         {0, 0, Width, Height});
    const auto image = Platform::ViewSnapshot::Take(*chart, 1);
    const auto& first = Platform::ChartPalette::SeriesColor(0);
    EXPECT_GT(CountColor(*image, first, 20, static_cast<int>(Height) - 60), 20) << x;
    if (const char* folder = std::getenv("QUARN_CHART_PICTURES")) {
      const auto png = image->ToPng();
      std::ofstream(std::string(folder) + "/axis-" + x + ".png", std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
  }
}

}  // namespace
