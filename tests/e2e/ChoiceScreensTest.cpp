// The choosers through the driver: the select screen reports the picked
// title and index; the column chooser reports the ticked columns in the
// order left on screen; the read-only row view shows a grid row's shown
// columns under the right title and offers close and export only.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "records/DatabaseNodeDescriptor.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "platform/LayoutConstraint.h"
#include "platform/NavigationController.h"
#include "platform/SearchBar.h"
#include "platform/TableView.h"
#include "platform/TypeRegistry.h"
#include "platform/Window.h"
#include "shell/app/AppUtil.h"
#include "shell/lists/BaseListModel.h"
#include "shell/lists/ChoiceItem.h"
#include "shell/screens/ColumnSelectOrderScreenController.h"
#include "shell/forms/DetailScreenDataSource.h"
#include "shell/screens/GridScreenController.h"
#include "shell/nodes/NodeNames.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/screens/RowDetailScreenController.h"
#include "shell/app/ViewDisposer.h"
#include "shell/screens/MainGridScreenController.h"
#include "shell/screens/SelectScreenController.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/app/ShellTypes.h"
#include "support/FormsDriverTest.h"

using namespace QuarnLib;

namespace {

// SourceType defaults to the shown type, so a test names a source only for a column it wants
// hidden. Index is left alone here; Load numbers the columns once the whole list is built.
ResultColumn Column(const std::string& name, const std::string& caption, const char* source = ShownSourceType) {
  ResultColumn column;
  column.Name = name;
  column.Caption = caption;
  column.SourceType = source;
  return column;
}

// The list lives in a function-local static because the application creates the model itself and a
// test has no handle on it. Every ResultRows instance writes to the same list, so SetUp empties it
// before each launch.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// A grid of two result rows with an image column and a hidden one; it may
// not add rows.
class ResultRows : public BaseListModel {
 public:
  void OnScreenReady() override { Log().push_back("ready"); }
  // The refusal under test. OnAdd still logs, so a screen that called it in spite of this answer
  // would leave an "add" entry behind.
  bool CanAdd() override { return false; }
  void OnAdd() override { Log().push_back("add"); }
  void Load(const std::shared_ptr<ChildParameter>&) override {
    Log().push_back("load");
    // The type needs its namespace here: inside the class the plain name ResultTable finds the
    // member being assigned, which hides the type.
    ResultTable = std::make_shared<QuarnLib::ResultTable>();
    // The row view is expected to leave out two of these five columns: "@icon", which has no
    // caption, and "Secret", which has the hidden source type. That leaves Number, Full name and
    // Town.
    ResultTable->Columns = {Column("@icon", ""), Column("Id", "Number"), Column("Name", "Full name"),
                            Column("Secret", "Secret", HiddenSourceType), Column("City", "Town")};
    // Column indexes and cell numbers both count from 0 in the same order, so City is column 4 and
    // "London" is cell 4. A column added above needs a value at the same place in the list below.
    for (std::size_t i = 0; i < ResultTable->Columns.size(); ++i) ResultTable->Columns[i].Index = static_cast<int32_t>(i);
    std::vector<ObjectPtr> rows;
    // The tests rely on this order: row 0 is 17 Ada and row 1 is 18 Alan.
    for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{{17, "Ada"}, {18, "Alan"}}) {
      auto row = std::make_shared<ResultRowItem>();
      for (const Platform::Value& value : {Platform::Value("x"), Platform::Value(id), Platform::Value(name),
                                           Platform::Value("hush"), Platform::Value("London")}) {
        // The size is read before the cell is added, so each cell gets its own position as its
        // number: 0 for "x", 1 for the id, up to 4 for "London".
        row->Cells.emplace_back(static_cast<int32_t>(row->Cells.size()), value);
      }
      rows.push_back(row);
    }
    SetRows(rows);
  }
};

