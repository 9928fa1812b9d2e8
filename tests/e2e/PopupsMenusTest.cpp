// Popups, popup menus and the menu providers through the driver: a popup
// beside a source view or centred, closed by a touch outside unless it stays
// open, telling its content both disappearances; the menu's size; the
// providers' entries and order; a closed menu leaves nothing behind; the
// result-set menu.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "colours/NamedColorPalettes.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "platform/Application.h"
#include "platform/BarButtonItem.h"
#include "platform/CollectionView.h"
#include "platform/CollectionViewCell.h"
#include "platform/ImageView.h"
#include "platform/graphics/Image.h"
#include "platform/NavigationController.h"
#include "platform/Toolbar.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"
#include "platform/graphics/TextMeasurer.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/GridScreenController.h"
#include "shell/menus/ListActionMenu.h"
#include "shell/menus/ModeCommandMenu.h"
#include "shell/menus/ModelCommandMenu.h"
#include "shell/menus/NodeLinkMenu.h"
#include "shell/forms/PaletteChooser.h"
#include "shell/menus/PaletteMenu.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/menus/ResultSetMenu.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/app/ShellTypes.h"
#include "shell/nodes/TableModeTarget.h"
#include "shell/screens/VerticalMenuScreenController.h"
#include "support/FormsDriverTest.h"

using namespace QuarnLib;

