// The result grid of a query through the driver, on a phone and on a pad:
// the first table of the answer the studio kept (or of the opening level's
// last answer), an empty grid for answers without tables or of another
// kind, the answer kept while the grid is open, and a new chart in the
// chart form, always pushed; the grid's menu with the chart, the export
// and the mail of the shown rows.
#include <gtest/gtest.h>

#include "model/Constants.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "records/ChildParameter.h"
#include "records/NodeDescriptor.h"
#include "model/store/ChartDefinition.h"
#include "model/store/LocalStore.h"
#include "platform/mail/MailComposer.h"
#include "platform/TypeRegistry.h"
#include "shell/screens/ColumnSelectOrderScreenController.h"
#include "shell/screens/GridScreenController.h"
#include "shell/nodes/NodeNames.h"
#include "platform/NavigationController.h"
#include "platform/Window.h"
#include "tools/charts/ChartDetailScreenController.h"
#include "tools/ToolTexts.h"
#include "tools/charts/PlotChartScreenController.h"
#include "tools/results/QueryResultModel.h"
#include "SettingsTestSupport.h"

using namespace QuarnLib;

namespace {

ResultColumn Column(const std::string& name, const std::string& type, int32_t index) {
  ResultColumn column;
  column.Name = name;
  column.Caption = name;
  column.Width = 10;
  column.TypeName = type;
  column.Index = index;
  column.SourceType = ShownSourceType;
  return column;
}

// A table of a text column of `values` and a number column (1, 2, ...).
ResultTable Table(const std::string& name, const std::vector<std::string>& values) {
  ResultTable table;
  table.Name = name;
  table.Columns = {Column("Value", "Text", 0), Column("Amount", "Number", 1)};
  for (size_t i = 0; i < values.size(); ++i) {
    ResultRow row;
    row.Index = static_cast<int32_t>(i);
    row.Cells.emplace_back(0, values[i]);
    row.Cells.emplace_back(1, static_cast<int>(i + 1));
    table.Rows.push_back(row);
  }
  return table;
}

class QueryResultTest : public QuarnTest::SettingsDriverTest {
 protected:
  // The result grid opened from a level showing `nodeName` whose model
  // keeps `studioAnswer` (the studio's) and `lastAnswer`.
  std::shared_ptr<QueryResultModel> OpenFrom(const std::string& nodeName, ObjectPtr studioAnswer,
                                             ObjectPtr lastAnswer = nullptr) {
    opener_ = std::make_shared<BaseListModel>();
    opener_->DataObject = std::move(studioAnswer);
    opener_->LastAnswer = std::move(lastAnswer);
    auto parent = std::make_shared<ChildParameter>();
    parent->Node = std::make_shared<NodeDescriptor>();
    parent->Node->Name = nodeName;
    parent->Data = opener_;
    auto screen = BaseScreenController::Create(NodeNames::ObjectResultNode, parent);
    TopScreen()->Push(screen);
    RunUntilIdle();
    EXPECT_EQ(TopScreen(), screen) << Render();
    return std::dynamic_pointer_cast<QueryResultModel>(screen->Data);
  }
  static std::shared_ptr<BridgeQueryResponse> Answer(std::vector<ResultTable> tables) {
    auto answer = std::make_shared<BridgeQueryResponse>();
    answer->Success = true;
    answer->Tables = std::move(tables);
    return answer;
  }
  // Each row shown: its cells under a column title joined by " | " as a row
  // of columns, or a tile's title.
  std::vector<std::string> Shown() {
    const auto scene = Scene();
    std::vector<std::string> rows;
    for (const auto& item : scene.Main.Items) rows.push_back(item.Title);
    for (const auto& row : scene.Main.GridRows) {
      std::string text;
      for (size_t i = 0; i < row.Cells.size() && i < scene.Main.GridHeader.size(); ++i) {
        if (scene.Main.GridHeader[i].empty()) continue;
        text += (text.empty() ? "" : " | ") + row.Cells[i];
      }
      rows.push_back(text);
    }
    return rows;
  }

  std::shared_ptr<BaseListModel> opener_;
};

}  // namespace

