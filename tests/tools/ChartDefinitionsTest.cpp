// The chart definitions of a table: the list's widths and search, the form's
// pickers and validation, and opening a chart without rows behind it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "records/ChildParameter.h"
#include "records/NodeDescriptor.h"
#include "model/store/ChartDefinition.h"
#include "model/store/LocalStore.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/MainGridScreenController.h"
#include "shell/app/ShellTypeNames.h"
#include "support/ChartFixtures.h"
#include "support/ShellTestApp.h"
#include "tools/charts/ChartDetailScreenController.h"
#include "tools/charts/ChartListModel.h"
#include "tools/export/CsvExporter.h"
#include "tools/export/ExportHelper.h"

using namespace QuarnLib;
using QuarnTest::ChartOf;

namespace {

// The table's name as the SQL Server levels above its data screen give it.
constexpr const char* Table = "shop.dbo.sales";

// Builds the chain of levels that normally arises by navigating from a database to its tables and
// on to the data and the charts. The tests can then work on the chart list and its form directly.
class ChartDefinitionsTest : public QuarnTest::ShellDriverTest {
 protected:
  void SetUp() override {
    ShellDriverTest::SetUp();
    QuarnTest::RegisterShellTestTypes({TypeNames::BridgeListModel});
    LaunchApp();
  }

  // A level above the chart list: a list whose selected row holds the texts.
  std::shared_ptr<ChildParameter> Level(const std::shared_ptr<ChildParameter>& above, const std::string& node,
                                        const std::vector<std::pair<std::string, std::string>>& cells) {
    // Columns and values grow in step, so each cell ends up under its own name in the single row.
    std::vector<std::pair<std::string, std::string>> columns;
    std::vector<Platform::Value> values;
    for (const auto& [name, value] : cells) {
      columns.emplace_back(name, "Text");
      values.emplace_back(value);
    }
    auto model = std::make_shared<BaseListModel>();
    model->ResultTable = QuarnTest::ChartTable(columns, {values});
    auto level = std::make_shared<ChildParameter>();
    level->Node = std::make_shared<NodeDescriptor>();
    level->Node->Name = node;
    // The selected item is the model's only row, from which the levels below read their names.
    level->Item = std::make_shared<ResultRowItem>(model->ResultTable->Rows.at(0));
    level->Data = model;
    level->Parent = above;
    // The model and the level are kept here so that they outlive this function.
    kept_.insert(kept_.end(), {model, level});
    return level;
  }

  // The chart list's screen below a table's data screen whose model holds
  // `data`; the database and table rows selected above name the table.
  std::shared_ptr<MainGridScreenController> ListScreen(std::shared_ptr<ResultTable> data) {
    // The chain runs from the chart list to the data screen, then to the tables and the database.
    // Its cells "shop", "dbo" and "sales" together give the table name "shop.dbo.sales" that the
    // charts are stored under.
    auto database = Level(nullptr, "DatabaseListNode", {{"Database", "shop"}});
    auto tables = Level(database, "TableListNode", {{"Schema", "dbo"}, {"TableName", "sales"}});
    // Stands for the data screen's model. The form offers its columns in the pickers, and it may
    // hold no table at all.
    parent_ = std::make_shared<BaseListModel>();
    parent_->ResultTable = std::move(data);
    auto screen = std::make_shared<MainGridScreenController>();
    screen->Node = std::make_shared<NodeDescriptor>();
    screen->Node->Name = NodeNames::ChartListNode;
    screen->Node->KindName = "SQL Server";
    screen->Parent = std::make_shared<ChildParameter>();
    screen->Parent->Node = std::make_shared<NodeDescriptor>();
    screen->Parent->Node->Name = NodeNames::TableDataScreenNode;
    screen->Parent->Data = parent_;
    screen->Parent->Parent = tables;
    list_ = std::make_shared<ChartListModel>();
    list_->SetScreen(screen);
    screen->Data = list_;
    return screen;
  }

  // The columns mix a text, a date and two numbers, so a picker that offers only numeric columns
  // can be told from one that offers all.
  static std::shared_ptr<ResultTable> Sales() {
    return QuarnTest::ChartTable({{"Region", "Text"}, {"Day", "DateTime"}, {"Amount", "Number"}, {"Cost", "Number"}},
                                 {{"North", "2024-01-02", 10, 4}});
  }

  static std::vector<std::string> Texts(const std::vector<Platform::Value>& options) {
    std::vector<std::string> texts;
    for (const auto& option : options) texts.push_back(option.get<std::string>());
    return texts;
  }

