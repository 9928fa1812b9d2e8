// The PostgreSQL browser model's node command: its parameters as the node
// describes them, and what it keeps of the answer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "databases/catalog/PostgreSqlNodeDescriptor.h"
#include "databases/postgresql/PostgreSqlDatabaseBrowserModel.h"
#include "databases/postgresql/PostgreSqlNodeCatalog.h"
#include "databases/postgresql/PostgreSqlNodeNames.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/PostgreSqlProtocol.h"
#include "records/AnswerValue.h"
#include "records/ChildParameter.h"
#include "records/ResultTable.h"
#include "shell/screens/MainGridScreenController.h"

using namespace QuarnLib;
using Platform::Value;
namespace N = PostgreSqlNodes;
namespace Col = PostgreSqlProtocol::Columns;

namespace {

// A result table of the named columns with one row per list of texts.
std::shared_ptr<ResultTable> Table(const std::vector<std::string_view>& columns,
                                   const std::vector<std::vector<std::string>>& rows) {
  auto table = std::make_shared<ResultTable>();
  for (size_t c = 0; c < columns.size(); ++c) {
    ResultColumn column;
    column.Name = std::string(columns[c]);
    column.Caption = std::string(columns[c]);
    column.Index = static_cast<int32_t>(c);
    column.SourceType = ShownSourceType;
    table->Columns.push_back(column);
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    ResultRow row;
    row.Index = static_cast<int32_t>(r);
    for (size_t c = 0; c < rows[r].size(); ++c) row.Cells.emplace_back(static_cast<int32_t>(c), rows[r][c]);
    table->Rows.push_back(row);
  }
  return table;
}

class PostgreSqlDatabaseBrowserModelTest : public ::testing::Test {
 protected:
  // A level above: its node, the model showing `table`, and its first row selected.
  std::shared_ptr<ChildParameter> Level(const char* node, std::shared_ptr<ResultTable> table,
                                        std::shared_ptr<ChildParameter> parent) {
    auto model = std::make_shared<BaseListModel>();
    model->ResultTable = table;
    models_.push_back(model);
    auto level = std::make_shared<ChildParameter>();
    level->Node = PostgreSqlNodeCatalog::GetNode(node, nullptr);
    level->Item = std::make_shared<ResultRowItem>(table->Rows.front());
    level->Data = model;
    level->Parent = std::move(parent);
    // A level holds the one above weakly: the screens keep them alive.
    levels_.push_back(level);
    return level;
  }

  // The model of `node` below the database shop, schema sales and table
  // orders, showing `rows` with the first one selected.
  std::shared_ptr<PostgreSqlDatabaseBrowserModel> ModelAt(const char* node, std::shared_ptr<ResultTable> rows) {
    auto databases = Level(N::PostgreSqlDatabaseListNode, Table({Col::Database}, {{"shop"}}), nullptr);
    auto schemas = Level(N::PostgreSqlSchemaListNode, Table({Col::Schema}, {{"sales"}}), databases);
    auto tables = Level(N::PostgreSqlTableListNode, Table({Col::TableName}, {{"orders"}}), schemas);
    screen_ = std::make_shared<MainGridScreenController>();
    screen_->Node = PostgreSqlNodeCatalog::GetNode(node, nullptr);
    screen_->Parent = tables;
    auto model = std::make_shared<PostgreSqlDatabaseBrowserModel>();
    model->ResultTable = rows;
    std::vector<ObjectPtr> items;
    for (auto& row : rows->Rows) items.push_back(std::make_shared<ResultRowItem>(row));
    model->SetRows(items);
    model->SetScreen(screen_);
    screen_->SelectedIndex = 0;
    return model;
  }

  std::vector<std::shared_ptr<BaseListModel>> models_;
  std::vector<std::shared_ptr<ChildParameter>> levels_;
  std::shared_ptr<MainGridScreenController> screen_;
};

TEST_F(PostgreSqlDatabaseBrowserModelTest, TheMapBeatsARowColumnOfTheSameName) {
  // The selected constraint row names another table: the table level's row wins.
  auto model = ModelAt(N::PostgreSqlTableConstraintListNode,
                       Table({Col::Constraint, Col::TableName}, {{"orders_pkey", "a decoy"}}));
  EXPECT_EQ(Value(model->NodeCommandParameters()),
            Value::array({"shop", Value::array({"orders_pkey", "orders"}), "sales",
                          std::string(PostgreSqlProtocol::Commands::Constraint)}));
}

TEST_F(PostgreSqlDatabaseBrowserModelTest, ANodeWithoutParameterNamesSendsAnEmptyValueList) {
  auto model = ModelAt(N::PostgreSqlTableRowsNode, Table({"id"}, {{"1"}}));
  EXPECT_EQ(Value(model->NodeCommandParameters()), Value::array({"shop", Value::array(), "sales", ""}));
}

TEST_F(PostgreSqlDatabaseBrowserModelTest, OnlyAnAnswerWithAScriptRowIsKept) {
  auto model = ModelAt(N::PostgreSqlTableListNode, Table({Col::TableName}, {{"orders"}}));
  auto answerWith = [](std::vector<ResultTable> tables) {
    ExecutionResult result;
    result.QueryAnswer = std::make_shared<BridgeQueryResponse>();
    result.QueryAnswer->Success = true;
    result.QueryAnswer->Tables = std::move(tables);
    return result;
  };
  EXPECT_FALSE(model->KeepAnswer(answerWith({})));
  EXPECT_FALSE(model->KeepAnswer(answerWith({*Table({Col::Script}, {})})));
  EXPECT_FALSE(model->LastAnswer);
  auto failed = answerWith({*Table({Col::Script}, {{"SELECT 1"}})});
  failed.QueryAnswer->Success = false;
  EXPECT_FALSE(model->KeepAnswer(failed));

  ASSERT_TRUE(model->KeepAnswer(answerWith({*Table({Col::Script}, {{"SELECT id\nFROM sales.orders"}})})));
  auto kept = std::dynamic_pointer_cast<AnswerValue>(model->LastAnswer);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Value, "SELECT id\nFROM sales.orders");
}

// An id typed into the search finds its row: numbers are searched by their
// text as well as texts are; an absent value matches nothing but the empty text.
TEST_F(PostgreSqlDatabaseBrowserModelTest, TheSearchReadsTheTextOfEveryCell) {
  auto model = ModelAt(N::PostgreSqlTableRowsNode, Table({"id", "note"}, {}));
  auto row = std::make_shared<ResultRowItem>();
  row->Cells.emplace_back(0, Value(5101));
  row->Cells.emplace_back(1, Value());
  const struct {
    const char* Text;
    bool Matches;
  } cases[] = {{"5101", true}, {"10", true}, {"", true}, {"5102", false}, {"null", false}};
  for (const auto& c : cases) EXPECT_EQ(model->Match(row, c.Text), c.Matches) << c.Text;
  auto text = std::make_shared<ResultRowItem>();
  text->Cells.emplace_back(0, Value("O'Brien"));
  EXPECT_TRUE(model->Match(text, "o'b"));
}

}  // namespace
