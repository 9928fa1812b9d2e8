// The grid screen through the driver: tiles and rows, their sizes on both
// devices, the sticky header, searching, the page picker and the layout
// toggle; on a phone and on a pad: widths that follow the rows and columns,
// repeated column names, the selection while searching, and handlers called
// by name with their sender.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

#include "colours/ColorHelper.h"
#include "model/store/AppSettings.h"
#include "records/ResultTable.h"
#include "platform/Application.h"
#include "platform/CollectionViewCell.h"
#include "platform/CollectionViewLayoutAttributes.h"
#include "platform/NavigationController.h"
#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"
#include "shell/grid/ColumnAdapter.h"
#include "shell/grid/GridFlowLayout.h"
#include "shell/screens/GridScreenController.h"
#include "shell/screens/GridScreenDelegate.h"
#include "shell/grid/GridView.h"
#include "shell/nodes/NodeNames.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/theme/Theme.h"
#include "shell/grid/TileAdapter.h"
#include "shell/nodes/CommandTable.h"
#include "shell/theme/ThemedControls.h"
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
  EXPECT_EQ(adapter->ColumnWidths(), (std::map<int32_t, int>{{0, 50}, {1, 147}, {2, 123}}));  // by column Index
  // The detail icons' and the row images' columns come on top.
  EXPECT_EQ(adapter->ItemSize(), (Platform::Size{50 + 147 + 123 + 35 + 35, 35}));

  // Columns of width 0 are as wide as their captions, widened to the view:
  // none vanishes with its header.
  root.ColumnWidths = {0, 0, 0};
  LaunchApp();
  screen = Top();
  Driver().Run([&] { screen->RefreshGrid(true, false); });
  adapter = std::dynamic_pointer_cast<ColumnAdapter>(screen->Adapter);
  int total = 0;
  for (const auto& [index, width] : adapter->ColumnWidths()) {
    EXPECT_GT(width, 0) << index;
    total += width;
  }
  EXPECT_EQ(total, 320);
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

// On a list too long to filter within a frame, the keys go in at once and
// the filter runs once typing pauses; the search key runs it at once.
TEST_F(GridTest, SearchingALongListWaitsForTypingToPause) {
  auto& root = TestLists()[TypeNames::BridgeListModel];
  const int rows = static_cast<int>(GridScreenSearchDelegate::QuietSearchRows) + 1;
  for (int i = 3; i < rows; ++i) root.Rows.push_back(std::make_shared<TestRow>(17 + i, "Row", "Town"));
  LaunchApp();
  const auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(GridScreenSearchDelegate::SearchPause);
  ASSERT_TRUE(Search("al").Ok);
  EXPECT_EQ(Scene().Main.SearchText, "al");
  EXPECT_EQ(Top()->Data->Count(), rows) << "no key waited for the filter";
  Advance(static_cast<int>(pause.count()) - 1);
  EXPECT_EQ(Top()->Data->Count(), rows);
  ASSERT_TRUE(Type("a").Ok);  // "ala": a key starts the pause afresh
  Advance(static_cast<int>(pause.count()) - 1);
  EXPECT_EQ(Top()->Data->Count(), rows);
  Advance(1);
  ASSERT_EQ(Top()->Data->Count(), 1);
  EXPECT_EQ(Scene().Main.Items.at(0).Title, "Alan");
  ASSERT_TRUE(Clear().Ok);
  ASSERT_TRUE(Type("ada").Ok);
  ASSERT_TRUE(Return().Ok);
  ASSERT_EQ(Top()->Data->Count(), 1);
  EXPECT_EQ(Scene().Main.Items.at(0).Title, "Ada");
  // Cancel clears the filter at once.
  ASSERT_TRUE(Search("x").Ok);
  ASSERT_TRUE(CancelSearch().Ok);
  EXPECT_EQ(Top()->Data->Count(), rows);
  Advance(static_cast<int>(pause.count()));
  EXPECT_EQ(Top()->Data->Count(), rows) << "the search left waiting was dropped";
}

