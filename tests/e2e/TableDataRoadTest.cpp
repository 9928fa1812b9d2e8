// A PostgreSQL table's rows through the app on a phone and on a pad, against
// a real server behind the loopback test bridge: the sample's 3000 orders
// paged (later pages cut from the bridge's cached answer, counted on the
// bridge side), a filter and a text sort that agree with the same query run
// directly on the server, form fields made from the table, and a row added,
// refused, edited and deleted through the record form, each change read
// back directly with libpq.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <tuple>

#include <nlohmann/json.hpp>

#include "bridge/lib/AccountLogin.h"
#include "bridge/lib/LoginTokens.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/postgresql/PostgreSqlBackend.h"
#include "databases/DatabaseCatalogs.h"
#include "databases/postgresql/PostgreSqlCatalogTables.h"
#include "model/RowMap.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/PostgreSqlProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "records/FilterCondition.h"
#include "records/FormFieldType.h"
#include "records/ResultTable.h"
#include "records/SortCondition.h"
#include "records/TileItem.h"
#include "model/store/AppSettings.h"
#include "model/store/BridgeProfile.h"
#include "model/store/ConnectionProfile.h"
#include "model/store/FormField.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "platform/NavigationController.h"
#include "platform/ValueConvert.h"
#include "platform/Window.h"
#include "shell/app/AppUtil.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/GridScreenController.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/theme/TextTable.h"
#include "support/DirectSession.h"
#include "support/FormFieldKeys.h"
#include "support/FormsDriverTest.h"
#include "support/PostgreSqlSample.h"
#include "support/RowEditCases.h"
#include "support/ShownValueCases.h"
#include "toolkit/TextHelpers.h"
#include "tools/TableDataExtensions.h"
#include "tools/tabledata/TableDataModel.h"
#include "tools/tabledata/TableDataTexts.h"
#include "tools/tabledata/TableRowDetailScreenController.h"

using namespace QuarnLib;
using Tables = TableDataExtensions;
using Sample = QuarnTest::PostgreSqlSampleServer;
namespace Pg = PostgreSqlProtocol;

namespace {

constexpr int PageSize = 50;

// The bridge peer, with the table rows' operation counted: each call is one
// query run on the server.
class CountingPeer {
 public:
  CountingPeer() : tokens_(std::make_shared<QuarnTest::LoginTokens>()), backend_(tokens_) {
    backend_.Register(inner_);
    BridgeDispatcher::RegisterOperations(outer_);
    QuarnTest::AccountLogin::Register(outer_, QuarnTest::PostgreSqlPeer::BridgeUser,
                                      QuarnTest::PostgreSqlPeer::BridgePassword, tokens_);
    const std::string connect(BridgeProtocol::PostgreSqlConnectionType);
    outer_.Register(connect, std::string(BridgeProtocol::ConnectMethod), -1, [this, connect](const auto& arguments) {
      return inner_.Call(connect, std::string(BridgeProtocol::ConnectMethod), arguments).Plain;
    });
    // The texts the app runs, as "text as <non-query flag>".
    outer_.RegisterObject(std::string(Pg::Types::Query), std::string(BridgeProtocol::RunMethod), -1,
                          [this](const auto& arguments) {
                            {
                              std::lock_guard lock(lock_);
                              runs_.push_back(Platform::ToText(arguments.at(1)) + " as " +
                                              Platform::ToText(arguments.at(2)));
                            }
                            return inner_.Call(std::string(Pg::Types::Query), std::string(BridgeProtocol::RunMethod),
                                               arguments)
                                .Instance;
                          });
    for (const auto& row : PostgreSqlCommandTable())
      if (!outer_.Has(std::string(row.TypeName), std::string(row.QueryMethod)))
        Forward(std::string(row.TypeName), std::string(row.QueryMethod), row.QueryMethod == "Rows");
  }
  Platform::BridgeOperationRegistry& Operations() { return outer_; }
  int RowQueries() const { return rowQueries_.load(); }
  std::vector<std::string> Runs() {
    std::lock_guard lock(lock_);
    return runs_;
  }

 private:
  void Forward(const std::string& type, const std::string& method, bool counted) {
    outer_.RegisterObject(type, method, -1, [this, type, method, counted](const auto& arguments) {
      if (counted) ++rowQueries_;
      return inner_.Call(type, method, arguments).Instance;
    });
  }

