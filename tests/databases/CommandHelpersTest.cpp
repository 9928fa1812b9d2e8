// The kinds' command helpers and the query-studio models over them: one
// query command about an item (its two texts, then the value selected on
// the kind's tree level, or the empty text when none is), every row in one
// page, the model's screen as observer; no item is refused before anything
// is sent, and a screen that is gone sends nothing where the tree value is
// needed. The commands reach the bridge's recorded operations in process.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "databases/access/AccessCommandHelper.h"
#include "databases/access/AccessQueryStudioActions.h"
#include "databases/connections/SavedConnectionKind.h"
#include "databases/db2/DB2CommandHelper.h"
#include "databases/db2/DB2NodeNames.h"
#include "databases/db2/DB2QueryStudioActions.h"
#include "databases/mongodb/MongoDBCommandHelper.h"
#include "databases/mongodb/MongoDBNodeNames.h"
#include "databases/mongodb/MongoDBQueryStudioActions.h"
#include "databases/mysql/MySqlBrowserCommandHelper.h"
#include "databases/mysql/MySqlNodeNames.h"
#include "databases/mysql/MySqlQueryStudioActions.h"
#include "databases/oracle/OracleCommandHelper.h"
#include "databases/oracle/OracleNodeNames.h"
#include "databases/oracle/OracleQueryStudioActions.h"
#include "model/Constants.h"
#include "model/protocol/AccessProtocol.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/DB2Protocol.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/MongoDBProtocol.h"
#include "model/protocol/MySqlProtocol.h"
#include "model/protocol/OracleProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "records/ChildParameter.h"
#include "records/NodeDescriptor.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/data/DataTable.h"
#include "shell/lists/StatementRunner.h"
#include "shell/screens/MainGridScreenController.h"
#include "support/BridgeFixture.h"

using namespace QuarnLib;
using Platform::Value;