TEST_F(GridTest, ThePagePickerNeedsThePageCodeAndTwoPagesAndASwipeTellsTheModel) {
  // The root has no code 7: no picker, whatever the pages.
  TestLists()[TypeNames::BridgeListModel].Table = Pages(5, 1);
  LaunchApp();
  EXPECT_FALSE(Scene().Main.Page.has_value());

  // A paged node with one page: no picker either.
  TestLists()[TypeNames::QueryResultModel].Table = Pages(1, 1);
  OpenResult();
  EXPECT_NE(std::dynamic_pointer_cast<ColumnAdapter>(Top()->Adapter), nullptr);  // a grid of every column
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

namespace {

// The same on a phone and on a pad.
class GridDeviceTest : public GridTest, public ::testing::WithParamInterface<std::string> {
 protected:
  Platform::DeviceProfile Device() const { return *Platform::DeviceProfile::Named(GetParam()); }
  // Launches, and shows the root's rows as a table.
  std::shared_ptr<GridScreenController> LaunchTable() {
    LaunchApp(Device());
    auto screen = Top();
    Driver().Run([&] { screen->RefreshGrid(true, false); });
    return screen;
  }
  std::shared_ptr<ColumnAdapter> Columns() { return std::dynamic_pointer_cast<ColumnAdapter>(Top()->Adapter); }
  void Reload() {
    auto screen = Top();
    Driver().Run([&] { screen->ReloadData(); });
  }
  // A result table of the given columns (name, index) and rows of cell values.
  static std::shared_ptr<ResultTable> Result(const std::vector<std::pair<std::string, int>>& columns,
                                             const std::vector<std::vector<Platform::Value>>& rows) {
    auto table = std::make_shared<ResultTable>();
    for (const auto& [name, index] : columns) {
      ResultColumn column;
      column.Name = name;
      column.Caption = name;
      column.Index = index;
      column.Width = 6;
      column.SourceType = ShownSourceType;
      table->Columns.push_back(column);
    }
    for (const auto& values : rows) {
      ResultRow row;
      for (size_t i = 0; i < values.size(); ++i) row.Cells.emplace_back(table->Columns[i].Index, values[i]);
      table->Rows.push_back(row);
    }
    return table;
  }
  // The row cells of the table, without the row image.
  std::vector<std::vector<std::string>> CellTexts() {
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : Scene().Main.GridRows) rows.emplace_back(row.Cells.begin() + 1, row.Cells.end());
    return rows;
  }
};

TEST_P(GridDeviceTest, WidthsFollowTheLoadedRowsAndChangedColumnsAreMeasuredAgain) {
  auto& root = TestLists()[TypeNames::BridgeListModel];
  LaunchTable();
  const int name = Columns()->ColumnWidths().at(1);

  // The rows come back with a longer name: the widths are read again.
  root.Rows.push_back(std::make_shared<TestRow>(20, std::string(37, 'h'), "Paris"));
  root.ColumnWidths = {4, 38, 10};
  Reload();
  EXPECT_GT(Columns()->ColumnWidths().at(1), name);
  EXPECT_EQ(Columns()->ColumnWidths().size(), 3u);

  // A result whose columns change: every shown column has a width, a header
  // caption and its cells, and nothing of the old columns is left.
  root.Rows.clear();
  root.Table = Result({{"a", 0}, {"b", 1}}, {{1, "x"}});
  Reload();
  EXPECT_EQ(Scene().Main.GridHeader, (std::vector<std::string>{"", "", "a", "b"}));
  root.Table = Result({{"a", 0}, {"c", 2}}, {{2, "y"}});
  Reload();
  auto scene = Scene();
  EXPECT_EQ(scene.Main.GridHeader, (std::vector<std::string>{"", "", "a", "c"}));
  EXPECT_EQ(CellTexts(), (std::vector<std::vector<std::string>>{{"2", "y"}}));
  EXPECT_EQ(Columns()->ColumnWidths().size(), 2u);
  EXPECT_GT(Columns()->ColumnWidths().at(2), 0);
}

// A bridge sizes a column by its values: one that is NULL (or empty) on
// every row of the page may come with width 0. It still shows its header
// and its cells, as wide as the caption at least.
TEST_P(GridDeviceTest, AColumnWithoutAValueOnThePageKeepsItsHeaderAndCells) {
  auto table = Result({{"id", 0}, {"never filled", 1}, {"blank", 2}}, {{1, nullptr, ""}, {2, nullptr, ""}});
  for (auto& column : table->Columns) column.Width = column.Index == 0 ? 2 : 0;
  TestLists()[TypeNames::BridgeListModel].Rows.clear();
  TestLists()[TypeNames::BridgeListModel].Table = table;
  LaunchTable();
  EXPECT_EQ(Scene().Main.GridHeader, (std::vector<std::string>{"", "", "id", "never filled", "blank"}));
  EXPECT_EQ(CellTexts(), (std::vector<std::vector<std::string>>{{"1", "(NULL)", ""}, {"2", "(NULL)", ""}}));
  const auto font = QuarnLibApplication::Current()->Theme->RowFont;
  const auto& widths = Columns()->ColumnWidths();
  ASSERT_EQ(widths.size(), 3u);
  EXPECT_GE(widths.at(1), UIHelper::GetSampleTextSize(12, font).Width);
  EXPECT_GE(widths.at(2), UIHelper::GetSampleTextSize(5, font).Width);
}

TEST_P(GridDeviceTest, AJoinsTwoIdColumnsEachShowTheirOwnValuesAndWidths) {
  TestLists()[TypeNames::BridgeListModel].Rows.clear();
  TestLists()[TypeNames::BridgeListModel].Table =
      Result({{"id", 0}, {"name", 1}, {"id", 2}}, {{1, "Ada", 7}, {2, "Alan", 8}});
  LaunchTable();
  EXPECT_EQ(Scene().Main.GridHeader, (std::vector<std::string>{"", "", "id", "name", "id"}));
  EXPECT_EQ(CellTexts(), (std::vector<std::vector<std::string>>{{"1", "Ada", "7"}, {"2", "Alan", "8"}}));
  const auto& widths = Columns()->ColumnWidths();
  ASSERT_EQ(widths.size(), 3u);
  EXPECT_EQ(widths.at(0), widths.at(2));
  // Asked by name, a row keeps its first column of that name.
  auto model = Top()->Data;
  EXPECT_EQ(model->GetRowValues(1)["id"], 2);
}

TEST_P(GridDeviceTest, AWideRowLaysOutTheColumnsNearTheScreenAndFollowsASidewaysScroll) {
  constexpr int Count = 1000;
  std::vector<std::pair<std::string, int>> columns;
  std::vector<Platform::Value> values;
  for (int c = 0; c < Count; ++c) {
    columns.emplace_back("c" + std::to_string(c), c);
    values.emplace_back("v" + std::to_string(c));
  }
  TestLists()[TypeNames::BridgeListModel].Rows.clear();
  TestLists()[TypeNames::BridgeListModel].Table = Result(columns, {values, values});
  LaunchTable();
  const int width = Columns()->ColumnWidths().at(0);
  // Captions (after the detail and image columns) and each row's texts are
  // the same run of columns: those on screen and 100 more on each side.
  auto shown = [&] {
    auto scene = Scene();
    std::vector<int> indexes;
    for (size_t i = 2; i < scene.Main.GridHeader.size(); ++i) indexes.push_back(std::stoi(scene.Main.GridHeader[i].substr(1)));
    for (size_t i = 1; i < indexes.size(); ++i) EXPECT_EQ(indexes[i], indexes[i - 1] + 1);
    for (const auto& row : CellTexts()) {
      EXPECT_EQ(row.size(), indexes.size());
      for (size_t i = 0; i < std::min(row.size(), indexes.size()); ++i) EXPECT_EQ(row[i], "v" + std::to_string(indexes[i]));
    }
    return indexes.empty() ? std::pair{-1, -1} : std::pair{indexes.front(), indexes.back()};
  };
  const double screen = Top()->GetGridView()->Bounds().Width();
  const int onScreen = static_cast<int>(std::ceil((screen - 2 * ColumnAdapter::ImageWidth) / width));
  const int beyond = static_cast<int>(ColumnAdapter::ColumnsBeyondScreen);
  EXPECT_EQ(shown(), (std::pair{0, onScreen - 1 + beyond}));

  // Scrolled to start at column 500 (a user scroll), then to the end.
  const int at = static_cast<int>(2 * ColumnAdapter::ImageWidth) + 500 * width;
  ASSERT_TRUE(Do("scroll 0 x" + std::to_string(at)).Ok);
  const int scrolledOnScreen = static_cast<int>(std::ceil(screen / width));
  EXPECT_EQ(shown(), (std::pair{500 - beyond, 500 + scrolledOnScreen - 1 + beyond}));
  ASSERT_TRUE(Do("scroll 0 x" + std::to_string(Count * width)).Ok);
  EXPECT_EQ(shown().second, Count - 1);
  ASSERT_TRUE(Do("scroll 0 x0").Ok);
  EXPECT_EQ(shown(), (std::pair{0, onScreen - 1 + beyond}));
}

TEST_P(GridDeviceTest, TheSelectionFollowsTheRowTheUserSeesWhileSearching) {
  // Every command acts on the row shown selected: the edit logs its name.
  TestLists()[TypeNames::BridgeListModel].OnCommand = [](QuarnTest::TestListModel& model, int32_t) {
    auto screen = model.Screen();
    auto row = screen->SelectedIndex < 0 ? nullptr : std::dynamic_pointer_cast<TestRow>(model.GetItem(screen->SelectedIndex));
    TestLog().push_back("acts on " + (row ? *row->Name : std::string("nothing")));
  };
  struct Case {
    const char* tapped;
    const char* search;
    const char* actsOn;
    int selected;  // in the rows shown
  };
  for (const Case& c : {Case{"0", "gr", "nothing", -1},  // Ada is filtered out: nothing stays selected
                        Case{"2", "r", "Grace", 0},      // Grace comes first now
                        Case{"1", "a", "Alan", 1}}) {     // every row stays
    LaunchApp(Device());
    ASSERT_TRUE(Tap(c.tapped).Ok);
    ASSERT_TRUE(Search(c.search).Ok);
    EXPECT_EQ(Top()->SelectedIndex, c.selected) << c.search;
    auto items = Scene().Main.Items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) EXPECT_EQ(items[i].Selected, i == c.selected) << c.search;

    // The search key ends the editing: the filter stays and the toolbar is free.
    ASSERT_TRUE(Return().Ok);
    auto scene = Scene();
    EXPECT_EQ(scene.Keyboard, "") << c.search;
    EXPECT_EQ(scene.Main.SearchText, c.search);
    EXPECT_TRUE(Top()->Data->IsFiltered);
    auto edit = Tap("t2");
    ASSERT_TRUE(edit.Ok) << edit.Error;
    EXPECT_EQ(edit.CoveredBy, "") << c.search;
    EXPECT_EQ(TestLog().back(), std::string("acts on ") + c.actsOn);
  }
}