  std::shared_ptr<QuarnTest::LoginTokens> tokens_;
  QuarnTest::PostgreSqlBackend backend_;
  Platform::BridgeOperationRegistry inner_;
  Platform::BridgeOperationRegistry outer_;
  std::atomic<int> rowQueries_{0};
  std::mutex lock_;
  std::vector<std::string> runs_;
};

class TableDataRoadTest : public QuarnTest::FormsDeviceTest {
 protected:
  static void SetUpTestSuite() {
    try {
      server_ = std::make_unique<Sample>();
    } catch (const std::exception& error) {
      startError_ = error.what();
    }
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    if (!server_) GTEST_FAIL() << "The test server did not start: " << startError_;
    peer_ = std::make_unique<CountingPeer>();
    bridge_ = std::make_unique<QuarnTest::TestBridge>(peer_->Operations());
    FormsDeviceTest::SetUp();
    RequestExecutor::ResetForTest();
    AppUtil::SetCompactNavigation(true);
    RegisterDatabaseCatalogs();
    LaunchApp(Device());
    QuarnLibApplication::Current()->Settings->PageSize = PageSize;
    // This run's row, gone before it starts.
    Server().ExecuteIn(Sample::Database, "DELETE FROM sales.orders WHERE id = " + std::to_string(NewId()));
    // The pad's sessions read '...' with backslash escapes.
    Server().ExecuteIn(Sample::Database, std::string("ALTER DATABASE ") + Sample::Database +
                                             (IsPad() ? " SET standard_conforming_strings = off"
                                                      : " RESET standard_conforming_strings"));
    LogInAndConnect();
  }
  void TearDown() override {
    FormsDeviceTest::TearDown();
    AppUtil::SetCompactNavigation(false);
    RequestExecutor::ResetForTest();
    bridge_.reset();
    peer_.reset();
  }

  static Sample& Server() { return *server_; }
  int NewId() const { return IsPad() ? 5002 : 5001; }

  // The bridge login and the connect, with the commands the app sends.
  void LogInAndConnect() {
    QuarnTest::DirectSession::LogIn(*bridge_, QuarnTest::PostgreSqlPeer::BridgeUser,
                                    QuarnTest::PostgreSqlPeer::BridgePassword);
    ConnectionProfile profile;
    profile.Host = "127.0.0.1";
    profile.Port = Server().Port();
    profile.UserName = Sample::Role;
    profile.Database = Sample::Database;
    profile.Password = Toolkit::TextHelpers::ToBase64Text(Sample::Password);
    QuarnTest::DirectSession::Connect(BridgeCommand::BuildPostgreSqlConnectCommand(
        std::string(BridgeProtocol::PostgreSqlConnectionType), std::string(BridgeProtocol::ConnectMethod), profile));
  }

  std::shared_ptr<GridScreenController> Top() { return std::dynamic_pointer_cast<GridScreenController>(TopScreen()); }

  // Chooses the row whose column holds the text; its level opens.
  void Choose(const std::string& column, const std::string& text) {
    auto screen = Top();
    ASSERT_TRUE(screen && screen->Data && screen->Data->ResultTable)
        << "no rows to choose from: " << (Scene().Alert ? Scene().Alert->Message : "no alert");
    auto& model = *screen->Data;
    for (int i = 0; i < model.Count(); ++i) {
      auto row = std::dynamic_pointer_cast<ResultRowItem>(model.GetItem(i));
      const Platform::Value* value = model.ResultTable->GetValue(*row, column);
      if (value && value->is_string() && value->get<std::string>() == text) {
        screen->SelectRow(i);
        RunUntilIdle();
        return;
      }
    }
    FAIL() << "no row " << text;
  }

  // The saved connections, then `node` as the connection opens it.
  void OpenFromConnections(const std::string& node) {
    auto root = TopScreen();
    root->Push(BaseScreenController::Create(NodeNames::PostgreSqlConnectionsNode, root->GetChildParameter()));
    RunUntilIdle();
    auto connections = TopScreen();
    connections->Push(BaseScreenController::Create(node, connections->GetChildParameter()));
    RunUntilIdle();
  }
  // Connections, then the compact road to a schema's tables in the sample
  // database.
  void OpenSchema(const std::string& schema) {
    OpenFromConnections("PostgreSqlDatabaseListNode");
    Choose(std::string(Pg::Columns::Database), Sample::Database);
    Choose(std::string(Pg::Columns::Schema), schema);
  }
  // Connections, then the compact road: database, schema, table.
  std::shared_ptr<TableDataModel> OpenOrders() {
    OpenSchema("sales");
    Choose(std::string(Pg::Columns::TableName), "orders");
    auto screen = Top();
    EXPECT_EQ(screen->Node->Name, NodeNames::TableDataScreenNode);
    return std::dynamic_pointer_cast<TableDataModel>(screen->Data);
  }