namespace {

// A grid screen that keeps every command it observes.
class WatchingScreen : public MainGridScreenController {
 public:
  // Copies the command, so its type, method and options can still be compared after the loop has
  // run.
  void CommandStarting(const BridgeCommand& command) override { Sent.push_back(command); }
  void CommandFinished(const ExecutionResult&) override {}
  // One entry for each command the screen was told of, in order; a second entry would mean that
  // one run announced two commands.
  std::vector<BridgeCommand> Sent;
};

using Helper = std::shared_ptr<ExecutionResult> (*)(BaseListModel&, const CommandItem*, BridgeCommand::Completion);

// One row of the table the tests loop over. Its texts are views, so they must point at storage
// that outlives the table, as string literals do.
struct Kind {
  const char* name;
  // The item is a pointer, so a test can pass null and expect the refusal.
  Helper run;
  // The type name a command has to carry. SetUp registers the recording operation under the same
  // text, so a command sent under another type would not be recorded under this kind's name.
  std::string_view type;
  // The tree level and its column; empty for a kind without one.
  std::string_view node, column;
  // The kind's studio model.
  std::function<std::shared_ptr<QueryStudioActions>()> studio;
  // Whether the studio model is also a StatementRunner. The last test checks both answers; MongoDB
  // is the one kind with false.
  bool runsStatements;
};

// Gives the studio classes makers of one signature, so the table can hold them and each pass of a
// loop starts with a fresh model.
template <class Actions>
std::shared_ptr<QueryStudioActions> Make() {
  return std::make_shared<Actions>();
}

// An empty `node` changes what the tests expect: three parameters instead of four. The array lives
// as long as the program, which lets the operations registered in SetUp keep references to its
// rows.
const Kind Kinds[] = {
    {"Oracle", &OracleCommandHelper::RunItemCommand, OracleProtocol::Types::Command, OracleNodes::OracleUserList,
     OracleProtocol::Columns::User, &Make<OracleQueryStudioActions>, true},
    {"MySQL", &MySqlBrowserCommandHelper::RunItemCommand, MySqlProtocol::Types::Query, MySqlNodes::MySqlDatabaseList,
     MySqlProtocol::Columns::Database, &Make<MySqlQueryStudioActions>, true},
    {"DB2", &DB2CommandHelper::RunItemCommand, DB2Protocol::Types::Command, DB2Nodes::DB2SchemaList,
     DB2Protocol::Columns::Schema, &Make<DB2QueryStudioActions>, true},
    {"MongoDB", &MongoDBCommandHelper::RunItemCommand, MongoDBProtocol::Types::Command,
     MongoDBNodes::MongoDBDatabaseList, ConnectionKeys::Name, &Make<MongoDBQueryStudioActions>, false},
    {"Access", &AccessCommandHelper::RunItemCommand, AccessProtocol::Types::Command, "", "",
     &Make<AccessQueryStudioActions>, true},
};

class CommandHelpersTest : public QuarnTest::BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    settings_->InProcess = true;
    // The token travels as the first parameter, which is why the expected arrays below begin with
    // "connection".
    QuarnLib::RequestExecutor::ConnectionToken = "connection";
    for (const Kind& kind : Kinds)
      Platform::BridgeOperationRegistry::Default().RegisterObject(
          std::string(kind.type), std::string(BridgeProtocol::RunMethod), -1, [this, &kind](const auto& a) {
            // Keeps the arguments as one JSON array, so a single comparison covers their number,
            // their order and their nulls.
            received_.push_back({kind.name, Value(a)});
            auto table = std::make_shared<Platform::DataTable>("Table");
            table->Columns().Add("Done");
            table->AddRow({std::string("yes")});
            table->AcceptChanges();
            return table;
          });
  }

  // A screen of `model` below a level that shows `node` with a row whose
  // `column` holds `value` (no level for an empty node).
  std::shared_ptr<WatchingScreen> ScreenFor(BaseListModel& model, std::string_view node, std::string_view column,
                                            const std::string& value) {
    auto screen = std::make_shared<WatchingScreen>();
    // The screen's own node gets a name unrelated to `node`; the level that matters hangs above
    // it, so the value has to be found through Parent.
    screen->Node = std::make_shared<NodeDescriptor>();
    screen->Node->Name = "SomeList";
    // With an empty node Parent stays unset, which is how a test gets a screen with no tree value
    // selected.
    if (!node.empty()) {
      auto table = std::make_shared<ResultTable>();
      ResultColumn named;
      named.Name = std::string(column);
      named.Caption = std::string(column);
      named.SourceType = ShownSourceType;
      table->Columns.push_back(named);
      ResultRow row;
      row.Cells.emplace_back(0, value);
      table->Rows.push_back(row);
      auto above = std::make_shared<BaseListModel>();
      above->ResultTable = table;
      auto level = std::make_shared<ChildParameter>();
      level->Node = std::make_shared<NodeDescriptor>();
      level->Node->Name = std::string(node);
      // Built from the row inside the table, because the local `row` ends with this block.
      level->Item = std::make_shared<ResultRowItem>(table->Rows.front());
      level->Data = above;
      // The fixture shares ownership of the model and the level until the test ends, however the
      // screen and the level refer to them.
      keep_.push_back(above);
      keep_.push_back(level);
      screen->Parent = level;
    }
    // The caller has to hold the returned pointer for as long as the screen should exist; dropping
    // it is how the gone screen is made.
    model.SetScreen(screen);
    return screen;
  }

  // The kind's name and the arguments of each command that arrived. The tests clear it at the
  // start of each pass, since all kinds share one fixture.
  std::vector<std::pair<std::string, Value>> received_;
  std::vector<std::shared_ptr<Platform::Object>> keep_;
};

TEST_F(CommandHelpersTest, EachKindSendsTheItemsTextsAndItsTreeValueInOnePage) {
  for (const Kind& kind : Kinds) {
    received_.clear();
    auto owned = std::make_shared<BaseListModel>();
    auto& model = *owned;
    // The quote in the value shows that it arrives as it stands in the row, with no escaping.
    auto screen = ScreenFor(model, kind.node, kind.column, "HR's");
    bool called = false;
    // The missing second text has to arrive as a null in third place, not be left out.
    const CommandItem item{"SELECT 1", std::nullopt};
    // The helper returns null and the outcome comes through the completion, so `called` is read
    // after RunLoop and must outlive it.
    EXPECT_EQ(kind.run(model, &item, [&called](const ExecutionResult& result) {
      called = result.QueryAnswer && result.QueryAnswer->Success;
    }), nullptr) << kind.name;
    RunLoop();
    EXPECT_TRUE(called) << kind.name;
    Value expected = kind.node.empty() ? Value::array({"connection", "SELECT 1", nullptr})
                                       : Value::array({"connection", "SELECT 1", nullptr, "HR's"});
    // An assertion rather than an expectation, because the next line reads the first entry.
    ASSERT_EQ(received_.size(), 1u) << kind.name;
    EXPECT_EQ(received_[0].second, expected) << kind.name;
    ASSERT_EQ(screen->Sent.size(), 1u) << kind.name;
    EXPECT_EQ(screen->Sent[0].TypeName, kind.type);
    EXPECT_EQ(screen->Sent[0].MethodName, BridgeProtocol::RunMethod);
    EXPECT_EQ(screen->Sent[0].Options, (Value{{"PageSize", -1}})) << kind.name;
  }
}