TEST_P(GridDeviceTest, AScreenReloadClearsTheSelectionTheGridDraws) {
  // A command's answer reloads the screen (its bars and its selection): the
  // row chosen before is no longer drawn selected, in tiles and in rows,
  // so the grid never shows a selection the commands do not act on.
  TestLists()[TypeNames::BridgeListModel].OnCommand = [](QuarnTest::TestListModel& model, int32_t) {
    auto screen = model.Screen();
    TestLog().push_back(screen->SelectedIndex < 0 ? "acts on nothing" : "acts on a row");
  };
  auto drawnSelected = [&] {
    std::vector<bool> selected;
    auto scene = Scene();
    for (const auto& item : scene.Main.Items) selected.push_back(item.Selected);
    for (const auto& row : scene.Main.GridRows) selected.push_back(row.Selected);
    return selected;
  };
  for (const bool table : {false, true}) {
    LaunchApp(Device());
    auto screen = Top();
    if (table) Driver().Run([&] { screen->RefreshGrid(true, false); });
    auto adapter = screen->Adapter;
    ASSERT_TRUE(Tap("1").Ok);
    ASSERT_EQ(drawnSelected(), (std::vector<bool>{false, true, false})) << Render();
    const auto chosenColour = adapter->GetRowColor(1);
    Driver().Run([&] { screen->Reload(); });
    EXPECT_EQ(screen->SelectedIndex, -1);
    EXPECT_EQ(drawnSelected(), (std::vector<bool>{false, false, false})) << Render();
    auto cell = screen->GetGridView()->CellForItem(Platform::IndexPath::ForItem(1, 0));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->ContentView()->BackgroundColor()->Equals(*chosenColour)) << "table " << table;
    ASSERT_TRUE(Tap("t2").Ok);
    EXPECT_EQ(TestLog().back(), "acts on nothing");
    // A tap chooses the same row again.
    ASSERT_TRUE(Tap("1").Ok);
    EXPECT_EQ(drawnSelected(), (std::vector<bool>{false, true, false})) << Render();
    ASSERT_TRUE(Tap("t2").Ok);
    EXPECT_EQ(TestLog().back(), "acts on a row");
  }
}