namespace {

// The one log that LoggingScreen and TablesModel both write to. It is a function static, so
// entries outlive a test: SetUp clears it, and a test that compares it more than once clears it in
// between.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Content that tells its appearances.
class LoggingScreen : public OrientationScreenController {
 public:
  void AfterViewWillAppear() override { Log().push_back("will appear"); }
  void AfterViewDidAppear() override { Log().push_back("did appear"); }
  // The base class runs first here and in ViewDidDisappear, so an entry is logged only after the
  // base has done its own work for that step.
  void AfterViewWillDisappear() override {
    OrientationScreenController::AfterViewWillDisappear();
    Log().push_back("will disappear");
  }
  void ViewDidDisappear(bool animated) override {
    OrientationScreenController::ViewDidDisappear(animated);
    Log().push_back("did disappear");
  }
};

// A table's rows with three result tables, its palettes and pages.
class TablesModel : public BaseListModel, public PaletteChooser, public TableModeTarget {
 public:
  // Builds its answer in memory instead of asking a bridge: tables t0, t1 and t2, each with a
  // single column, c0 to c2. The names and row counts differ so that a test can tell which table
  // is on screen.
  void Load(const std::shared_ptr<ChildParameter>&) override {
    auto answer = std::make_shared<BridgeQueryResponse>();
    for (int t = 0; t < 3; ++t) {
      QuarnLib::ResultTable table;
      table.Name = "t" + std::to_string(t);
      ResultColumn column;
      column.Name = column.Caption = "c" + std::to_string(t);
      column.SourceType = ShownSourceType;
      table.Columns = {column};
      // Table t gets t + 1 rows: t0 has one, t1 two and t2 three. The result-set test relies on
      // this when it expects a count of 3 after choosing t2.
      for (int r = 0; r <= t; ++r) table.Rows.emplace_back();
      answer->Tables.push_back(table);
    }
    DataObject = answer;
    // An aliasing pointer: it points at the first table but shares ownership of the whole answer,
    // so the table lives as long as either pointer does. It is taken after the last push_back,
    // because a growing vector would move the tables and leave it dangling.
    ResultTable = std::shared_ptr<QuarnLib::ResultTable>(answer, &answer->Tables[0]);
    // One row, to agree with t0, the table shown first.
    SetRows(std::vector<ObjectPtr>{std::make_shared<ResultRowItem>()});
  }
  void ChangePalette(const std::string& name) override { Log().push_back("palette " + name); }
  // Fixed, and equal to the first title the palette menu offers. Choosing that entry therefore
  // takes the "shown already" path and ChangePalette is not called.
  std::string ShownPalette() const override { return "My Colours"; }
  void MovePage(int move) override { Log().push_back("page " + std::to_string(move)); }
  void OpenConditionList(int list) override { Log().push_back("list " + std::to_string(list)); }
  void LoadPage(int page) override { Log().push_back("load " + std::to_string(page)); }
  void ModelCommand1() override { Log().push_back("command 1"); }
};

class PopupsMenusTest : public QuarnTest::FormsDeviceTest {
 protected:
  // The order matters: the registry is emptied, the shell's types go in, then TablesModel takes
  // the place of the bridge list model. Only then is the app launched, so that its root screen is
  // built with TablesModel as its data and menu commands end up in Log().
  void SetUp() override {
    FormsDeviceTest::SetUp();
    Log().clear();
    auto& registry = Platform::TypeRegistry::App();
    registry.Clear();
    RegisterShellTypes(registry);
    registry.Register<TablesModel>("PopupsMenusTest.Tables", BaseListModel::TypeName).WithFactory([] {
      return std::make_shared<TablesModel>();
    });
    registry.SubstituteForTest(TypeNames::BridgeListModel, "PopupsMenusTest.Tables");
    LaunchApp(Device());
  }
  void TearDown() override {
    // One test installs a measurer of fixed size. Resetting it here rather than in that test also
    // covers a test that stops early on a failed ASSERT.
    Platform::TextMeasurer::SetCurrent(nullptr);
    FormsDeviceTest::TearDown();
  }
  std::shared_ptr<GridScreenController> Root() { return std::dynamic_pointer_cast<GridScreenController>(TopScreen()); }
  // Finds a toolbar button's view by its tag, or returns nullptr when no item carries it. Tag 30
  // serves as the source view for the menus these tests show directly.
  std::shared_ptr<Platform::View> ToolbarView(int code) {
    for (const auto& item : Root()->NavigationController()->Toolbar()->Items())
      if (item->Tag() == code) return item->View();
    return nullptr;
  }
  // Reads the titles from the menu object itself, so the menu need not be shown. ShownEntries
  // reads the drawn scene instead.
  static std::vector<std::string> Titles(const PopupMenu& menu) {
    std::vector<std::string> titles;
    for (const auto& item : *menu.Items()) titles.push_back(item->Title);
    return titles;
  }
  // Looks only at the first popup of the scene; with none open the list is empty, which a
  // comparison then reports as missing entries.
  std::vector<std::string> ShownEntries() {
    std::vector<std::string> titles;
    auto scene = Scene();
    if (!scene.Popups.empty())
      for (const auto& item : scene.Popups.front().Content.Items) titles.push_back(item.Title);
    return titles;
  }
};

TEST_P(PopupsMenusTest, APopupClosesOnATouchOutsideUnlessItStaysOpenAndTellsItsContent) {
  for (bool staysOpen : {false, true}) {
    Log().clear();
    auto content = std::make_shared<LoggingScreen>();
    auto root = Root();
    // No source view is passed, so the popup is centred. On a screen 1000 wide, a panel of 300
    // would start at x = (1000 - 300) / 2 = 350.
    Driver().Run([&] { root->ShowPopup(content, {300, 200}, 0, nullptr, {0, 0}, true, false, staysOpen); });
    auto scene = Scene();
    ASSERT_EQ(scene.Popups.size(), 1u);
    const Platform::Size screen = Platform::Application::Shared().KeyWindow()->Bounds().Size;
    EXPECT_EQ(scene.Popups[0].Frame, (Platform::Rect{(screen.Width - 300) / 2, (screen.Height - 200) / 2, 300, 200}));
    EXPECT_EQ(Log(), (std::vector<std::string>{"will appear", "did appear"}));
    ASSERT_TRUE(Outside().Ok);
    EXPECT_EQ(Scene().Popups.size(), staysOpen ? 1u : 0u) << staysOpen;
    // The touch outside has left this popup open, so it is closed from the root screen. Both ways
    // of closing must then give the same four log entries, with neither disappearance missing or
    // doubled.
    if (staysOpen) Driver().Run([&] { root->NavigateBack(""); });
    EXPECT_TRUE(Scene().Popups.empty());
    EXPECT_FALSE(root->OpenPopup());
    EXPECT_EQ(Log(), (std::vector<std::string>{"will appear", "did appear", "will disappear", "did disappear"}));
  }
}

TEST_P(PopupsMenusTest, APopupBesideAToolbarButtonGoesAboveItAndKeepsItsCentreAsAnchor) {
  auto source = ToolbarView(30);
  ASSERT_TRUE(source);
  auto popup = std::make_shared<PopupScreenController>(std::make_shared<LoggingScreen>(), false, false, 120, 100);
  Driver().Run([&] { popup->ShowFrom(source); });
  const Platform::Rect button = source->ScreenFrame();
  const Platform::Rect panel = popup->Container()->ScreenFrame();
  EXPECT_EQ(panel.MaxY(), button.MinY());  // the button is in the lower half
  // The panel is 120 wide, so its centre cannot lie left of 60 without crossing the screen's left
  // edge. A button centred at 40 gets a panel centred at 60, while one centred at 90 gets a panel
  // centred at 90.
  EXPECT_EQ(panel.MidX(), std::max(button.MidX(), 60.0));
  // The anchor stays on the button's centre even when the panel had to be shifted sideways.
  EXPECT_EQ(popup->Anchor(), (Platform::Point{button.MidX(), button.MidY()}));
  Driver().Run([&] { popup->Close(); });
}

TEST_P(PopupsMenusTest, TheMenuIsAsWideAsItsWidestEntryAndRowsOf30PointsFiveApart) {
  // Every title measures 40 x 16.
  class Fixed : public Platform::TextMeasurer {
   public:
    Platform::Size Measure(std::string_view text, const Platform::Font&, double) const override {
      // Empty text measures nothing, so an absent title adds no width.
      return text.empty() ? Platform::Size{} : Platform::Size{40, 16};
    }
  };
  Platform::TextMeasurer::SetCurrent(std::make_shared<Fixed>());
  auto items = [](std::vector<std::string> icons) {
    auto list = std::make_shared<MenuItemList>();
    for (const auto& icon : icons) list->push_back(std::make_shared<MenuItem>("entry", icon, nullptr));
    return list;
  };
  struct Case {
    std::vector<std::string> icons;
    double minimum;
    Platform::Size item, menu;
  };
  // Width is the title's 40 plus 10, plus 30 more if the entry has an icon: 50 or 80. A larger
  // minimum replaces that width and is not added to it, hence 200. Height is 35 for each entry
  // plus 5: one entry gives 40, three give 110, and an empty list gives 5 with a width of 10.
  const Case cases[] = {
      {{""}, 0, {50, 30}, {50, 40}},          {{"", "", ""}, 0, {50, 30}, {50, 110}},
      {{"Add"}, 0, {80, 30}, {80, 40}},       {{""}, 200, {200, 30}, {200, 40}},
      {{}, 0, {10, 30}, {10, 5}},
  };
  for (const auto& c : cases) {
    auto menu = VerticalMenuScreenController::Create(items(c.icons), c.minimum);
    EXPECT_EQ(menu->ItemSize, c.item) << c.icons.size() << " " << c.minimum;
    EXPECT_EQ(menu->PreferredSize, c.menu) << c.icons.size() << " " << c.minimum;
  }
}

TEST_P(PopupsMenusTest, AnEntrysIconIsAtMost20PointsAndAReusedCellKeepsNothingOfItsLastEntry) {
  auto menu = ListActionMenu::Create(Root());
  Driver().Run([&] { menu->ShowPopupMenu(ToolbarView(30)); });
  auto screen = menu->MenuScreen();
  auto cell = screen->CollectionView()->CellForItem({0, 0});
  ASSERT_TRUE(cell);
  auto content = cell->ContentView();
  // The icon is the first subview and the label the second; the checks below depend on that order.
  ASSERT_EQ(content->Subviews().size(), 2u);
  auto icon = std::dynamic_pointer_cast<Platform::ImageView>(content->Subviews()[0]);
  ASSERT_TRUE(icon && icon->Image());
  EXPECT_EQ(icon->Image()->GetSize(), (Platform::Size{20, 20}));  // the 22-point tool icon, redrawn
  // The label starts at 30 beside an icon and at 0 without one, as the check after the reload
  // shows.
  EXPECT_EQ(content->Subviews()[1]->Frame().X(), 30);

  // The same cells show entries without icons: only a label each.
  menu->Items()->front()->ImageName.clear();
  Driver().Run([&] { screen->CollectionView()->ReloadData(); });
  // The cell is fetched again, since after a reload the item may be shown by a different cell
  // object.
  cell = screen->CollectionView()->CellForItem({0, 0});
  ASSERT_EQ(cell->ContentView()->Subviews().size(), 1u);
  EXPECT_EQ(cell->ContentView()->Subviews()[0]->Frame().X(), 0);
  Driver().Run([&] { menu->Dismiss(); });
}

TEST_P(PopupsMenusTest, TheListMenuClosesBeforeItsEntryRunsAndLeavesNothingBehind) {
  ASSERT_TRUE(Tap("t30").Ok);
  EXPECT_EQ(ShownEntries(), (std::vector<std::string>{"Add", "Edit", "Delete"}));
  EXPECT_NE(Render().find("m0 Add"), std::string::npos);
  // Add opens the root's form: the menu is gone first.
  ASSERT_TRUE(Tap("m0").Ok);
  // On a phone no popup may be left at this point. A pad may have one, which leaves room for the
  // form that Add opens.
  EXPECT_TRUE(Scene().Popups.size() <= (IsPad() ? 1u : 0u));

  // A menu closed by a touch outside keeps nothing alive.
  std::weak_ptr<PopupMenu> weak;
  std::weak_ptr<PopupScreenController> weakPopup;
  {
    // The inner scope drops the test's own reference to the menu. Past its end only weak pointers
    // remain here, so whatever keeps the menu alive is the shown menu itself.
    auto menu = ListActionMenu::Create(Root());
    Driver().Run([&] { menu->ShowPopupMenu(ToolbarView(30)); });
    weak = menu;
    weakPopup = menu->Popup();
  }
  ASSERT_FALSE(weak.expired());  // the shown menu keeps itself
  ASSERT_TRUE(Outside().Ok);
  // Work still queued after the touch could hold a last reference, so the loop is drained before
  // the pointers are checked.
  RunUntilIdle();
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(weakPopup.expired());
  // Dismiss without a shown menu does nothing.
  auto idle = ListActionMenu::Create(Root());
  idle->Dismiss();
  EXPECT_FALSE(idle->Popup());
}

TEST_P(PopupsMenusTest, EveryProviderOffersItsEntriesInOrderAndEachEntryClosesTheMenuFirst) {
  auto root = Root();
  EXPECT_EQ(Titles(*NodeLinkMenu::Create(root)), (std::vector<std::string>{"Query", "Blank Query"}));
  // The shown palette comes first and the named sources follow in their own order, so entry m2
  // below is palettes[2], the second named source.
  std::vector<std::string> palettes = {"My Colours"};
  for (const auto& source : ColorPicker::NamedColorPalettes::Sources) palettes.emplace_back(source.Name);
  EXPECT_EQ(Titles(*PaletteMenu::Create(root)), palettes);
  EXPECT_EQ(Titles(*ModelCommandMenu::Create(root)), (std::vector<std::string>{"Describe", "Options", "Remote Files"}));
  EXPECT_EQ(Titles(*ModeCommandMenu::Create(root)), (std::vector<std::string>{"First Page", "Previous Page", "Next Page",
                                                                              "Last Page", "Filters", "Sort Order"}));

  // The table menu's entries run the page moves 0, 3, 2, 1 and the lists 4, 5.
  for (int entry = 0; entry < 6; ++entry) {
    // A new menu for every entry, because each tap closes the one it was made on. The log is left
    // to grow through the loop and compared once, which checks the order as well as the commands.
    auto menu = ModeCommandMenu::Create(root);
    Driver().Run([&] { menu->ShowPopupMenu(ToolbarView(30)); });
    ASSERT_TRUE(Tap("m" + std::to_string(entry)).Ok);
    EXPECT_TRUE(Scene().Popups.empty());
  }
  EXPECT_EQ(Log(), (std::vector<std::string>{"page 0", "page 3", "page 2", "page 1", "list 4", "list 5"}));

  // The palette menu switches to the palette of the chosen title.
  Log().clear();
  auto palette = PaletteMenu::Create(root);
  Driver().Run([&] { palette->ShowPopupMenu(ToolbarView(30)); });
  ASSERT_TRUE(Tap("m2").Ok);
  EXPECT_EQ(Log(), (std::vector<std::string>{"palette " + palettes[2]}));
  // The palette shown is not loaded again: the user is told it is on screen.
  Log().clear();
  palette = PaletteMenu::Create(root);
  Driver().Run([&] { palette->ShowPopupMenu(ToolbarView(30)); });
  ASSERT_TRUE(Tap("m0").Ok);
  EXPECT_TRUE(Log().empty());
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, "My Colours is shown already.");
}

