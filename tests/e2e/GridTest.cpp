// The grid screen through the driver: tiles and rows, their sizes on both
// devices, the sticky header, searching, the page picker and the layout
// toggle.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "colours/ColorHelper.h"
#include "model/store/AppSettings.h"
#include "model/records/ResultTable.h"
#include "platform/Application.h"
#include "platform/CollectionViewLayoutAttributes.h"
#include "platform/NavigationController.h"
#include "platform/Window.h"
#include "shell/grid/ColumnAdapter.h"
#include "shell/grid/GridFlowLayout.h"
#include "shell/screens/GridScreenController.h"
#include "shell/grid/GridView.h"
#include "shell/nodes/NodeNames.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/theme/Theme.h"
#include "shell/grid/TileAdapter.h"
#include "shell/theme/UIHelper.h"
#include "support/ShellTestApp.h"

using namespace QuarnLib;
using QuarnTest::TestLists;
using QuarnTest::TestLog;
using QuarnTest::TestRow;

namespace {

class GridTest : public QuarnTest::ShellDriverTest {
 protected:
  void SetUp() override {
    ShellDriverTest::SetUp();
    QuarnTest::RegisterShellTestTypes({TypeNames::BridgeListModel, TypeNames::QueryResultModel});
    auto& root = TestLists()[TypeNames::BridgeListModel];
    for (int i = 0; i < 3; ++i)
      root.Rows.push_back(std::make_shared<TestRow>(17 + i, std::vector<std::string>{"Ada", "Alan", "Grace"}[i],
                                                    std::vector<std::string>{"London", "Wilmslow", "Arlington"}[i]));
  }
  void TearDown() override {
    auto alert = Scene().Alert;
    EXPECT_FALSE(alert.has_value()) << (alert ? alert->Message : "");
    ShellDriverTest::TearDown();
  }
  std::shared_ptr<GridScreenController> Top() {
    auto window = QuarnLibApplication::Current()->Window();
    auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(window->RootViewController());
    return std::dynamic_pointer_cast<GridScreenController>(navigation->TopViewController());
  }
  // Opens the paged result node from the root's first row.
  void OpenResult() {
    TestLists()[TypeNames::BridgeListModel].OnRowSelected = [](QuarnTest::TestListModel& model, int) {
      auto screen = model.Screen();
      screen->Push(BaseScreenController::Create(NodeNames::ObjectResultNode, screen->GetChildParameter()));
    };
    ASSERT_TRUE(Tap("d0").Ok);
  }
  static std::shared_ptr<ResultTable> Pages(int count, int number) {
    auto table = std::make_shared<ResultTable>();
    table->PageCount = count;
    table->PageNumber = number;
    return table;
  }
};

TEST_F(GridTest, TilesAreSizedForThePhoneAndThePad) {
  LaunchApp();
  auto adapter = std::dynamic_pointer_cast<TileAdapter>(Top()->Adapter);
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(adapter->ItemSize(), (Platform::Size{290, 50}));
  EXPECT_EQ(adapter->ColumnCount(), 1);
  auto scene = Scene();
  ASSERT_EQ(scene.Main.Items.size(), 3u);
  EXPECT_EQ(scene.Main.Items[1].Title, "Alan");

  LaunchApp(Platform::DeviceProfile::Pad());
  adapter = std::dynamic_pointer_cast<TileAdapter>(Top()->Adapter);
  EXPECT_EQ(adapter->ItemSize(), (Platform::Size{300 + 123 / 2.0, 50}));
  EXPECT_EQ(adapter->ColumnCount(), 2);
  ASSERT_TRUE(Rotate("left").Ok);  // 1024 wide: three columns
  EXPECT_EQ(adapter->ItemSize(), (Platform::Size{300 + 64 / 3.0, 50}));
  EXPECT_EQ(adapter->ColumnCount(), 3);
}

TEST_F(GridTest, TheLayoutToggleSwitchesBetweenTilesAndRowsAndBack) {
  LaunchApp();
  auto screen = Top();
  Driver().Run([&] { screen->RefreshGrid(true, false); });
  EXPECT_NE(std::dynamic_pointer_cast<UnpagedColumnAdapter>(screen->Adapter), nullptr);
  auto scene = Scene();
  // Blank captions over the detail icons and the node's row images.
  EXPECT_EQ(scene.Main.GridHeader, (std::vector<std::string>{"", "", "Id", "Name", "City"}));
  ASSERT_EQ(scene.Main.GridRows.size(), 3u);
  EXPECT_EQ(scene.Main.GridRows[2].Cells,
            (std::vector<std::string>{"{img:icon-bridge}", "19", "Grace", "Arlington"}));
  EXPECT_TRUE(scene.Main.GridRows[2].HasDetail);
  Driver().Run([&] { screen->RefreshGrid(true, false); });
  EXPECT_NE(std::dynamic_pointer_cast<UnpagedTileAdapter>(screen->Adapter), nullptr);
  EXPECT_EQ(Scene().Main.Items.size(), 3u);
}

TEST_F(GridTest, ColumnWidthsComeFromTheSampleTextAndFillTheView) {
  auto& root = TestLists()[TypeNames::BridgeListModel];
  root.ColumnWidths = {4, 12, 10};
  LaunchApp();
  auto screen = Top();
  Driver().Run([&] { screen->RefreshGrid(true, false); });
  auto adapter = std::dynamic_pointer_cast<ColumnAdapter>(screen->Adapter);
  // The row font measures 7.7 points a character: 31 + 92 + 77 = 200 points,
  // widened to the 320 points of the view.
  EXPECT_EQ(adapter->ColumnWidths(), (std::map<std::string, int>{{"Id", 50}, {"Name", 147}, {"City", 123}}));
  // The detail icons' and the row images' columns come on top.
  EXPECT_EQ(adapter->ItemSize(), (Platform::Size{50 + 147 + 123 + 35 + 35, 35}));

  root.ColumnWidths = {0, 0, 0};  // nothing to share the view's width out by
  LaunchApp();
  screen = Top();
  Driver().Run([&] { screen->RefreshGrid(true, false); });
  adapter = std::dynamic_pointer_cast<ColumnAdapter>(screen->Adapter);
  EXPECT_EQ(adapter->ColumnWidths(), (std::map<std::string, int>{{"Id", 0}, {"Name", 0}, {"City", 0}}));
  EXPECT_EQ(Scene().Main.GridRows.size(), 3u);
}

TEST_F(GridTest, TheHeaderStaysOnTopOfZeroOneOrManyRows) {
  for (int rows : {0, 1, 30}) {
    auto& root = TestLists()[TypeNames::BridgeListModel];
    root.Rows.clear();
    for (int i = 0; i < rows; ++i) root.Rows.push_back(std::make_shared<TestRow>(i, "Row " + std::to_string(i), ""));
    LaunchApp();
    auto screen = Top();
    Driver().Run([&] { screen->RefreshGrid(true, false); });
    auto grid = screen->GetGridView();
    auto layout = std::dynamic_pointer_cast<GridFlowLayout>(grid->CollectionViewLayout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->RowFrames().size(), static_cast<size_t>(rows));
    double height = 35;
    EXPECT_EQ(layout->CollectionViewContentSize().Height, height * (rows + 1)) << rows;
    Driver().Run([&] { grid->SetContentOffset({0, rows > 10 ? 200.0 : 0.0}); });
    auto elements = layout->LayoutAttributesForElementsInRect(grid->Bounds());
    ASSERT_FALSE(elements.empty());
    auto header = elements.front();
    EXPECT_FALSE(header->IsCell());
    if (rows == 0) {
      EXPECT_EQ(header->ZIndex(), 0);  // nothing to stay above
      EXPECT_EQ(header->Frame().Y(), 0);
    } else {
      EXPECT_EQ(header->ZIndex(), GridFlowLayout::StickyZIndex);
      EXPECT_EQ(header->Frame().Y(), rows > 10 ? 200 : 0) << rows;
    }
    EXPECT_EQ(Scene().Main.GridHeader, (std::vector<std::string>{"", "", "Id", "Name", "City"})) << rows;
  }
}

TEST_F(GridTest, SearchingFiltersTheRowsAndRedrawsTheGrid) {
  LaunchApp();
  ASSERT_TRUE(Search("a").Ok);
  EXPECT_EQ(Scene().Main.Items.size(), 3u);
  ASSERT_TRUE(Search("l").Ok);  // "al"
  auto scene = Scene();
  ASSERT_EQ(scene.Main.Items.size(), 1u);
  EXPECT_EQ(scene.Main.Items[0].Title, "Alan");
  EXPECT_TRUE(scene.Main.SearchCancelShown);
  ASSERT_TRUE(CancelSearch().Ok);
  scene = Scene();
  EXPECT_EQ(scene.Main.Items.size(), 3u);
  EXPECT_EQ(scene.Main.SearchText, "");
  EXPECT_EQ(scene.Keyboard, "");
  EXPECT_FALSE(Top()->Data->IsFiltered);
}

TEST_F(GridTest, ThePagePickerNeedsThePageCodeAndTwoPagesAndASwipeTellsTheModel) {
  // The root has no code 7: no picker, whatever the pages.
  TestLists()[TypeNames::BridgeListModel].Table = Pages(5, 1);
  LaunchApp();
  EXPECT_FALSE(Scene().Main.Page.has_value());

  // A paged node with one page: no picker either.
  TestLists()[TypeNames::QueryResultModel].Table = Pages(1, 1);
  OpenResult();
  EXPECT_NE(std::dynamic_pointer_cast<TileAdapter>(Top()->Adapter), nullptr);
  EXPECT_EQ(Top()->Adapter->PageSize(), 10);  // paged: the settings' page size
  EXPECT_FALSE(Scene().Main.Page.has_value());

  TestLists()[TypeNames::QueryResultModel].Table = Pages(5, 2);
  ASSERT_TRUE(Back().Ok);
  OpenResult();
  auto scene = Scene();
  ASSERT_TRUE(scene.Main.Page.has_value());
  EXPECT_EQ(*scene.Main.Page, "2/5");
  ASSERT_TRUE(Do("swipe pp 4").Ok);
  EXPECT_EQ(*Scene().Main.Page, "4/5");
  EXPECT_EQ(TestLog().back(), "QueryResultModel page 4");
}

}  // namespace