TEST_P(QueryResultTest, TheFirstTableOfTheKeptAnswerIsShown) {
  auto model = OpenFrom(NodeNames::QueryStudioNode, Answer({Table("first", {"one", "two"}), Table("second", {"x"})}));
  ASSERT_TRUE(model);
  EXPECT_EQ(model->Count(), 2);
  EXPECT_EQ(model->ResultTable->Name, "first");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"one | 1", "two | 2"})) << Render();
  // Running the studio again does not change the open grid.
  opener_->DataObject = Answer({Table("later", {"three"})});
  TopScreen()->LoadFlag = true;
  std::dynamic_pointer_cast<GridScreenController>(TopScreen())->ReloadData();
  RunUntilIdle();
  EXPECT_EQ(model->ResultTable->Name, "first");
  EXPECT_EQ(model->Count(), 2);
}

TEST_P(QueryResultTest, OtherOpenersHandTheirLastAnswer) {
  auto model = OpenFrom("SomeTableNode", Answer({Table("studio", {"no"})}), Answer({Table("last", {"yes"})}));
  EXPECT_EQ(model->ResultTable->Name, "last");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"yes | 1"})) << Render();
}

TEST_P(QueryResultTest, ColumnsSwitchesRowsAndTilesAndPagesChoosesAmongTheAnswersTables) {
  auto model = OpenFrom(NodeNames::QueryStudioNode, Answer({Table("first", {"one", "two"}), Table("totals", {"x"})}));
  ASSERT_TRUE(model);
  // Rows of every column first.
  EXPECT_FALSE(Scene().Main.GridRows.empty()) << Render();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"one | 1", "two | 2"})) << Render();
  // Tiles show every cell too; Columns switches back.
  ASSERT_TRUE(Tap("t41").Ok) << Render();
  EXPECT_TRUE(Scene().Main.GridRows.empty()) << Render();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"one | 1", "two | 2"})) << Render();
  ASSERT_TRUE(Tap("t7").Ok) << Render();
  ASSERT_TRUE(TapTitle("Result 1").Ok) << Render();
  EXPECT_EQ(model->ResultTable->Name, "totals");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"x | 1"})) << Render();
  ASSERT_TRUE(Tap("t41").Ok) << Render();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"x | 1"})) << Render();
  EXPECT_FALSE(Scene().Main.GridRows.empty()) << Render();
}

TEST_P(QueryResultTest, AnswersWithoutATableGiveAnEmptyGrid) {
  struct Case {
    const char* Name;
    ObjectPtr Answer;
  };
  const Case cases[] = {
      {"a success without tables", Answer({})},
      {"no answer", nullptr},
      {"an answer of another kind", std::make_shared<ChartDefinition>()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto model = OpenFrom(NodeNames::QueryStudioNode, c.Answer);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Count(), 0);
    EXPECT_FALSE(model->ResultTable);
    EXPECT_FALSE(Scene().Alert) << Render();
    ASSERT_TRUE(Back().Ok);
  }
}

TEST_P(QueryResultTest, ANewChartOpensTheFormPushedAndItsSaveStoresAndPlotsIt) {
  auto model = OpenFrom(NodeNames::QueryStudioNode, Answer({Table("first", {"one", "two", "one"}), Table("x", {})}));
  ASSERT_TRUE(Tap("t33").Ok) << Render();
  // Pushed on a pad too, never in a popup.
  auto window = QuarnLibApplication::Current()->Window();
  auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(window->RootViewController());
  auto form = std::dynamic_pointer_cast<ChartDetailScreenController>(navigation->TopViewController());
  ASSERT_TRUE(form) << Render();
  auto definition = std::dynamic_pointer_cast<ChartDefinition>(form->Item());
  ASSERT_TRUE(definition);
  EXPECT_FALSE(definition->Name);
  definition->Name = "Amounts";
  definition->ChartType = ChartDetailScreenController::ChartTypeOptions().front().get<std::string>();
  definition->ChartOption = ChartDetailScreenController::PlacementOptions().front().get<std::string>();
  definition->XColumn = "Value";
  definition->YColumn1 = "Amount";
  definition->Aggregate = ChartDetailScreenController::AggregateOptions().front().get<std::string>();
  form->HasEdits = true;  // as the user's picks made it
  ASSERT_TRUE(TapTitle("Save").Ok) << Render();
  ASSERT_FALSE(Scene().Alert) << Render();
  // The chart of the shown table is on top; the form stays below it.
  auto plot = std::dynamic_pointer_cast<PlotChartScreenController>(navigation->TopViewController());
  ASSERT_TRUE(plot) << Render();
  const auto& stack = navigation->ViewControllers();
  ASSERT_GE(stack.size(), 2u);
  EXPECT_EQ(stack[stack.size() - 2], form);
  EXPECT_NE(Render().find("Amounts"), std::string::npos) << Render();
  // Saved among the stored charts; a second Save updates it, never a copy.
  const auto stored = [] { return LocalStore::GetCharts(0, std::nullopt); };
  ASSERT_EQ(stored().size(), 1u);
  EXPECT_EQ(stored().front()->Name, "Amounts");
  ASSERT_TRUE(Back().Ok) << Render();
  ASSERT_EQ(navigation->TopViewController(), form) << Render();
  definition->Name = "Amounts by value";
  form->HasEdits = true;
  ASSERT_TRUE(TapTitle("Save").Ok) << Render();
  ASSERT_FALSE(Scene().Alert) << Render();
  ASSERT_EQ(stored().size(), 1u);
  EXPECT_EQ(stored().front()->Name, "Amounts by value");
  // Saved, the form holds nothing unsaved: Back leaves it without asking.
  ASSERT_TRUE(Back().Ok) << Render();
  ASSERT_EQ(navigation->TopViewController(), form) << Render();
  ASSERT_TRUE(Back().Ok) << Render();
  EXPECT_FALSE(Scene().Alert) << Render();
  EXPECT_NE(navigation->TopViewController(), form) << Render();
}