class ChoiceScreensTest : public QuarnTest::FormsDeviceTest {
 protected:
  // The order matters. The registry is emptied and refilled first, then the test's model takes the
  // place of the bridge list model, and the launch comes last because the root grid gets its model
  // during it. A substitution made after LaunchApp would come too late for that grid.
  void SetUp() override {
    FormsDeviceTest::SetUp();
    auto& registry = Platform::TypeRegistry::App();
    registry.Clear();
    RegisterShellTypes(registry);
    registry.Register<ResultRows>("ChoiceScreensTest.ResultRows", BaseListModel::TypeName).WithFactory([] {
      return std::make_shared<ResultRows>();
    });
    registry.SubstituteForTest(TypeNames::BridgeListModel, "ChoiceScreensTest.ResultRows");
    // Cleared just before the launch, so the log a test reads holds only what this launch caused.
    Log().clear();
    LaunchApp(Device());
  }
  // Takes the bottom of the navigation stack and not its top, so it still finds the root grid
  // while other screens are pushed over it. It needs a launched application.
  std::shared_ptr<GridScreenController> Root() {
    auto root = std::dynamic_pointer_cast<Platform::NavigationController>(
        QuarnLibApplication::Current()->Window()->RootViewController());
    return std::dynamic_pointer_cast<GridScreenController>(root->ViewControllers().front());
  }
  // Reads a fresh scene on each call, so the titles are the rows shown at that moment, with any
  // search filter applied.
  std::vector<std::string> Items() {
    std::vector<std::string> titles;
    for (const auto& item : Scene().Main.Items) titles.push_back(item.Title);
    return titles;
  }
};

TEST_P(ChoiceScreensTest, TheModelIsReadyBeforeItsFirstLoadAndAnAddItRefusesDoesNothing) {
  EXPECT_EQ(Log(), (std::vector<std::string>{"ready", "load"}));
  // The tap itself succeeds. The unchanged log after it shows that the model was neither asked to
  // add nor loaded a second time.
  ASSERT_TRUE(Tap("t1").Ok);
  EXPECT_EQ(Log(), (std::vector<std::string>{"ready", "load"}));
  EXPECT_EQ(FrontTitle(), "Bridges");
  EXPECT_EQ(TopScreen()->ActionCode, 1);
}

TEST_P(ChoiceScreensTest, TheSelectScreenListsItsTitlesAndReportsThePickedOne) {
  std::vector<std::string> picked;
  auto select = std::dynamic_pointer_cast<SelectScreenController>(BaseScreenController::Create(NodeNames::SelectNode, nullptr));
  ASSERT_TRUE(select);
  select->Titles = {"CSV", "Spreadsheet", "PDF"};
  // Keys run parallel to Titles: the item at index 1 shows "Spreadsheet" and carries "xlsx" as its
  // value. The callback still receives the title and the index, not the key.
  select->Keys = std::vector<std::string>{"csv", "xlsx", "pdf"};
  select->Callback = [&](const std::string& title, int index) { picked.push_back(title + " " + std::to_string(index)); };
  auto root = Root();
  Driver().Run([&] { root->Push(select); });
  EXPECT_EQ(Items(), (std::vector<std::string>{"CSV", "Spreadsheet", "PDF"}));
  EXPECT_EQ(std::dynamic_pointer_cast<ChoiceItem>(select->Data->GetItem(1))->Value, "xlsx");
  ASSERT_TRUE(Search("sheet").Ok);
  EXPECT_EQ(Items(), std::vector<std::string>{"Spreadsheet"});
  // The search has to go first, so that d1 means the second row of the full list again. While
  // filtered, "Spreadsheet" was the only row.
  ASSERT_TRUE(CancelSearch().Ok);
  ASSERT_TRUE(Tap("d1").Ok);
  EXPECT_EQ(picked, std::vector<std::string>{"Spreadsheet 1"});
}