TEST_F(CommandHelpersTest, NoTreeValueSendsTheEmptyTextAndNoItemSendsNothing) {
  for (const Kind& kind : Kinds) {
    received_.clear();
    auto owned = std::make_shared<BaseListModel>();
    auto& model = *owned;
    auto screen = ScreenFor(model, "", "", "");
    const CommandItem item{"a", "b"};
    kind.run(model, &item, nullptr);
    RunLoop();
    // A kind with a tree level still sends four parameters here, the last one empty, so the
    // positions stay the same whether or not a value is selected.
    Value expected = kind.node.empty() ? Value::array({"connection", "a", "b"})
                                       : Value::array({"connection", "a", "b", ""});
    ASSERT_EQ(received_.size(), 1u) << kind.name;
    EXPECT_EQ(received_[0].second, expected) << kind.name;

    received_.clear();
    EXPECT_THROW(kind.run(model, nullptr, nullptr), Platform::ArgumentError) << kind.name;
    // Runs the loop after the throw as well, so a command that had been queued before the refusal
    // would show up.
    RunLoop();
    EXPECT_TRUE(received_.empty()) << kind.name;
  }
}

TEST_F(CommandHelpersTest, AGoneScreenSendsNothingWhereTheTreeValueIsNeeded) {
  for (const Kind& kind : Kinds) {
    received_.clear();
    auto owned = std::make_shared<BaseListModel>();
    auto& model = *owned;
    // Drops the returned pointer at once. The level and its row stay alive in `keep_`, so what is
    // missing here is the screen and not the tree value.
    ScreenFor(model, kind.node, kind.column, "x").reset();
    const CommandItem item{"a", "b"};
    EXPECT_NO_THROW(kind.run(model, &item, nullptr)) << kind.name;
    RunLoop();
    // Access needs no tree value: it sends without an observer.
    EXPECT_EQ(received_.size(), kind.node.empty() ? 1u : 0u) << kind.name;
  }
}

TEST_F(CommandHelpersTest, TheStudioModelsSendTheRequestsTextsAndRunRowStatementsAsNonQueries) {
  for (const Kind& kind : Kinds) {
    received_.clear();
    auto studio = kind.studio();
    // Not read again, but it must live through the pass: without the screen the kinds with a tree
    // level would send nothing.
    auto screen = ScreenFor(*studio, kind.node, kind.column, "SHOP");
    studio->RunQuery(QueryRequest{"SELECT 1", std::string(FalseText)}, nullptr);
    RunLoop();
    ASSERT_EQ(received_.size(), 1u) << kind.name;
    // Index 0 is the token; 1 and 2 are the item's two texts, and the second is the flag that
    // tells a query from a non-query.
    EXPECT_EQ(received_[0].second.at(1), "SELECT 1");
    EXPECT_EQ(received_[0].second.at(2), FalseText);
    auto runner = std::dynamic_pointer_cast<StatementRunner>(studio);
    EXPECT_EQ(runner != nullptr, kind.runsStatements) << kind.name;
    if (!runner) continue;
    // The caller passes the statement alone; the TrueText found in the command below is added by
    // the model.
    runner->RunStatementText("DELETE FROM T", nullptr);
    RunLoop();
    // Two, because the query's entry is still there; the statement's command is the one at index
    // 1.
    ASSERT_EQ(received_.size(), 2u) << kind.name;
    EXPECT_EQ(received_[1].second.at(1), "DELETE FROM T");
    EXPECT_EQ(received_[1].second.at(2), TrueText);
  }
}

}  // namespace
