// The list-model base: rows and filtering, columns and row values, values
// of rows chosen further up, node commands, and the command table's routing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "records/ChildParameter.h"
#include "records/DatabaseNodeDescriptor.h"
#include "records/ResultTable.h"
#include "platform/Loop.h"
#include "platform/TypeRegistry.h"
#include "platform/ViewController.h"
#include "shell/nodes/CommandTable.h"
#include "shell/screens/MainGridScreenController.h"
#include "shell/theme/ThemedControls.h"
#include "support/ShellTestApp.h"

using namespace QuarnLib;
using QuarnTest::TestRow;

namespace {

// Drives list models, nodes and screens directly, without launching the app, and compares what the
// models return or what their handlers wrote to the shared test log. The fixture registers the
// test model type under the name the tests later pass to TestListModel, and empties the shared
// lists and log so that one test's entries cannot show up in the next. Table and RowsOf supply
// result rows for the column and ancestor lookups. Commands arrive in three ways: by a direct
// handler call, by method name through the registry, or by a toolbar tap.
class ListModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Loop::ResetForTest();
    QuarnTest::RegisterShellTestTypes({"ListModelTestModel"});
    QuarnTest::TestLists().clear();
    QuarnTest::TestLog().clear();
  }
  void TearDown() override {
    // The lists are emptied before the loop runs for the last time, so nothing still queued is
    // left for the next test.
    QuarnTest::TestLists().clear();
    Platform::Loop::Main().RunUntilIdle();
  }
  static std::vector<ObjectPtr> People() {
    return {std::make_shared<TestRow>(1, "Ada", "London"), std::make_shared<TestRow>(2, "Alan", "Wilmslow"),
            std::make_shared<TestRow>(3, "Grace", "Arlington")};
  }
  // A result table of names and its rows as objects of a list.
  static std::shared_ptr<ResultTable> Table(std::vector<std::string> names) {
    // Builds one column, NAME, and gives each row one cell. Table({"sales", "stock"}) makes row 0
    // with sales and row 1 with stock.
    auto table = std::make_shared<ResultTable>();
    ResultColumn column;
    column.Name = "NAME";
    column.Caption = "Name";
    column.SourceType = ShownSourceType;
    table->Columns = {column};
    for (size_t i = 0; i < names.size(); ++i) {
      ResultRow row;
      row.Index = static_cast<int32_t>(i);
      row.Cells = {ResultCell(0, names[i])};
      table->Rows.push_back(row);
    }
    return table;
  }
  static std::vector<ObjectPtr> RowsOf(const std::shared_ptr<ResultTable>& table) {
    std::vector<ObjectPtr> rows;
    // Each call wraps the rows in new ResultRowItem objects, so a row taken from one call is not
    // the same object as its counterpart from another.
    for (auto& row : table->Rows) rows.push_back(std::make_shared<ResultRowItem>(row));
    return rows;
  }
};

TEST_F(ListModelTest, RowsCountAndFilter) {
  BaseListModel model;
  EXPECT_EQ(model.Count(), 0);
  model.SetFilter("x");
  EXPECT_EQ(model.Count(), 0);  // filtered, no rows
  model.ClearFilter();
  model.SetRows(People());
  EXPECT_EQ(model.Count(), 3);
  model.SetFilter("anything");  // the default match lets every row pass
  EXPECT_EQ(model.FilteredRows, model.Rows());
  model.ClearFilter();
  EXPECT_FALSE(model.Filter.has_value());

  QuarnTest::TestListModel people("ListModelTestModel");
  people.SetRows(People());
  people.SetFilter("al");
  // Matching ignores case: the lower-case filter finds Alan, while Ada and Grace do not contain
  // it.
  ASSERT_EQ(people.Count(), 1);
  EXPECT_EQ(std::dynamic_pointer_cast<TestRow>(people.GetItem(0))->Name, "Alan");
  // The filter is still set when the rows are replaced, so the new list must be filtered at once;
  // otherwise GetItem(0) could still answer Alan from the old result.
  people.SetRows(std::vector<ObjectPtr>{std::make_shared<TestRow>(4, "Alice", "")});  // re-filtered
  EXPECT_EQ(std::dynamic_pointer_cast<TestRow>(people.GetItem(0))->Name, "Alice");
  people.ClearFilter();
  EXPECT_EQ(people.Count(), 1);
  // One row is left, so index 5 is out of range and must raise an error rather than give an empty
  // item.
  EXPECT_THROW(people.GetItem(5), Platform::ArgumentError);
}