// The open button says it chooses; a tap on a row only highlights it, and
// Back then takes the highlighted choice rather than drop it, from the
// navigation bar or the toolbar. Back with nothing highlighted only leaves.
TEST_P(ChoiceScreensTest, TheOpenButtonSaysItChoosesAndBackTakesTheHighlightedChoice) {
  auto root = Root();
  // One round for each way out: the navigation bar's Back, the toolbar's t12, and Back with no row
  // highlighted. Each round builds a new screen and must end on the root grid, where the next one
  // starts.
  for (const std::string back : {"bar", "toolbar", "none"}) {
    std::vector<std::string> picked;
    auto select =
        std::dynamic_pointer_cast<SelectScreenController>(BaseScreenController::Create(NodeNames::SelectNode, nullptr));
    ASSERT_TRUE(select);
    select->Titles = {"CSV", "Spreadsheet", "PDF"};
    // The screen stores the callback, so a strong pointer captured in it would make the screen own
    // itself and never be freed. The weak pointer still lets the callback reach the screen while
    // it exists.
    std::weak_ptr<SelectScreenController> weak = select;
    select->Callback = [&picked, weak](const std::string& title, int index) {
      picked.push_back(title + " " + std::to_string(index));
      // The callback leaves the screen by itself, in the middle of a Back already under way. The
      // checks below expect a single report and the root grid in front, so the two ways of leaving
      // must not add up.
      if (auto screen = weak.lock()) screen->NavigateBack("");
    };
    Driver().Run([&] { root->Push(select); });
    // Drops the test's own reference, so the screen lives only as long as the application holds
    // it.
    select.reset();
    EXPECT_NE(Render().find(" 2 PDF (icon-list)  [d2:Choose]"), std::string::npos) << Render();
    if (back != "none") {
      ASSERT_TRUE(Tap("2").Ok);
      // Highlighting alone must not report anything; the choice is reported only on the way out.
      EXPECT_TRUE(picked.empty());
    }
    ASSERT_TRUE((back == "toolbar" ? Tap("t12") : Back()).Ok) << Render();
    EXPECT_EQ(picked, back == "none" ? std::vector<std::string>{} : std::vector<std::string>{"PDF 2"}) << back;
    EXPECT_EQ(FrontTitle(), "Bridges") << back << Render();
  }
}

TEST_P(ChoiceScreensTest, TheSelectListsCommandsForwardToItsScreen) {
  std::vector<std::string> picked;
  auto select = std::dynamic_pointer_cast<SelectScreenController>(BaseScreenController::Create(NodeNames::SelectNode, nullptr));
  ASSERT_TRUE(select);
  select->Titles = {"CSV", "Spreadsheet", "PDF"};
  select->Callback = [&](const std::string& title, int index) { picked.push_back(title + " " + std::to_string(index)); };
  auto root = Root();
  Driver().Run([&] { root->Push(select); });
  // Sends a command code straight to the list's data object, with no button involved. Its effects
  // are then checked on the screen, which shows that the list passes the command on.
  auto run = [&](int32_t code) { Driver().Run([&] { select->Data->RunCommandHandler(code, nullptr); }); };
  // Clear (29) empties the search; the keyboard command (21) ends the typing.
  ASSERT_TRUE(Search("sheet").Ok);
  EXPECT_EQ(Items(), std::vector<std::string>{"Spreadsheet"});
  ASSERT_TRUE(select->SearchBar()->IsFirstResponder());
  run(21);
  EXPECT_FALSE(select->SearchBar()->IsFirstResponder());
  run(29);
  EXPECT_EQ(Items(), (std::vector<std::string>{"CSV", "Spreadsheet", "PDF"}));
  // Refresh (4) reads the titles again; the layout toggle (28) keeps them.
  select->Titles.push_back("Text");
  // The title added after the push is read only by this refresh, which is why "Text" appears in
  // the list from here on.
  run(4);
  EXPECT_EQ(Items(), (std::vector<std::string>{"CSV", "Spreadsheet", "PDF", "Text"}));
  run(28);
  EXPECT_EQ(Items(), (std::vector<std::string>{"CSV", "Spreadsheet", "PDF", "Text"}));
  // Open (16) picks the selected row, and nothing without one; the page
  // command (7) does nothing.
  run(16);
  run(7);
  EXPECT_TRUE(picked.empty());
  // Sets the selection directly, without a tap. "Text" was added at the end, so index 2 is still
  // "PDF".
  select->SelectedIndex = 2;
  run(16);
  EXPECT_EQ(picked, std::vector<std::string>{"PDF 2"});
  EXPECT_FALSE(Scene().Alert.has_value());
}

