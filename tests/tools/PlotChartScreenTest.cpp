// The plot screen on a launched application: the builder pushes it with the
// chart built from the rows, a failed build pushes nothing, and saving
// writes the picture at the chart's size in points, returns to the chart
// and offers the preview, on a phone and a pad; a failed write shows the
// error and offers nothing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "records/FileNode.h"
#include "platform/Sandbox.h"
#include "platform/preview/PreviewController.h"
#include "shell/screens/PopupScreenController.h"
#include "tools/files/FileBrowserScreenController.h"
#include "platform/NavigationController.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"
#include "platform/chart/ChartView.h"
#include "platform/graphics/Image.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/screens/OrientationScreenController.h"
#include "support/ChartFixtures.h"
#include "support/FormsDriverTest.h"
#include "tools/charts/ChartDataBuilder.h"
#include "tools/charts/PlotChartCommands.h"
#include "tools/charts/PlotChartScreenController.h"

using namespace QuarnLib;
using QuarnTest::ChartOf;

namespace {

// The device name is the test parameter, so each test body runs once as a phone and once as a pad.
class PlotChartScreenTest : public QuarnTest::FormsDeviceTest {
 protected:
  void SetUp() override {
    FormsDeviceTest::SetUp();
    LaunchApp(Device());
  }

  // The file browser level in front: on top of the stack, or of a popup's.
  std::shared_ptr<FileBrowserScreenController> Browser(const std::shared_ptr<PlotChartScreenController>& chart) {
    // Covers both ways the browser can be presented, so the tests need not ask which device they
    // run on. The result is null when neither place holds one.
    if (auto browser = std::dynamic_pointer_cast<FileBrowserScreenController>(Navigation()->TopViewController()))
      return browser;
    // A popup has a navigation controller of its own, so the browser is that controller's top
    // screen. Each step may yield null, and the chain then ends in null instead of dereferencing
    // it.
    auto popup = chart->OpenPopup();
    auto navigation = popup ? std::dynamic_pointer_cast<Platform::NavigationController>(popup->Content()) : nullptr;
    return navigation ? std::dynamic_pointer_cast<FileBrowserScreenController>(navigation->TopViewController()) : nullptr;
  }

  // Looked up afresh on each call, through the running application's window, so it works only
  // after the launch in SetUp.
  static std::shared_ptr<Platform::NavigationController> Navigation() {
    return std::dynamic_pointer_cast<Platform::NavigationController>(
        QuarnLibApplication::Current()->Window()->RootViewController());
  }

  // Builds the chart from the top screen; the plot screen when one opened.
  std::shared_ptr<PlotChartScreenController> Plot(const std::shared_ptr<ResultTable>& table,
                                                   const ChartDefinition& chart) {
    // The top screen acts as presenter, so it is read before the build puts anything above it.
    Driver().Run([&] {
      auto presenter = std::dynamic_pointer_cast<OrientationScreenController>(Navigation()->TopViewController());
      ChartDataBuilder::BuildChart(table, chart, presenter);
    });
    // Lets the push finish before the top screen is read. If the build failed, the top is still
    // the old screen, the cast gives null, and callers use that as the sign of failure.
    RunUntilIdle();
    return std::dynamic_pointer_cast<PlotChartScreenController>(Navigation()->TopViewController());
  }

  // Three rows but only two regions, so North must be merged: its Cost is 4 + 1 = 5, while South
  // keeps 6. One Amount is the text "12.5" to mix strings with numbers in a numeric column.
  static std::shared_ptr<ResultTable> Sales() {
    return QuarnTest::ChartTable({{"Region", "Text"}, {"Amount", "Number"}, {"Cost", "Number"}},
                                 {{"North", 10, 4}, {"South", "12.5", 6}, {"North", 5, 1}});
  }
};

TEST_P(PlotChartScreenTest, TheBuilderPushesTheChartOfTheRows) {
  auto screen = Plot(Sales(), ChartOf("Region", "Amount", "Cost"));
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->Title(), "Sales");
  ASSERT_TRUE(screen->Chart);
  // One series for each value column, Amount and Cost. The two points are the distinct regions,
  // not the three rows, and the three columns are the category plus both values.
  EXPECT_EQ(screen->Chart->Series.size(), 2u);
  EXPECT_EQ(screen->Points.size(), 2u);
  EXPECT_EQ(screen->Columns.size(), 3u);
  EXPECT_EQ(screen->ActionCodes, (std::vector<int32_t>{12, 31}));
  // The chart must sit directly in the main view and fill it; the saved picture is later measured
  // against these same bounds.
  EXPECT_EQ(screen->Chart->Superview(), screen->mainView);
  EXPECT_EQ(screen->Chart->Bounds().Size, screen->mainView->Bounds().Size);
  const std::string shown = Render();
  EXPECT_NE(shown.find("Sales"), std::string::npos) << shown;
  EXPECT_NE(shown.find("x category \"Region\", y numerical \"Amount\", legend bottom (default)"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("column \"Cost\": 2 points  North=5, South=6"), std::string::npos) << shown;
}

// Cell values, column names and the chart's name are outside text: the
// chart's lines show their controls and bidi overrides escaped, never raw
// (the terminal escapes the rest of the screen as it prints it).
TEST_P(PlotChartScreenTest, OutsideTextInTheChartsLinesIsEscaped) {
  // The same string names the table column and the chart's value column. Both must match exactly,
  // or the build would fail on an unknown column before any escaping is tested.
  const std::string amount = "Amount\x1b[2J";
  auto chart = ChartOf("Region", amount);
  chart.Name = "Sum\a\xe2\x80\xae";
  auto screen = Plot(QuarnTest::ChartTable({{"Region", "Text"}, {amount, "Number"}},
                                           {{"\x1b[31mNorth\r\xe2\x80\xae" "tsaE", 10}, {"South", 5}}),
                     chart);
  ASSERT_TRUE(screen);
  const std::string shown = Render();
  EXPECT_NE(shown.find("chart: \"Sum\\x07\\u202e\", x category \"Region\", y numerical \"Amount\\x1b[2J\""),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("column \"Amount\\x1b[2J\": 2 points  \\x1b[31mNorth\\x0d\\u202etsaE=10, South=5"),
            std::string::npos)
      << shown;
  for (const auto& line : screen->Chart->DescriptionLines()) {
    // The unsigned type matters: where char is signed, the bytes of non-ASCII UTF-8 text are
    // negative and would fail this comparison.
    for (unsigned char c : line) EXPECT_GE(c, 0x20) << line;
    // Needs its own search, because all three bytes of the override are above 0x20 and pass the
    // loop above.
    EXPECT_EQ(line.find("\xe2\x80\xae"), std::string::npos) << line;
  }
}

// An empty result is not an error as long as the columns exist; compare the next test, where a
// column is missing.
TEST_P(PlotChartScreenTest, NoRowsStillOpensTheChart) {
  auto screen = Plot(QuarnTest::ChartTable({{"Region", "Text"}, {"Amount", "Number"}}, {}), ChartOf("Region", "Amount"));
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->Points.empty());
}