  // From a table's data, the editable rows its first row opens, with form
  // fields made from its columns and `key` (when given) marked as their key.
  std::shared_ptr<TableDataModel> OpenEditableRows(const std::string& key) {
    Top()->SelectRow(0);
    RunUntilIdle();
    auto rows = Top();
    EXPECT_EQ(rows->Node->Name, NodeNames::TableDataNode);
    auto model = std::dynamic_pointer_cast<TableDataModel>(rows->Data);
    if (!model) return model;
    rows->ActionCode = 1;
    model->OnAdd();
    MakeFormFieldsOnAdd(IsPad());
    if (!key.empty()) QuarnTest::MarkKeyField(*model, key);
    return model;
  }

  // A column's values on the page shown, as texts.
  static std::vector<std::string> Shown(BaseListModel& model, const std::string& column) {
    std::vector<std::string> values;
    for (int i = 0; i < model.Count(); ++i) {
      auto row = std::dynamic_pointer_cast<ResultRowItem>(model.GetItem(i));
      const Platform::Value* value = model.ResultTable->GetValue(*row, column);
      values.push_back(!value || value->is_null() ? "<null>"
                                                  : value->is_string() ? value->get<std::string>() : value->dump());
    }
    return values;
  }
  std::vector<std::string> Direct(const std::string& sql) {
    std::vector<std::string> values;
    for (const auto& row : Server().QueryIn(Sample::Database, sql)) values.push_back(row.at(0).value_or("<null>"));
    return values;
  }

  Platform::VerbOutcome Answer(const std::string& action) {
    RunUntilIdle();
    return Alert(action);
  }
  // The new row as the server holds it.
  std::vector<QuarnTest::QueryRow> NewRow() {
    return Server().QueryIn(Sample::Database, "SELECT customer_id, \"Amount\", placed, paid, note FROM sales.orders "
                                              "WHERE id = " + std::to_string(NewId()));
  }