TEST_P(PopupsMenusTest, TheResultSetMenuShowsTheChosenTableAndTheCurrentOneChangesNothing) {
  auto root = Root();
  auto model = root->Data;
  auto menu = ResultSetMenu::Create(root);
  EXPECT_EQ(Titles(*menu), (std::vector<std::string>{"Result 0", "Result 1", "Result 2"}));
  // Kept to compare identity later: the same grid object means nothing was redrawn, a different
  // one means the grid was rebuilt.
  auto grid = root->GetGridView();
  Driver().Run([&] { menu->ShowPopupMenu(ToolbarView(30)); });
  ASSERT_TRUE(Tap("m0").Ok);
  EXPECT_EQ(root->GetGridView(), grid);  // not drawn again
  EXPECT_EQ(model->ResultTable->Name, "t0");
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, "Result 0 is shown already.");
  // The alert is answered before the next menu is shown and tapped.
  ASSERT_TRUE(Alert("0").Ok);

  menu = ResultSetMenu::Create(root);
  Driver().Run([&] { menu->ShowPopupMenu(ToolbarView(30)); });
  ASSERT_TRUE(Tap("m2").Ok);
  EXPECT_EQ(model->ResultTable->Name, "t2");
  // The count follows the chosen table: t2 was built with three rows, whereas the model started
  // with one.
  EXPECT_EQ(model->Count(), 3);
  EXPECT_NE(root->GetGridView(), grid);  // a new grid for the new columns
}

// Each test runs once per device, so its expectations have to hold on both. Only the list menu
// test asks which one it is on.
INSTANTIATE_TEST_SUITE_P(Devices, PopupsMenusTest, ::testing::Values("phone", "pad"));

}  // namespace