TEST_F(ListModelTest, ColumnsFromTheModelsListsAndRowValuesByPropertyName) {
  BaseListModel empty;
  EXPECT_TRUE(empty.Columns().empty());

  QuarnTest::TestListModel people("ListModelTestModel");
  // The three lists are read side by side: position 1 gives one column with key City, caption Town
  // and width 8. The key, not the caption, is the property name that GetRowValues later looks up.
  people.Setup().ColumnTitles = {"Name", "Town", "Born"};
  people.Setup().ColumnKeys = {"Name", "City", "Born"};
  people.Setup().ColumnWidths = {10, 8, 4};
  auto columns = people.Columns();
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[1].Name, "City");
  EXPECT_EQ(columns[1].Caption, "Town");
  EXPECT_EQ(columns[1].Width, 8);
  EXPECT_EQ(columns[2].Index, 2);
  EXPECT_EQ(columns[2].SourceType, ShownSourceType);
  people.SetRows(People());
  auto values = people.GetRowValues(2);
  EXPECT_EQ(values["Name"], "Grace");
  EXPECT_EQ(values["City"], "Arlington");
  EXPECT_TRUE(values["Born"].is_null());  // no such property

  QuarnTest::TestListModel broken("ListModelTestModel");
  // A width without a title and a key leaves the lists at different lengths, which is an error and
  // not a column with blanks.
  broken.Setup().ColumnWidths = {10};
  EXPECT_THROW(broken.Columns(), Platform::ArgumentError);

  // A model that shows a result table takes its columns and looks rows up by name.
  auto table = Table({"north", "south"});
  BaseListModel result;
  result.ResultTable = table;
  result.SetRows(RowsOf(table));
  EXPECT_EQ(result.Columns().size(), 1u);
  // The value is filed under the column's Name, NAME, and not under its Caption, Name.
  EXPECT_EQ(result.GetRowValues(1)["NAME"], "south");
}