TEST_P(QueryResultTest, TheMenuChartsExportsAndMailsTheShownTable) {
  auto model = OpenFrom(NodeNames::QueryStudioNode, Answer({Table("first", {"one", "two"}), Table("x", {"no"})}));
  auto grid = TopScreen();
  auto window = QuarnLibApplication::Current()->Window();
  auto navigation = std::dynamic_pointer_cast<Platform::NavigationController>(window->RootViewController());
  // Each entry closes the menu, then acts on the shown table.
  struct Case {
    std::string Entry;
    std::function<void()> Check;
  };
  const Case cases[] = {
      {ToolTexts::ResultMenuChart(),
       [&] { EXPECT_TRUE(std::dynamic_pointer_cast<ChartDetailScreenController>(navigation->TopViewController())); }},
      {ToolTexts::ResultMenuExport(),
       [&] { EXPECT_TRUE(std::dynamic_pointer_cast<ColumnSelectOrderScreenController>(Front())) << Render(); }},
      {ToolTexts::ResultMenuMail(),
       [&] {
         const auto& outbox = Platform::MailComposer::Outbox();
         ASSERT_EQ(outbox.size(), 1u);
         ASSERT_TRUE(outbox[0].Draft.Attachment);
         EXPECT_NE(outbox[0].Draft.Attachment->Bytes.find("two"), std::string::npos);
         EXPECT_EQ(outbox[0].Draft.Attachment->Bytes.find("no"), std::string::npos);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Entry);
    ASSERT_TRUE(Tap("t30").Ok) << Render();
    ASSERT_TRUE(TapTitle(c.Entry).Ok) << Render();
    c.Check();
    // Back to the grid for the next entry.
    Driver().Run([&] { navigation->PopToViewController(grid, false); });
    if (auto popup = std::dynamic_pointer_cast<GridScreenController>(grid)->OpenPopup())
      Driver().Run([&] { popup->Close(); });
    ASSERT_EQ(TopScreen(), grid) << Render();
  }
  EXPECT_EQ(model->ResultTable->Name, "first");
}

TEST_P(QueryResultTest, TheCheckOpensTheChildOnlyOnATrueAnswer) {
  auto model = OpenFrom(NodeNames::QueryStudioNode, Answer({Table("first", {"one"})}));
  ExecutionResult result;
  result.InvokeAnswer = std::make_shared<BridgeResponse>();
  result.InvokeAnswer->Success = true;
  result.InvokeAnswer->Data = std::vector<Platform::Value>{FalseText};
  model->OnCheckCompleted(result);
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, "The result cannot be opened.");
  ASSERT_TRUE(Alert("0").Ok);
  result.InvokeAnswer.reset();
  model->OnCheckCompleted(result);
  EXPECT_TRUE(Scene().Alert);
}

INSTANTIATE_TEST_SUITE_P(Devices, QueryResultTest, ::testing::Values("phone", "pad"));