// A kind chosen on the kind chooser opens that kind's connections; in full
// navigation the chooser then lets go of its selection, in compact
// navigation it keeps it.
TEST_P(ChoiceScreensTest, AChosenKindOpensItsConnectionsAndFullNavigationClearsTheChoice) {
  // The connection list behind the chosen kind also uses the test's rows, so opening it depends on
  // no stored connections.
  Platform::TypeRegistry::App().SubstituteForTest("PostgreSqlConnectionListModel", "ChoiceScreensTest.ResultRows");
  // Each pair holds the navigation mode and the selection expected after coming back: -1 for no
  // selection in full navigation, 3 for the tapped row in compact navigation.
  for (const auto& [compact, kept] : std::vector<std::pair<bool, int>>{{false, -1}, {true, 3}}) {
    AppUtil::SetCompactNavigation(compact);
    auto chooser = std::dynamic_pointer_cast<GridScreenController>(
        BaseScreenController::Create(NodeNames::KindChooserNode, Root()->GetChildParameter()));
    ASSERT_TRUE(chooser);
    Driver().Run([&] { Root()->Push(chooser); });
    ASSERT_TRUE(Tap("d3").Ok);
    auto top = std::dynamic_pointer_cast<BaseScreenController>(TopScreen());
    ASSERT_TRUE(top);
    EXPECT_EQ(top->Node->Name, NodeNames::PostgreSqlConnectionsNode) << compact;
    ASSERT_TRUE(Back().Ok);
    EXPECT_EQ(TopScreen(), chooser);
    EXPECT_EQ(chooser->SelectedIndex, kept) << compact;
    // Goes back to the root by its node name, so the second round pushes its chooser onto the root
    // grid again.
    Driver().Run([&] { chooser->NavigateBack(NodeNames::RootNode); });
  }
  // The mode is set on AppUtil and not on a screen, so it is put back for the tests that run after
  // this one.
  AppUtil::SetCompactNavigation(false);
}

TEST_P(ChoiceScreensTest, TheColumnChooserReportsTheTickedColumnsInTheOrderLeftOnScreen) {
  auto root = Root();
  const std::vector<ResultColumn> columns = {Column("Id", "Number"), Column("Name", "Full name"), Column("City", "Town")};
  std::vector<std::vector<std::string>> reported;
  // The callback type is spelled out because a lambda and nullptr have no common type for the
  // conditional. The inner lambda refers to the test's own list of reports, so it stays valid
  // after show has returned.
  auto show = [&](bool withCallback) {
    auto chooser = std::make_shared<ColumnSelectOrderScreenController>(
        root, columns, withCallback ? ColumnSelectOrderScreenController::SelectionCallback(
                                          [&](const std::vector<std::string>& names) { reported.push_back(names); })
                                    : nullptr);
    Driver().Run([&] { root->Push(chooser); });
    return chooser;
  };

  show(true);
  auto scene = Scene();
  EXPECT_EQ(scene.Main.Title, "Columns");
  ASSERT_EQ(scene.Main.FormRows.size(), 3u);
  for (const auto& row : scene.Main.FormRows) {
    EXPECT_TRUE(row.Selected) << row.Caption;
    EXPECT_TRUE(row.Movable) << row.Caption;
  }
  ASSERT_TRUE(TapTitle("Save").Ok);
  EXPECT_EQ(FrontTitle(), "Bridges");
  ASSERT_EQ(reported.size(), 1u);
  // Saving with nothing changed reports every column, by Name and not by the caption on screen.
  EXPECT_EQ(reported[0], (std::vector<std::string>{"Id", "Name", "City"}));

  // Unticking drops exactly that column; a move changes the order.
  show(true);
  ASSERT_TRUE(Tap("r0.1").Ok);
  // The unticked "Name" keeps its place on screen, so City is still row 2. Moving it to the top
  // gives City, Id, Name, and without the unticked one the report is City, Id.
  ASSERT_TRUE(Driver().Move("r0.2", "r0.0").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[1], (std::vector<std::string>{"City", "Id"}));

  // Without a callback it only closes.
  show(false);
  ASSERT_TRUE(TapTitle("Save").Ok);
  EXPECT_EQ(reported.size(), 2u);
  EXPECT_EQ(FrontTitle(), "Bridges");
}

TEST_P(ChoiceScreensTest, TheRowViewShowsTheShownColumnsOfTheSelectedRowAndOffersCloseAndExport) {
  auto root = Root();
  // The row is selected before its view opens; the grid's selected row and the item passed on the
  // next line are the same.
  ASSERT_TRUE(Tap("1").Ok);
  Driver().Run([&] { root->ShowDetailScreen(root->Data->GetItem(1), RowDetailScreenController::TypeName, true); });
  auto scene = Scene();
  EXPECT_EQ(scene.Main.Title, "Row");
  EXPECT_EQ(scene.Main.RightItem, "");  // no Save
  std::vector<std::string> rows;
  for (const auto& row : scene.Main.FormRows) rows.push_back(row.Caption + "=" + row.Value);
  EXPECT_EQ(rows, (std::vector<std::string>{"Number=18", "Full name=Alan", "Town=London"}));
  std::vector<std::string> toolbar;
  for (const auto& item : scene.Main.Toolbar) toolbar.push_back(item.Id);
  EXPECT_EQ(toolbar, (std::vector<std::string>{"t12", "t20"}));
  ASSERT_TRUE(Tap("t12").Ok);
  EXPECT_EQ(FrontTitle(), "Bridges");

  // A node whose first parameter column has a value in the selected row
  // titles the view with it.
  auto node = std::make_shared<DatabaseNodeDescriptor>();
  *static_cast<NodeDescriptor*>(node.get()) = *root->Node;
  // The new node takes over the general part of the grid's own node and adds one parameter name.
  // That names the "Name" column, whose value in row 0 is "Ada", and this replaces the plain title
  // "Row".
  node->ParameterNames = std::vector<std::string>{"Name"};
  root->Node = node;
  ASSERT_TRUE(Tap("0").Ok);
  Driver().Run([&] { root->ShowDetailScreen(root->Data->GetItem(0), RowDetailScreenController::TypeName, true); });
  EXPECT_EQ(FrontTitle(), "Ada");
}