TEST_F(ListModelTest, AncestorValuesComeFromTheRowSelectedWhereTheNodeIsShown) {
  // Three levels: databases (row 1 selected), tables (row 0), columns (this model).
  auto databases = std::make_shared<BaseListModel>();
  auto databaseTable = Table({"sales", "stock"});
  databases->ResultTable = databaseTable;
  auto tables = std::make_shared<BaseListModel>();
  auto tableTable = Table({"orders"});
  tables->ResultTable = tableTable;
  auto databaseNode = std::make_shared<NodeDescriptor>();
  databaseNode->Name = "DatabaseList";
  auto tableNode = std::make_shared<NodeDescriptor>();
  tableNode->Name = "TableList";

  auto atDatabases = std::make_shared<ChildParameter>();
  atDatabases->Node = databaseNode;
  atDatabases->Item = RowsOf(databaseTable)[1];
  atDatabases->Data = databases;
  auto atTables = std::make_shared<ChildParameter>();
  atTables->Node = tableNode;
  atTables->Item = RowsOf(tableTable)[0];
  atTables->Data = tables;
  // This link makes the chain that GetAncestorValue climbs, from the tables level up to the
  // databases level.
  atTables->Parent = atDatabases;

  BaseListModel columns;
  // The search starts at atTables, whose node is TableList, and moves to its parent to find
  // DatabaseList. The item there is row 1, so the answer is stock and not sales.
  EXPECT_EQ(columns.GetAncestorValue("DatabaseList", "NAME", atTables), "stock");
  EXPECT_EQ(columns.GetAncestorValue("TableList", "NAME", atTables), "orders");
  // A column the table lacks and a node name nowhere in the chain both give null, so a caller
  // cannot tell the two apart by the result.
  EXPECT_TRUE(columns.GetAncestorValue("TableList", "MISSING", atTables).is_null());
  EXPECT_TRUE(columns.GetAncestorValue("ServerList", "NAME", atTables).is_null());
  atDatabases->Item.reset();
  EXPECT_TRUE(columns.GetAncestorValue("DatabaseList", "NAME", atTables).is_null());
  databases.reset();  // the level's model is gone
  EXPECT_TRUE(columns.GetAncestorValue("DatabaseList", "NAME", atTables).is_null());
  // The level's model still shows a result table, so its item has to be a result row. A wrong kind
  // of row raises an error, unlike a missing row, which gives null.
  atTables->Item = std::make_shared<TestRow>();  // a row of another kind
  EXPECT_THROW(columns.GetAncestorValue("TableList", "NAME", atTables), Platform::InvalidCast);

  // The model's own screen shows the node: its selected row, none without one.
  auto screen = std::make_shared<MainGridScreenController>();
  screen->Node = tableNode;
  auto own = std::make_shared<BaseListModel>();
  own->ResultTable = tableTable;
  own->SetRows(RowsOf(tableTable));
  own->SetScreen(screen);
  // No chain is passed, so the model turns to its own screen. The screen's node has the right name
  // but no row is selected yet, hence null; selecting index 0 below turns the same call into
  // orders.
  EXPECT_TRUE(own->GetAncestorValue("TableList", "NAME", nullptr).is_null());
  screen->SelectedIndex = 0;
  EXPECT_EQ(own->GetAncestorValue("TableList", "NAME", nullptr), "orders");
}

TEST_F(ListModelTest, NodeCommandsRunOnlyForADatabaseNodeWhoseMethodTheModelHas) {
  auto screen = std::make_shared<MainGridScreenController>();
  auto model = std::make_shared<QuarnTest::TestListModel>("ListModelTestModel");
  // The handler finds the node through this screen, so the test can swap screen->Node between
  // calls without touching the model.
  model->SetScreen(screen);
  screen->Data = model;
  auto button = ToolbarButton::WithCode("Start", nullptr, 14);

  // Two cases that must do nothing: a plain node, which has no command method, and a database node
  // naming a method the model lacks. Both are ignored without an error, and the log stays empty.
  screen->Node = std::make_shared<NodeDescriptor>();
  model->RunCommandHandler(14, button);
  auto node = std::make_shared<DatabaseNodeDescriptor>();
  node->CommandMethod = "NoSuchMethod";
  screen->Node = node;
  model->RunCommandHandler(15, button);
  EXPECT_TRUE(QuarnTest::TestLog().empty());
  node->CommandMethod = "RunCode";
  model->RunCommandHandler(14, button);
  // Exactly one entry also shows that the two earlier calls left nothing behind. The code goes to
  // the method and is kept on the screen as ActionCode.
  EXPECT_EQ(QuarnTest::TestLog(), (std::vector<std::string>{"ListModelTestModel method RunCode 14"}));
  EXPECT_EQ(screen->ActionCode, 14);
}

TEST_F(ListModelTest, ANodeCommandCalledByItsHandlersNameGetsTheButtonsCode) {
  auto screen = std::make_shared<MainGridScreenController>();
  auto model = std::make_shared<QuarnTest::TestListModel>("ListModelTestModel");
  model->SetScreen(screen);
  screen->Data = model;
  auto node = std::make_shared<DatabaseNodeDescriptor>();
  node->CommandMethod = "RunCode";
  screen->Node = node;
  auto& registry = Platform::TypeRegistry::App();
  for (int32_t code : {14, 15, 22, 23, 24}) {
    QuarnTest::TestLog().clear();
    // Only a method name and the button are passed, with no separate code. With 22, the name
    // listed under 22 is invoked, and RunCode must still report 22.
    registry.InvokeWithSender(*model, CommandTable::CommandMethods().at(code), ToolbarButton::WithCode("Run", nullptr, code));
    EXPECT_EQ(QuarnTest::TestLog(),
              (std::vector<std::string>{"ListModelTestModel method RunCode " + std::to_string(code)}));
    EXPECT_EQ(screen->ActionCode, code);
  }
}