namespace {

TEST_F(GridTest, RefreshThemeReloadsTheThemeAndEveryStackedGrid) {
  TestLists()[TypeNames::QueryResultModel].Table = Pages(1, 1);
  LaunchApp();
  OpenResult();
  auto application = QuarnLibApplication::Current();
  auto theme = application->Theme;
  auto oldBar = theme->BarColor;
  application->Settings->PrimaryColorHex = "102030";
  auto top = Top();
  auto oldGrid = top->GetGridView();
  Driver().Run([&] { UIHelper::RefreshTheme(*top); });
  EXPECT_EQ(application->Theme, theme);  // loaded again in place
  EXPECT_FALSE(Platform::Color::SameObject(theme->BarColor, oldBar));
  EXPECT_EQ(ColorPicker::ColorHelper::ToHexString(*theme->BarColor), "102030");
  EXPECT_NE(top->GetGridView(), oldGrid);  // every grid made again and its rows loaded again
  EXPECT_FALSE(top->LoadFlag);

  application->Settings->ShowStatusBar = false;
  Driver().Run([] { UIHelper::SetStatusBarAppearance(); });
  EXPECT_TRUE(Platform::Application::Shared().StatusBarHidden());
  EXPECT_EQ(Platform::Application::Shared().GetStatusBarStyle(), Platform::StatusBarStyle::LightContent);
}

}  // namespace