TEST_P(GridDeviceTest, HandlersCalledByNameGetTheirSender) {
  LaunchApp(Device());
  auto screen = Top();
  auto model = screen->Data;
  std::shared_ptr<ToolbarButton> button;
  for (const auto& item : screen->ToolbarItems())
    if (auto toolbar = std::dynamic_pointer_cast<ToolbarButton>(item); toolbar && toolbar->Code() == 30) button = toolbar;
  ASSERT_NE(button, nullptr);
  // Code 25's menu is anchored at the button that ran it.
  auto& registry = Platform::TypeRegistry::App();
  Driver().Run([&] { registry.InvokeWithSender(*model, CommandTable::CommandMethods().at(25), button); });
  auto scene = Scene();
  ASSERT_EQ(scene.Popups.size(), 1u);
  EXPECT_FALSE(scene.Alert.has_value());
  EXPECT_EQ(screen->ActionCode, 25);
  ASSERT_TRUE(Outside().Ok);
  // The sender cannot travel as a value: asking so is refused, not dropped.
  EXPECT_THROW(registry.Invoke(*model, CommandTable::CommandMethods().at(25), {0}), Platform::ArgumentError);
}

INSTANTIATE_TEST_SUITE_P(Devices, GridDeviceTest, ::testing::Values("phone", "pad"));

}  // namespace