TEST_F(ListModelTest, TheToolbarShowsKnownCodesInTableOrderAndTapsReachTheModelByCode) {
  auto screen = std::make_shared<Platform::ViewController>();
  auto model = std::make_shared<QuarnTest::TestListModel>("ListModelTestModel");
  auto table = std::make_shared<CommandTable>();
  table->Show(model, *screen, std::vector<int32_t>{4, 99, 12});
  std::vector<int> tags;
  for (const auto& item : screen->ToolbarItems()) tags.push_back(item->Tag());
  EXPECT_EQ(tags, (std::vector<int>{12, 4}));  // the table's order; 99 is no command
  // Item 0 is the button for 12 because of the table's order. The code can be read from the
  // wrapper and from the inner button's tag, and the two must agree.
  auto back = std::dynamic_pointer_cast<ToolbarButton>(screen->ToolbarItems()[0]);
  EXPECT_EQ(back->Code(), 12);
  EXPECT_EQ(back->InnerButton()->Tag(), 12);
  EXPECT_EQ(CommandTable::CommandMethods().at(12), "Back");

  // A model that has no handler for a code ignores the tap.
  struct Partial : CommandTarget {
    bool HandlesCommand(int32_t code) const override { return code == 4; }
    void RunCommandHandler(int32_t code, const ObjectPtr&) override { ran.push_back(code); }
    std::vector<int32_t> ran;
  };
  auto partial = std::make_shared<Partial>();
  // Showing again replaces the earlier items. The loop taps 12 and then 4, but HandlesCommand is
  // true for 4 alone, so ran gets one entry.
  table->Show(partial, *screen, std::vector<int32_t>{4, 12});
  for (const auto& item : screen->ToolbarItems())
    std::dynamic_pointer_cast<ToolbarButton>(item)->InnerButton()->SendActions(Platform::ControlEvent::TouchUpInside);
  EXPECT_EQ(partial->ran, (std::vector<int32_t>{4}));
  // Once the model is gone a tap does nothing.
  auto first = std::dynamic_pointer_cast<ToolbarButton>(screen->ToolbarItems()[1]);
  // This is the test's only owning reference, so the toolbar must not keep the target alive. The
  // button tapped next is the one for 4, which the target did handle, so the refusal of 12 plays
  // no part here.
  partial.reset();
  first->InnerButton()->SendActions(Platform::ControlEvent::TouchUpInside);

  table->Show(model, *screen, std::vector<int32_t>{});
  EXPECT_EQ(screen->ToolbarItems().size(), 2u);  // no actions: the toolbar is only hidden
}

TEST_F(ListModelTest, TheRegistryFindsEveryHandlerByItsName) {
  auto model = std::make_shared<QuarnTest::TestListModel>("ListModelTestModel");
  auto& registry = Platform::TypeRegistry::App();
  // The command table and the registry are tied together by these strings alone, so a handler
  // renamed in one place but not the other shows up here.
  for (const auto& [code, name] : CommandTable::CommandMethods()) EXPECT_TRUE(registry.HasMethod(*model, name)) << code;
  EXPECT_FALSE(registry.HasMethod(*model, "Frobnicate"));
}

}  // namespace

namespace {

TEST_F(ListModelTest, ANodeWithoutAnActionListGetsNoPagePickerAndNoFailure) {
  auto screen = std::make_shared<MainGridScreenController>();
  // This node has no action list at all, which UpdatePager must take as having no pages to pick
  // from.
  screen->Node = std::make_shared<NodeDescriptor>();
  EXPECT_NO_THROW(screen->UpdatePager());
  EXPECT_EQ(screen->PagePicker, nullptr);
}

}  // namespace