TEST_P(PlotChartScreenTest, AFailedBuildShowsTheErrorAndOpensNothing) {
  const auto before = Navigation()->ViewControllers().size();
  // No column of the table is called Nope, so the builder reports an error naming it. The stack
  // size is compared too, as a null result alone would also fit some other screen having been
  // pushed.
  EXPECT_FALSE(Plot(Sales(), ChartOf("Region", "Nope")));
  EXPECT_EQ(Navigation()->ViewControllers().size(), before);
  ASSERT_TRUE(Scene().Alert.has_value());
  EXPECT_NE(Scene().Alert->Message.find("Nope"), std::string::npos);
}

TEST_P(PlotChartScreenTest, SavingWritesThePictureReturnsToTheChartAndOffersThePreview) {
  auto screen = Plot(Sales(), ChartOf("Region", "Amount"));
  ASSERT_TRUE(screen);
  // Runs the toolbar command by its code, without a tap, so the browser's own steps can be driven
  // the same way on both devices.
  Driver().Run([&] { screen->Commands->RunCommandHandler(PlotChartCommands::SaveCode, nullptr); });
  auto browser = Browser(screen);
  ASSERT_TRUE(browser) << Render();
  // The suggested name is the chart's name with .png added.
  EXPECT_EQ(browser->FileName(), "Sales.png");
  Driver().Run([&] { browser->SaveButtonPressed(); });
  RunUntilIdle();
  const std::string path = Platform::Sandbox::Documents() + "/Sales.png";
  const auto image = Platform::Image::FromFile(path);
  ASSERT_TRUE(image) << Render();
  EXPECT_EQ(image->GetSize(), screen->Chart->Bounds().Size);
  // Together these two checks cover both devices: a browser left on the stack would fail the
  // first, one left in a popup the second.
  EXPECT_EQ(Navigation()->TopViewController(), screen);
  EXPECT_FALSE(screen->OpenPopup());
  // The chart's own two actions must be back after the browser has gone.
  EXPECT_EQ(Scene().Main.Toolbar.size(), 2u) << Render();
  ASSERT_TRUE(Scene().Alert.has_value());
  EXPECT_EQ(Scene().Alert->Title, "Saved");
  ASSERT_TRUE(Alert("Show").Ok);
  RunUntilIdle();
  // The preview must open the file just written, not merely one with the same name.
  EXPECT_EQ(Platform::PreviewController::Last()->Path, path);
  EXPECT_NE(Render().find("Preview: Sales.png"), std::string::npos) << Render();
}

TEST_P(PlotChartScreenTest, AFailedWriteShowsTheErrorAndNoQuestion) {
  auto screen = Plot(Sales(), ChartOf("Region", "Amount"));
  ASSERT_TRUE(screen);
  auto file = std::make_shared<FileNode>();
  file->Name = "chart.png";
  // The folder "missing" is never created, so the write has to fail. Calling SaveImageTo directly
  // skips the browser.
  file->FullPath = Platform::Sandbox::Documents() + "/missing/chart.png";
  Driver().Run([&] { screen->Commands->SaveImageTo(file); });
  ASSERT_TRUE(Scene().Alert.has_value());
  EXPECT_EQ(Scene().Alert->Title, "Error");
  Alert("0");
  // After the error is dismissed nothing may follow it; a "Saved" question waiting behind it would
  // show up here.
  EXPECT_FALSE(Scene().Alert.has_value());
  EXPECT_FALSE(std::filesystem::exists(*file->FullPath));
}

TEST_P(PlotChartScreenTest, CloseReturnsToTheScreenBelow) {
  auto screen = Plot(Sales(), ChartOf("Region", "Amount"));
  ASSERT_TRUE(screen);
  Driver().Run([&] { screen->Commands->RunCommandHandler(PlotChartCommands::CloseCode, nullptr); });
  RunUntilIdle();
  // The test still holds the closed screen, so its address cannot be reused and the comparison
  // stays meaningful.
  EXPECT_NE(Navigation()->TopViewController(), screen);
}

// In test names the suffix /0 is the phone and /1 the pad, following the order of the values.
INSTANTIATE_TEST_SUITE_P(Devices, PlotChartScreenTest, ::testing::Values("phone", "pad"));

}  // namespace