// The grid's third opener pushes the read-only view of the selected row,
// owned by the grid, on both devices. A screen that goes is torn down: the
// views of a closed row view and of a popped grid are disposed and their
// outlets released.
TEST_P(ChoiceScreensTest, TheRowViewOpenerPushesItAndScreensThatGoAreTornDown) {
  std::vector<std::string> lines;
  // The sink is set for the whole process and refers to a local list, so it has to be removed
  // before this test returns; the last line does so.
  ViewDisposer::SetDiagnostics([&](const std::string& line) { lines.push_back(line); });
  auto root = Root();
  ASSERT_TRUE(Tap("0").Ok);
  Driver().Run([&] { root->OpenRowDetail(); });
  auto scene = Scene();
  EXPECT_TRUE(scene.Popups.empty()) << scene.Render();
  EXPECT_EQ(scene.Main.Title, "Row");
  std::vector<std::string> rows;
  for (const auto& row : scene.Main.FormRows) rows.push_back(row.Caption + "=" + row.Value);
  EXPECT_EQ(rows, (std::vector<std::string>{"Number=17", "Full name=Ada", "Town=London"}));

  auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(
      QuarnLibApplication::Current()->Window()->RootViewController());
  auto shown = std::dynamic_pointer_cast<RowDetailScreenController>(navigation->TopViewController());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Owner(), root);
  // Only a weak pointer to the screen is kept, while the table and the first editor are held
  // strongly. The screen can then expire, and its views can still be asked whether they were
  // disposed.
  std::weak_ptr<RowDetailScreenController> form = shown;
  auto table = shown->tableView;
  auto label = shown->DataSource->Editors().at(0);
  shown.reset();
  ASSERT_TRUE(Tap("t12").Ok);
  // The teardown is checked only after pending work has run, since a screen may still be
  // referenced while it is being closed.
  RunUntilIdle();
  EXPECT_TRUE(form.expired());
  EXPECT_TRUE(table->IsDisposed());
  EXPECT_TRUE(label->IsDisposed());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "torn down: Platform::TableView"), lines.end());

  // The select screen is taken as the main grid type here, because the outlets checked below are
  // declared on that type.
  auto select = std::dynamic_pointer_cast<MainGridScreenController>(BaseScreenController::Create(NodeNames::SelectNode, nullptr));
  ASSERT_TRUE(select);
  Driver().Run([&] { root->Push(select); });
  std::weak_ptr<MainGridScreenController> grid = select;
  auto searchBar = select->searchBar;
  auto mainView = select->mainView;
  auto leading = select->mainViewLeadingConstraint;
  // Outlets that were never set would make the checks after Back meaningless, so they must exist
  // once the screen has been pushed.
  ASSERT_TRUE(searchBar && mainView && leading);
  select.reset();
  ASSERT_TRUE(Back().Ok);
  RunUntilIdle();
  EXPECT_TRUE(grid.expired());
  EXPECT_TRUE(searchBar->IsDisposed());
  EXPECT_TRUE(mainView->IsDisposed());
  EXPECT_TRUE(leading->IsDisposed());
  EXPECT_EQ(FrontTitle(), "Bridges");
  ViewDisposer::SetDiagnostics(nullptr);
}

// Every test above runs once for each value, which SetUp hands to LaunchApp through Device().
INSTANTIATE_TEST_SUITE_P(Devices, ChoiceScreensTest, ::testing::Values("phone", "pad"));

}  // namespace