  // Runs the form's validation as the given action and returns its verdict. Alerts are dismissed
  // before returning, so that several checks can follow each other in one test.
  bool Accepts(const std::shared_ptr<MainGridScreenController>& screen, const ChartDefinition& chart, int32_t code) {
    // The action has to be set before the form is created from the screen, as validation differs
    // between adding and editing.
    screen->ActionCode = code;
    auto form = std::make_shared<ChartDetailScreenController>(screen);
    bool accepted = false;
    // The form gets a copy, so the caller's definition stays as it is for later checks. Validation
    // runs inside the driver, which lets the alert appear in the scene.
    Driver().Run([&] { accepted = form->Validate(Platform::CopyRecord(chart)); });
    // A refusal shows the validator's messages.
    if (!accepted) {
      EXPECT_TRUE(Scene().Alert.has_value());
    }
    while (Scene().Alert) Alert("0");
    return accepted;
  }

  std::shared_ptr<BaseListModel> parent_;
  std::shared_ptr<ChartListModel> list_;
  // The levels above, which the screens hold only weakly.
  std::vector<std::shared_ptr<Platform::Object>> kept_;
};

TEST_F(ChartDefinitionsTest, TheListIs25And25WideWhenEmptyElseAsWideAsItsTexts) {
  ListScreen(Sales());
  list_->Load(nullptr);
  EXPECT_EQ(list_->ColumnWidths(), (std::vector<int32_t>{25, 25}));
  EXPECT_EQ(list_->ColumnKeys(), (std::vector<std::string>{"Name", "ChartType"}));
  auto chart = std::make_shared<ChartDefinition>(ChartOf("Region", "Amount", "", "", "Sum", "", "StackingColumn"));
  chart->Name = "Umsätze";
  list_->SetRows(std::vector<ObjectPtr>{chart});
  // Each width is the longest text plus one: "Umsätze" has 7 characters and "StackingColumn" 14.
  // Counting bytes would give 9 for the name, because "ä" takes two.
  EXPECT_EQ(list_->ColumnWidths(), (std::vector<int32_t>{8, 15}));
}

TEST_F(ChartDefinitionsTest, SearchFindsPartsOfNamesIgnoringCase) {
  ListScreen(Sales());
  auto chart = std::make_shared<ChartDefinition>(ChartOf("Region", "Amount"));
  // The search text may stand anywhere in the name, not only at its start.
  EXPECT_TRUE(list_->Match(chart, "ale"));
  EXPECT_TRUE(list_->Match(chart, "SAL"));
  EXPECT_FALSE(list_->Match(chart, "Column"));
}

TEST_F(ChartDefinitionsTest, TheListShowsTheChartsOfItsTableOnly) {
  auto screen = ListScreen(Sales());
  // Both charts are stored for the same kind of database and differ only in their table, so only
  // the table name can keep the second one out of the list.
  for (const char* table : {Table, "dbo.other"}) {
    auto chart = ChartOf("Region", "Amount");
    chart.Key = screen->GetDatabaseKind();
    chart.TableName = table;
    LocalStore::InsertChart(chart);
  }
  list_->Load(nullptr);
  ASSERT_EQ(list_->Count(), 1);
  EXPECT_EQ(std::dynamic_pointer_cast<ChartDefinition>(list_->GetItem(0))->TableName, Table);
}

TEST_F(ChartDefinitionsTest, ExportWritesTheListedDefinitionsByTheListsColumns) {
  ListScreen(Sales());
  std::vector<ObjectPtr> charts;
  // The second name contains a comma and quotes. In the export the field is put in quotes and the
  // quotes inside it are doubled.
  for (const char* name : {"By region", "Costs, \"net\""}) {
    auto chart = std::make_shared<ChartDefinition>(ChartOf("Region", "Amount", "", "", "Sum", "", "Pie"));
    chart->Name = name;
    charts.push_back(chart);
  }
  list_->SetRows(charts);
  // The export works from a snapshot of the list. Its header uses the column titles, so the key
  // "ChartType" appears as "Type".
  const auto snapshot = ExportHelper::TakeSnapshot(*list_, charts, std::nullopt, "Charts");
  EXPECT_EQ(CsvExporter::Export(snapshot),
            "Name,Type\r\nBy region,Pie\r\n\"Costs, \"\"net\"\"\",Pie\r\n");
}

TEST_F(ChartDefinitionsTest, PickersOfferTheNamesAndTheColumnsOfTheRowsBehind) {
  auto form = std::make_shared<ChartDetailScreenController>(ListScreen(Sales()));
  // Rows without a key count as items too, so the positions used below include them: XColumn is at
  // 5 and the Y columns are at 8 to 10. The test stops here if the number differs, since the
  // indexing would go wrong.
  ASSERT_EQ(form->Items.size(), 12u);
  std::vector<std::string> keys;
  for (const auto& item : form->Items) keys.push_back(item->Key);
  EXPECT_EQ(keys, (std::vector<std::string>{"", "Name", "ChartType", "ChartOption", "", "XColumn", "DateGrouping", "",
                                            "YColumn1", "YColumn2", "YColumn3", "Aggregate"}));
  // Any column can serve as X, in the order of the table.
  EXPECT_EQ(Texts(form->Items[5]->Options), (std::vector<std::string>{"Region", "Day", "Amount", "Cost"}));
  // The Y pickers offer only the numeric columns, after an empty choice that leaves the value out.
  for (int row : {8, 9, 10}) EXPECT_EQ(Texts(form->Items[row]->Options), (std::vector<std::string>{"", "Amount", "Cost"}));
  EXPECT_EQ(Texts(form->Items[6]->Options), (std::vector<std::string>{"None", "Day", "Month", "Category"}));
  EXPECT_EQ(Texts(form->Items[11]->Options), (std::vector<std::string>{"Sum", "Average", "Maximum", "Count", "Total"}));
  EXPECT_EQ(form->Items[2]->Options.size(), 15u);
  EXPECT_EQ(Texts(form->Items[3]->Options), (std::vector<std::string>{"Top", "Bottom", "Right"}));
  EXPECT_EQ(form->Items[11]->Title, "Aggregate");
}

TEST_F(ChartDefinitionsTest, WithoutRowsBehindTheColumnPickersAreEmptyAndOpeningReportsAnError) {
  // The data screen's model exists but has no table, as when its rows were not loaded.
  auto screen = ListScreen(nullptr);
  auto form = std::make_shared<ChartDetailScreenController>(screen);
  EXPECT_TRUE(form->Items[5]->Options.empty());
  // The empty choice remains even when there are no columns to offer.
  EXPECT_EQ(Texts(form->Items[8]->Options), std::vector<std::string>{""});
  list_->SetRows(std::vector<ObjectPtr>{std::make_shared<ChartDefinition>(ChartOf("Region", "Amount"))});
  // Opening must end in an alert, not in an exception that leaves the driver.
  Driver().Run([&] { list_->OpenItem(0); });
  ASSERT_TRUE(Scene().Alert.has_value());
  EXPECT_EQ(Scene().Alert->Title, "Error");
  Alert("0");
}

TEST_F(ChartDefinitionsTest, NamesAreUniquePerTableIgnoringCaseAndYColumnsDiffer) {
  auto screen = ListScreen(Sales());
  auto stored = ChartOf("Region", "Amount");
  stored.Key = screen->GetDatabaseKind();
  stored.TableName = Table;
  LocalStore::InsertChart(stored);

  auto lower = ChartOf("Region", "Amount");
  lower.Name = "sales";
  // The name differs from the stored one only in case and belongs to the same table, so it is
  // taken.
  EXPECT_FALSE(Accepts(screen, lower, ActionCode::Add));
  EXPECT_FALSE(Accepts(screen, ChartOf("Region", "Amount"), ActionCode::Add));
  // Editing the stored chart under its own name is allowed; the chart must not count as its own
  // duplicate.
  EXPECT_TRUE(Accepts(screen, stored, ActionCode::Edit));

  // Uses a name that is not stored, so a refusal can only come from the Y columns.
  auto other = [](const std::string& y1, const std::string& y2, const std::string& y3) {
    auto chart = ChartOf("Region", y1, y2, y3);
    chart.Name = "Costs";
    return chart;
  };
  // The second and third columns are both empty here, which does not count as choosing one column
  // twice.
  EXPECT_TRUE(Accepts(screen, other("Amount", "", ""), ActionCode::Add));
  EXPECT_TRUE(Accepts(screen, other("Amount", "Cost", ""), ActionCode::Add));
  EXPECT_FALSE(Accepts(screen, other("Amount", "Amount", ""), ActionCode::Add));
  // All pairs have to differ, not only those that include the first column.
  EXPECT_FALSE(Accepts(screen, other("Amount", "Cost", "Cost"), ActionCode::Add));
  // The first Y column is required, even when the second is given.
  EXPECT_FALSE(Accepts(screen, other("", "Cost", ""), ActionCode::Add));
}

}  // namespace
