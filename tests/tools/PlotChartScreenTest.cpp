// The plot screen on a launched application: the builder pushes it with the
// chart built from the rows, a failed build pushes nothing, and saving
// writes the picture at the chart's size in points, returns to the chart
// and offers the preview; a failed write shows the error and offers nothing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/FileSystem.h"
#include "platform/NavigationController.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"
#include "platform/chart/ChartView.h"
#include "platform/graphics/Image.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/screens/OrientationScreenController.h"
#include "support/ChartFixtures.h"
#include "support/ShellTestApp.h"
#include "tools/charts/ChartDataBuilder.h"
#include "tools/charts/PlotChartCommands.h"
#include "tools/charts/PlotChartScreenController.h"

using namespace QuarnLib;
using QuarnTest::ChartOf;

namespace {

class PlotChartScreenTest : public QuarnTest::ShellDriverTest {
 protected:
  void SetUp() override {
    ShellDriverTest::SetUp();
    QuarnTest::RegisterShellTestTypes({TypeNames::BridgeListModel});
    auto& registry = Platform::TypeRegistry::App();
    if (!registry.Has(PlotChartScreenController::TypeName)) PlotChartScreenController::Register(registry);
    LaunchApp();
  }
  void TearDown() override {
    PlotChartCommands::OpenFileBrowser = nullptr;
    PlotChartCommands::ShowPreview = nullptr;
    ShellDriverTest::TearDown();
  }

  static std::shared_ptr<Platform::NavigationController> Navigation() {
    return std::dynamic_pointer_cast<Platform::NavigationController>(
        QuarnLibApplication::Current()->Window()->RootViewController());
  }

  // Builds the chart from the top screen; the plot screen when one opened.
  std::shared_ptr<PlotChartScreenController> Plot(const std::shared_ptr<ResultTable>& table,
                                                   const ChartDefinition& chart) {
    Driver().Run([&] {
      auto presenter = std::dynamic_pointer_cast<OrientationScreenController>(Navigation()->TopViewController());
      ChartDataBuilder::BuildChart(table, chart, presenter);
    });
    RunUntilIdle();
    return std::dynamic_pointer_cast<PlotChartScreenController>(Navigation()->TopViewController());
  }

  static std::shared_ptr<ResultTable> Sales() {
    return QuarnTest::ChartTable({{"Region", "Text"}, {"Amount", "Number"}, {"Cost", "Number"}},
                                 {{"North", 10, 4}, {"South", "12.5", 6}, {"North", 5, 1}});
  }
};

TEST_F(PlotChartScreenTest, TheBuilderPushesTheChartOfTheRows) {
  auto screen = Plot(Sales(), ChartOf("Region", "Amount", "Cost"));
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->Title(), "Sales");
  ASSERT_TRUE(screen->Chart);
  EXPECT_EQ(screen->Chart->Series.size(), 2u);
  EXPECT_EQ(screen->Points.size(), 2u);
  EXPECT_EQ(screen->Columns.size(), 3u);
  EXPECT_EQ(screen->ActionCodes, (std::vector<int32_t>{12, 31}));
  EXPECT_EQ(screen->Chart->Superview(), screen->mainView);
  EXPECT_EQ(screen->Chart->Bounds().Size, screen->mainView->Bounds().Size);
  EXPECT_NE(Render().find("Sales"), std::string::npos);
}

TEST_F(PlotChartScreenTest, NoRowsStillOpensTheChart) {
  auto screen = Plot(QuarnTest::ChartTable({{"Region", "Text"}, {"Amount", "Number"}}, {}), ChartOf("Region", "Amount"));
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->Points.empty());
}

TEST_F(PlotChartScreenTest, AFailedBuildShowsTheErrorAndOpensNothing) {
  const auto before = Navigation()->ViewControllers().size();
  EXPECT_FALSE(Plot(Sales(), ChartOf("Region", "Nope")));
  EXPECT_EQ(Navigation()->ViewControllers().size(), before);
  ASSERT_TRUE(Scene().Alert.has_value());
  EXPECT_NE(Scene().Alert->Message.find("Nope"), std::string::npos);
}

TEST_F(PlotChartScreenTest, SavingWritesThePictureAndOffersThePreview) {
  auto screen = Plot(Sales(), ChartOf("Region", "Amount"));
  ASSERT_TRUE(screen);
  const std::string path = Data().Path() + "/chart.png";
  std::string proposed, previewed;
  PlotChartCommands::OpenFileBrowser = [&](PlotChartScreenController&, const std::string& name,
                                           std::function<void(const std::string&)> chosen) {
    proposed = name;
    chosen(path);
  };
  PlotChartCommands::ShowPreview = [&](const std::string& file, PlotChartScreenController&) { previewed = file; };
  Driver().Run([&] { screen->Commands->RunCommandHandler(PlotChartCommands::SaveCode, nullptr); });
  EXPECT_EQ(proposed, "Sales.png");
  const auto image = Platform::Image::FromFile(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetSize(), screen->Chart->Bounds().Size);
  ASSERT_TRUE(Scene().Alert.has_value());
  EXPECT_EQ(Scene().Alert->Title, "Saved");
  Alert("Show");
  EXPECT_EQ(previewed, path);
  EXPECT_EQ(Navigation()->TopViewController(), screen);
}

TEST_F(PlotChartScreenTest, AFailedWriteShowsTheErrorAndNoQuestion) {
  auto screen = Plot(Sales(), ChartOf("Region", "Amount"));
  ASSERT_TRUE(screen);
  PlotChartCommands::OpenFileBrowser = [&](PlotChartScreenController&, const std::string&,
                                           std::function<void(const std::string&)> chosen) {
    chosen(Data().Path() + "/missing/folder/chart.png");
  };
  bool previewed = false;
  PlotChartCommands::ShowPreview = [&](const std::string&, PlotChartScreenController&) { previewed = true; };
  Driver().Run([&] { screen->Commands->RunCommandHandler(PlotChartCommands::SaveCode, nullptr); });
  ASSERT_TRUE(Scene().Alert.has_value());
  EXPECT_EQ(Scene().Alert->Title, "Error");
  Alert("0");
  EXPECT_FALSE(Scene().Alert.has_value());
  EXPECT_FALSE(previewed);
}

TEST_F(PlotChartScreenTest, CloseReturnsToTheScreenBelow) {
  auto screen = Plot(Sales(), ChartOf("Region", "Amount"));
  ASSERT_TRUE(screen);
  Driver().Run([&] { screen->Commands->RunCommandHandler(PlotChartCommands::CloseCode, nullptr); });
  RunUntilIdle();
  EXPECT_NE(Navigation()->TopViewController(), screen);
}

}  // namespace