  static inline std::unique_ptr<Sample> server_;
  static inline std::string startError_;
  std::unique_ptr<CountingPeer> peer_;
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
};

TEST_P(TableDataRoadTest, PagesFiltersAndSortsAgreeWithTheServer) {
  auto model = OpenOrders();
  ASSERT_TRUE(model);
  EXPECT_EQ(peer_->RowQueries(), 1);
  EXPECT_EQ(model->ResultTable->PageCount, 60);
  // Page 2 and the last page come from the cached answer: no second query.
  ASSERT_TRUE(Tables::MovePage(*model, Tables::NextPage));
  RunUntilIdle();
  EXPECT_EQ(Shown(*model, "id"), Direct("SELECT id FROM sales.orders ORDER BY id LIMIT 50 OFFSET 50"));
  ASSERT_TRUE(Tables::MovePage(*model, Tables::LastPage));
  RunUntilIdle();
  EXPECT_EQ(model->ResultTable->PageNumber, 60);
  EXPECT_EQ(Shown(*model, "id"), Direct("SELECT id FROM sales.orders ORDER BY id LIMIT 50 OFFSET 2950"));
  EXPECT_EQ(peer_->RowQueries(), 1);

  // Amount > 100, through the filter list and its form.
  Tables::OpenConditionList(*model, Tables::FilterList);
  RunUntilIdle();
  auto filters = Front<GridScreenController>();
  ASSERT_TRUE(filters);
  filters->ActionCode = 1;
  filters->Data->OnAdd();
  RunUntilIdle();
  auto filterForm = Front<DetailScreenController>();
  ASSERT_TRUE(filterForm);
  auto filter = std::dynamic_pointer_cast<FilterCondition>(filterForm->Item());
  filter->Joiner = "AND";
  filter->ColumnName = "Amount";
  filter->Operator = "Greater";
  filter->Value = "100";
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  filters->Data->OnCode12();
  RunUntilIdle();
  const auto count = Direct("SELECT count(*) FROM sales.orders WHERE \"Amount\" > 100");
  EXPECT_EQ(model->ResultTable->PageCount, (std::stoi(count.at(0)) + PageSize - 1) / PageSize);
  EXPECT_EQ(Shown(*model, "id"), Direct("SELECT id FROM sales.orders WHERE \"Amount\" > 100 ORDER BY id LIMIT 50"));

  // A descending sort on the text column, through the sort list.
  Tables::OpenConditionList(*model, Tables::SortList);
  RunUntilIdle();
  auto sorts = Front<GridScreenController>();
  ASSERT_TRUE(sorts);
  sorts->ActionCode = 1;
  sorts->Data->OnAdd();
  RunUntilIdle();
  auto sortForm = Front<DetailScreenController>();
  ASSERT_TRUE(sortForm);
  auto sort = std::dynamic_pointer_cast<SortCondition>(sortForm->Item());
  sort->ColumnName = "note";
  sort->DirectionFlag = false;
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  sorts->Data->OnCode12();
  RunUntilIdle();
  EXPECT_EQ(Shown(*model, "note"), Direct("SELECT note FROM sales.orders WHERE \"Amount\" > 100 "
                                          "ORDER BY note COLLATE \"C\" DESC NULLS LAST LIMIT 50"));
  EXPECT_EQ(peer_->RowQueries(), 1);
  RunUntilIdle();
  EXPECT_FALSE(Scene().Alert.has_value()) << Scene().Alert->Message;
}

TEST_P(TableDataRoadTest, RowsAreAddedEditedAndDeletedOnTheServer) {
  auto paged = OpenOrders();
  ASSERT_TRUE(paged);
  auto model = OpenEditableRows("id");
  ASSERT_TRUE(model);
  auto rows = Top();
  ASSERT_EQ(Tables::GetFormColumns(*model).size(), 6u);

  // Add: texts that must arrive exactly as typed.
  const std::string note = "O'Brien C:\\temp\\x\nline two, 日本語";
  const std::string id = std::to_string(NewId());
  auto fillAndSave = [&](const std::string& customer) {
    auto form = Front<TableRowDetailScreenController>();
    ASSERT_TRUE(form);
    auto map = std::dynamic_pointer_cast<RowMap>(form->Item());
    map->Values.Set("id", id);
    map->Values.Set("customer_id", customer);
    map->Values.Set("Amount", "12.50");
    map->Values.Set("placed", "2026-01-02");
    map->Values.Set("paid", true);
    map->Values.Set("note", note);
    ASSERT_TRUE(TapTitle("Save").Ok);
    RunUntilIdle();
  };
  rows->ActionCode = 1;
  model->OnAdd();
  RunUntilIdle();
  // A customer that is not there: the server refuses, the form stays open with the input.
  fillAndSave("99");
  auto alert = Scene().Alert;
  ASSERT_TRUE(alert);
  EXPECT_NE(alert->Message.find("orders_customer_fkey"), std::string::npos) << alert->Message;
  ASSERT_TRUE(Answer("OK").Ok);
  auto open = Front<TableRowDetailScreenController>();
  ASSERT_TRUE(open);
  EXPECT_EQ(std::dynamic_pointer_cast<RowMap>(open->Item())->Values.Get("note"), note);
  EXPECT_TRUE(NewRow().empty());
  fillAndSave("2");
  EXPECT_EQ(Top(), rows);
  EXPECT_EQ(NewRow(), (std::vector<QuarnTest::QueryRow>{{"2", "12.50", "2026-01-02", "t", note}}));
  // The same key again is a duplicate: refused, nothing changes.
  rows->ActionCode = 1;
  model->OnAdd();
  RunUntilIdle();
  fillAndSave("3");
  alert = Scene().Alert;
  ASSERT_TRUE(alert);
  EXPECT_NE(alert->Message.find("duplicate key"), std::string::npos) << alert->Message;
  ASSERT_TRUE(Answer("OK").Ok);
  ASSERT_TRUE(Front<TableRowDetailScreenController>());
  Front<TableRowDetailScreenController>()->NavigateBack("");
  RunUntilIdle();
  EXPECT_EQ(NewRow().at(0).at(0), "2");

  // Edit: the new row is on the last page.
  Tables::MovePage(*model, Tables::LastPage);
  RunUntilIdle();
  const auto ids = Shown(*model, "id");
  const auto at = std::find(ids.begin(), ids.end(), id);
  ASSERT_NE(at, ids.end());
  rows->SelectRow(static_cast<int>(at - ids.begin()));
  rows->ActionCode = 2;
  ASSERT_TRUE(model->CanEdit());
  model->OnEdit();
  RunUntilIdle();
  auto form = Front<TableRowDetailScreenController>();
  ASSERT_TRUE(form);
  auto map = std::dynamic_pointer_cast<RowMap>(form->Item());
  EXPECT_EQ(map->Values.Get("note"), note);
  map->Values.Set("Amount", "99999.99");
  map->Values.Set("note", "edited");
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  EXPECT_EQ(NewRow(), (std::vector<QuarnTest::QueryRow>{{"2", "99999.99", "2026-01-02", "t", "edited"}}));

  // Delete: asked first, then gone.
  const auto shown = Shown(*model, "id");
  const auto again = std::find(shown.begin(), shown.end(), id);
  ASSERT_NE(again, shown.end());
  rows->SelectRow(static_cast<int>(again - shown.begin()));
  model->OnCode3();
  EXPECT_FALSE(NewRow().empty());
  ASSERT_TRUE(Answer(TextTable::DeleteConfirmText()).Ok);
  RunUntilIdle();
  EXPECT_TRUE(NewRow().empty());
  RunUntilIdle();
  EXPECT_FALSE(Scene().Alert.has_value()) << Scene().Alert->Message;
}

// Rows told apart only by a NULL, a fraction of a second or the last digits
// of a decimal: the record form edits exactly the selected row, writes back
// what it did not change exactly as read, and deletes exactly that row.
TEST_P(TableDataRoadTest, NullsFractionsAndDecimalsChangeAndDeleteExactlyTheirRow) {
  Server().ExecuteIn(Sample::Database, "DROP SCHEMA IF EXISTS edits CASCADE");
  Server().ExecuteIn(Sample::Database, "CREATE SCHEMA edits");
  for (const auto& c : QuarnTest::RowEditCases) {
    const std::string table = std::string("edits.") + c.Table;
    Server().ExecuteIn(Sample::Database, QuarnTest::RowEditTableSql(table, c.PostgreSqlType, "boolean"));
    Server().ExecuteIn(Sample::Database, QuarnTest::RowEditRowsSql(table, c, "true"));
  }
  Server().ExecuteIn(Sample::Database, "GRANT USAGE ON SCHEMA edits TO PUBLIC; "
                                       "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA edits TO PUBLIC");
  OpenSchema("edits");
  const auto tables = Top();
  for (const auto& c : QuarnTest::RowEditCases) {
    SCOPED_TRACE(c.Table);
    const std::string read = std::string("SELECT k::text, note, copy::text, flag::text FROM edits.") + c.Table +
                             " ORDER BY note";
    auto stored = [&] { return Server().QueryIn(Sample::Database, read); };
    const auto before = stored();
    Choose(std::string(Pg::Columns::TableName), c.Table);
    auto model = OpenEditableRows("k");
    ASSERT_TRUE(model);
    auto rows = Top();
    auto selectTarget = [&](const std::string& note) {
      const auto notes = Shown(*model, "note");
      const auto at = std::find(notes.begin(), notes.end(), note);
      ASSERT_NE(at, notes.end());
      rows->SelectedIndex = static_cast<int>(at - notes.begin());
    };
    // The app holds the target's values as the server sent them.
    selectTarget("target");
    EXPECT_EQ(Shown(*model, "copy").at(static_cast<size_t>(rows->SelectedIndex)), c.Carried);

    // Edit only the note: the rest goes back as it was read.
    rows->ActionCode = 2;
    model->OnEdit();
    RunUntilIdle();
    auto form = Front<TableRowDetailScreenController>();
    ASSERT_TRUE(form);
    if (std::string(c.Target) == "NULL") {
      EXPECT_NE(Render().find("(NULL)"), std::string::npos) << Render();
    }
    std::dynamic_pointer_cast<RowMap>(form->Item())->Values.Set("note", "edited");
    ASSERT_TRUE(TapTitle("Save").Ok);
    RunUntilIdle();
    EXPECT_EQ(Top(), rows);
    auto expected = before;
    expected[1][1] = "edited";
    EXPECT_EQ(stored(), expected);

    // Delete it: the bystander stays.
    selectTarget("edited");
    model->OnCode3();
    ASSERT_TRUE(Answer(TextTable::DeleteConfirmText()).Ok);
    RunUntilIdle();
    EXPECT_EQ(stored(), (std::vector<QuarnTest::QueryRow>{before[0]}));
    RunUntilIdle();
    EXPECT_FALSE(Scene().Alert.has_value()) << Scene().Alert->Message;
    while (Top() != tables) ASSERT_TRUE(Back().Ok);
  }
}

// A NULL, an empty text and the text "NULL" show apart in the grid and the
// record form, a date column's dates without a time and a decimal with its
// scale; the form fields made from the table take its primary key as their
// key; a NULL flag shows the NULL mark until tapped, and only what was
// changed is written; the NULL buttons of a flag and a long text set their
// column alone to NULL.
TEST_P(TableDataRoadTest, ValuesShowAsTheServerHoldsThemAndTheKeyComesFromTheCatalogue) {
  Server().ExecuteIn(Sample::Database, "DROP SCHEMA IF EXISTS shown CASCADE");
  Server().ExecuteIn(Sample::Database, "CREATE SCHEMA shown");
  Server().ExecuteIn(Sample::Database, QuarnTest::ShownValuesTableSql("shown.cases", true));
  Server().ExecuteIn(Sample::Database, QuarnTest::ShownValuesRowsSql("shown.cases"));
  Server().ExecuteIn(Sample::Database, "GRANT USAGE ON SCHEMA shown TO PUBLIC; "
                                       "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA shown TO PUBLIC");
  OpenSchema("shown");
  Choose(std::string(Pg::Columns::TableName), "cases");
  auto model = OpenEditableRows("");
  ASSERT_TRUE(model);
  QuarnTest::SetFieldType(*model, QuarnTest::LongTextField, FormFieldType::LongText);
  auto rows = Top();
  QuarnTest::ExpectKeyAndGrid(*model, Scene());

  QuarnTest::ExpectEachRowsForm(
      [&](int i) {
        rows->SelectRow(i);
        rows->ActionCode = 2;
        model->OnEdit();
        RunUntilIdle();
        return Front<TableRowDetailScreenController>() != nullptr;
      },
      [&] {
        Front<TableRowDetailScreenController>()->NavigateBack("");
        RunUntilIdle();
      },
      [&] { return Scene(); });
  ASSERT_TRUE(Front<TableRowDetailScreenController>());
  // The NULL flag's mark, tapped, sets the flag; the other NULLs stay NULL.
  ASSERT_TRUE(Toggle("f4").Ok);
  EXPECT_EQ(QuarnTest::FormTexts(Scene()).at(4), "(on)");
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  EXPECT_FALSE(Scene().Alert) << Scene().Alert->Message;
  EXPECT_EQ(Server().QueryIn(Sample::Database, "SELECT t, d::text, n::text, f::text FROM shown.cases WHERE k = 1"),
            (std::vector<QuarnTest::QueryRow>{{std::nullopt, std::nullopt, std::nullopt, "true"}}));

  // A flag's and a long text's NULL button: that column alone set to NULL.
  for (const auto& c : QuarnTest::NullButtonCases) {
    SCOPED_TRACE(c.Column);
    rows->SelectRow(QuarnTest::NullButtonRow);
    rows->ActionCode = 2;
    model->OnEdit();
    RunUntilIdle();
    ASSERT_TRUE(Front<TableRowDetailScreenController>());
    ASSERT_TRUE(Tap(c.Button).Ok);
    ASSERT_TRUE(TapTitle("Save").Ok);
    RunUntilIdle();
    EXPECT_FALSE(Scene().Alert) << Scene().Alert->Message;
    EXPECT_EQ(peer_->Runs().back(),
              "UPDATE \"shown\".\"cases\" SET \"" + std::string(c.Column) + "\" = NULL WHERE \"k\" = '2' as True");
    EXPECT_EQ(Server().QueryIn(Sample::Database, std::string("SELECT ") + c.Column + "::text FROM shown.cases WHERE k = 2"),
              (std::vector<QuarnTest::QueryRow>{{std::nullopt}}));
  }
}

// A save writes only what the user changed, on exactly one row: saved
// unchanged it sends nothing and the form closes (a NaN the app reads as
// NULL stays NaN); one changed field is the whole SET list; a key marked on
// a table without a primary key that names two equal rows refuses the edit
// and the delete with a message and changes nothing.
TEST_P(TableDataRoadTest, ASaveWritesOnlyWhatChangedOnExactlyOneRow) {
  Server().ExecuteIn(Sample::Database, "DROP SCHEMA IF EXISTS saves CASCADE");
  Server().ExecuteIn(Sample::Database, "CREATE SCHEMA saves");
  Server().ExecuteIn(Sample::Database, "CREATE TABLE saves.kept (k integer, note text, r real, n numeric)");
  Server().ExecuteIn(Sample::Database, "INSERT INTO saves.kept VALUES (1, 'one', 3.1415927, 'NaN'), "
                                       "(2, 'twin', 1.5, 2), (2, 'twin', 1.5, 2)");
  Server().ExecuteIn(Sample::Database, "GRANT USAGE ON SCHEMA saves TO PUBLIC; "
                                       "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA saves TO PUBLIC");
  const std::string read = "SELECT k::text, note, r::text, n::text FROM saves.kept ORDER BY k, note";
  const auto before = Server().QueryIn(Sample::Database, read);
  OpenSchema("saves");
  Choose(std::string(Pg::Columns::TableName), "kept");
  auto model = OpenEditableRows("k");
  ASSERT_TRUE(model);
  auto rows = Top();
  auto edit = [&](const std::string& k) {
    const auto keys = Shown(*model, "k");
    const auto at = std::find(keys.begin(), keys.end(), k);
    ASSERT_NE(at, keys.end());
    rows->SelectRow(static_cast<int>(at - keys.begin()));
    rows->ActionCode = 2;
    model->OnEdit();
    RunUntilIdle();
    ASSERT_TRUE(Front<TableRowDetailScreenController>());
  };

  // Unchanged: nothing sent, the form closes.
  ASSERT_NO_FATAL_FAILURE(edit("1"));
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  EXPECT_FALSE(Scene().Alert) << Scene().Alert->Message;
  EXPECT_EQ(Top(), rows);
  EXPECT_TRUE(peer_->Runs().empty());
  EXPECT_EQ(Server().QueryIn(Sample::Database, read), before);

  // One field changed through the form's editor: that field alone.
  ASSERT_NO_FATAL_FAILURE(edit("1"));
  ASSERT_TRUE(Clear("f1").Ok);
  ASSERT_TRUE(Type("changed", "f1").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  EXPECT_FALSE(Scene().Alert) << Scene().Alert->Message;
  EXPECT_EQ(peer_->Runs(), (std::vector<std::string>{
                               R"(SELECT COUNT(*) FROM "saves"."kept" WHERE "k" = '1' as False)",
                               R"(UPDATE "saves"."kept" SET "note" = 'changed' WHERE "k" = '1' as True)"}));
  auto expected = before;
  expected[0][1] = "changed";
  EXPECT_EQ(Server().QueryIn(Sample::Database, read), expected);

  // One field set to NULL with its row's NULL button: that field alone.
  ASSERT_NO_FATAL_FAILURE(edit("1"));
  ASSERT_TRUE(Tap("n1").Ok);
  const auto note = Scene().Front().FormRows.at(1);
  EXPECT_EQ(std::tie(note.Id, note.Value, note.Placeholder, note.Button),
            std::make_tuple(std::string("f1"), std::string(), std::string("NULL"), std::string("n1")));
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  EXPECT_FALSE(Scene().Alert) << Scene().Alert->Message;
  EXPECT_EQ(peer_->Runs().back(), R"(UPDATE "saves"."kept" SET "note" = NULL WHERE "k" = '1' as True)");
  expected[0][1] = std::nullopt;
  EXPECT_EQ(Server().QueryIn(Sample::Database, read), expected);

  // Twins: the key names two rows, so neither changes nor goes.
  const std::string refusal = TableDataTexts::KeyNotOneRowText("k", 2);
  ASSERT_NO_FATAL_FAILURE(edit("2"));
  std::dynamic_pointer_cast<RowMap>(Front<TableRowDetailScreenController>()->Item())->Values.Set("note", "one twin");
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  ASSERT_TRUE(Scene().Alert);
  EXPECT_EQ(Scene().Alert->Message, refusal);
  ASSERT_TRUE(Answer("OK").Ok);
  ASSERT_TRUE(Front<TableRowDetailScreenController>());
  Front<TableRowDetailScreenController>()->NavigateBack("");
  RunUntilIdle();
  model->OnCode3();
  ASSERT_TRUE(Answer(TextTable::DeleteConfirmText()).Ok);
  RunUntilIdle();
  ASSERT_TRUE(Scene().Alert);
  EXPECT_EQ(Scene().Alert->Message, refusal);
  ASSERT_TRUE(Answer("OK").Ok);
  EXPECT_EQ(Server().QueryIn(Sample::Database, read), expected);
  EXPECT_EQ(peer_->Runs().size(), 6u);
}

// The server keeps rows in no order: rows stored out of key order, and a
// row PostgreSQL moves to the end when it is changed. Once the table's form
// fields name a key, its pages follow the key (the first page too, asked
// again from the bridge's kept answer), so an edited row stays where it was.
TEST_P(TableDataRoadTest, PagesFollowTheKeySoAnEditedRowStaysInPlace) {
  Server().ExecuteIn(Sample::Database, "DROP SCHEMA IF EXISTS ordered CASCADE");
  Server().ExecuteIn(Sample::Database, "CREATE SCHEMA ordered");
  Server().ExecuteIn(Sample::Database, "CREATE TABLE ordered.items (k int PRIMARY KEY, note text); "
                                       "INSERT INTO ordered.items VALUES (3, 'c'), (1, 'a'), (4, 'd'), (2, 'b')");
  Server().ExecuteIn(Sample::Database, "GRANT USAGE ON SCHEMA ordered TO PUBLIC; "
                                       "GRANT SELECT, UPDATE ON ALL TABLES IN SCHEMA ordered TO PUBLIC");
  OpenSchema("ordered");
  const auto tables = Top();
  Choose(std::string(Pg::Columns::TableName), "items");
  // Without form fields the bridge's order stands.
  EXPECT_EQ(Shown(*Top()->Data, "k"), (std::vector<std::string>{"3", "1", "4", "2"}));
  ASSERT_TRUE(OpenEditableRows("k"));
  while (Top() != tables) ASSERT_TRUE(Back().Ok);

  // Opened again: the first answer is asked again from the bridge's kept
  // result with the key as the sort.
  const auto before = bridge_->QueryBodies().size();
  Choose(std::string(Pg::Columns::TableName), "items");
  Top()->SelectRow(0);
  RunUntilIdle();
  auto rows = Top();
  ASSERT_EQ(rows->Node->Name, NodeNames::TableDataNode);
  auto model = std::dynamic_pointer_cast<TableDataModel>(rows->Data);
  ASSERT_TRUE(model);
  EXPECT_EQ(Shown(*model, "k"), (std::vector<std::string>{"1", "2", "3", "4"}));
  const auto keyOrder = Platform::Value::parse(R"([{"ColumnName": "k", "Text": null, "DirectionFlag": true}])");
  auto sent = bridge_->QueryBodies();
  ASSERT_EQ(sent.size(), before + 4) << "each of the two grids: its query, then its page in key order";
  const auto first = Platform::Value::parse(sent[before + 2]);
  const auto again = Platform::Value::parse(sent[before + 3]);
  EXPECT_FALSE(first.contains("PageRequests") && !first["PageRequests"].is_null()) << first.dump();
  EXPECT_EQ(again["Id"], Platform::Value(model->TypedDataObject()->Id.value_or("")));
  ASSERT_EQ(again["PageRequests"].size(), 1u) << again.dump();
  EXPECT_EQ(again["PageRequests"][0]["Name"], "Table");
  EXPECT_EQ(again["PageRequests"][0]["PageNumber"], 1);
  EXPECT_EQ(again["PageRequests"][0]["Sorts"], keyOrder);

  // Edit the first row: the server moves it to the end, the grid keeps it
  // in its place.
  rows->SelectedIndex = 0;
  rows->ActionCode = 2;
  model->OnEdit();
  RunUntilIdle();
  auto form = Front<TableRowDetailScreenController>();
  ASSERT_TRUE(form);
  std::dynamic_pointer_cast<RowMap>(form->Item())->Values.Set("note", "edited");
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  EXPECT_FALSE(Scene().Alert) << Scene().Alert->Message;
  EXPECT_EQ(Direct("SELECT k FROM ordered.items"), (std::vector<std::string>{"3", "4", "2", "1"}));
  EXPECT_EQ(Shown(*model, "k"), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(Shown(*model, "note"), (std::vector<std::string>{"edited", "b", "c", "d"}));
  const auto reload = Platform::Value::parse(bridge_->QueryBodies().back());
  EXPECT_FALSE(reload.contains("Id") && !reload["Id"].is_null()) << "the reload runs the query again";
  EXPECT_EQ(reload["PageRequests"][0]["Sorts"], keyOrder);
}

// In full navigation no row opens a table's data; the grid's own operation
// on the selected table does. Its Back passes the schema's and the
// database's levels on the way to the connection home.
TEST_P(TableDataRoadTest, BackOnATablesDataInFullNavigationReturnsToTheConnectionHome) {
  AppUtil::SetCompactNavigation(false);
  auto entry = [this](const std::string& title) {
    auto menu = Top();
    for (int i = 0; menu && i < menu->Data->Count(); ++i)
      if (menu->Data->GetTileItem(i)->Title == title) {
        menu->SelectRow(i);
        RunUntilIdle();
        return;
      }
    FAIL() << "no entry " << title;
  };
  OpenFromConnections("PostgreSqlConnectionHomeNode");
  entry("Databases");
  Choose(std::string(Pg::Columns::Database), Sample::Database);
  Choose(std::string(Pg::Columns::Schema), "sales");
  entry("Tables");
  ASSERT_EQ(Top()->Node->Name, "PostgreSqlTableListNode");
  Top()->SelectedIndex = 0;
  Top()->OpenTableData();
  RunUntilIdle();
  ASSERT_EQ(Top()->Node->Name, NodeNames::TableDataScreenNode);
  ASSERT_GT(Top()->Data->Count(), 0);
  ASSERT_TRUE(Tap("t12").Ok);
  EXPECT_EQ(Top()->Node->Name, "PostgreSqlConnectionHomeNode");
}

INSTANTIATE_TEST_SUITE_P(Devices, TableDataRoadTest, ::testing::Values("phone", "pad"));

}  // namespace
