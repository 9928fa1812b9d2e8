// The result grid of a query through the driver, on a phone and on a pad:
// the first table of the answer the studio kept (or of the opening level's
// last answer), an empty grid for answers without tables or of another
// kind, the answer kept while the grid is open, and a new chart in the
// chart form, always pushed.
#include <gtest/gtest.h>

#include "model/Constants.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/records/ChildParameter.h"
#include "model/records/NodeDescriptor.h"
#include "model/store/ChartDefinition.h"
#include "platform/TypeRegistry.h"
#include "shell/screens/GridScreenController.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/NodeNames.h"
#include "tools/results/QueryResultModel.h"
#include "SettingsTestSupport.h"

using namespace QuarnLib;

namespace {

ResultTable Table(const std::string& name, const std::vector<std::string>& values) {
  ResultTable table;
  table.Name = name;
  ResultColumn column;
  column.Name = "Value";
  column.Caption = "Value";
  column.Width = 10;
  column.SourceType = ShownSourceType;
  table.Columns.push_back(column);
  for (size_t i = 0; i < values.size(); ++i) {
    ResultRow row;
    row.Index = static_cast<int32_t>(i);
    row.Cells.emplace_back(0, values[i]);
    table.Rows.push_back(row);
  }
  return table;
}

// The chart form until the charts are built, under this test's own name.
class ChartForm : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "QueryResultTest.ChartForm";
  explicit ChartForm(const std::shared_ptr<BaseScreenController>& owner) : DetailScreenController(owner) {
    TitleText = "Chart";
  }
};

class QueryResultTest : public QuarnTest::SettingsDriverTest {
 protected:
  void SetUp() override {
    SettingsDriverTest::SetUp();
    auto& registry = Platform::TypeRegistry::App();
    registry.Register<ChartForm>(ChartForm::TypeName, DetailScreenController::TypeName)
        .WithOwnerFactory([](const std::shared_ptr<Platform::Object>& owner) -> std::shared_ptr<Platform::Object> {
          return std::make_shared<ChartForm>(Platform::CheckedCast<BaseScreenController>(owner));
        });
    registry.SubstituteForTest(TypeNames::ChartDetailScreenController, ChartForm::TypeName);
  }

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
  std::vector<std::string> Shown() {
    std::vector<std::string> cells;
    for (const auto& item : Scene().Main.Items) cells.push_back(item.Title);
    return cells;
  }

  std::shared_ptr<BaseListModel> opener_;
};

}  // namespace

TEST_P(QueryResultTest, TheFirstTableOfTheKeptAnswerIsShown) {
  auto model = OpenFrom(NodeNames::QueryStudioNode, Answer({Table("first", {"one", "two"}), Table("second", {"x"})}));
  ASSERT_TRUE(model);
  EXPECT_EQ(model->Count(), 2);
  EXPECT_EQ(model->ResultTable->Name, "first");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"one", "two"})) << Render();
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
  EXPECT_EQ(Shown(), (std::vector<std::string>{"yes"})) << Render();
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

TEST_P(QueryResultTest, ANewChartOpensTheChartFormPushed) {
  auto model = OpenFrom(NodeNames::QueryStudioNode, Answer({Table("first", {"one"})}));
  ASSERT_TRUE(Tap("t33").Ok) << Render();
  // Pushed on a pad too, never in a popup.
  EXPECT_TRUE(std::dynamic_pointer_cast<ChartForm>(Front()) && !TopScreen()) << Render();
  auto form = std::dynamic_pointer_cast<ChartForm>(Front());
  ASSERT_TRUE(form);
  EXPECT_TRUE(std::dynamic_pointer_cast<ChartDefinition>(form->Item()));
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
