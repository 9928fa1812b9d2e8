// The commands of the MySQL lists through the app on a phone and on a pad,
// against a real MariaDB server behind the loopback test bridge: the
// scripts of the selected objects read in the query studio, rows added,
// edited and deleted through the record form (each step read back directly
// from the server), refusals that keep the form or send nothing, the
// table list's DROP text prepared and never sent, the designer opened for
// a new and the selected table, and the studio's own runs.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bridge/lib/TestBridge.h"
#include "databases/catalog/BrowserOperations.h"
#include "databases/mysql/MySqlDatabaseBrowserModel.h"
#include "databases/mysql/MySqlNodeNames.h"
#include "model/Constants.h"
#include "model/RowMap.h"
#include "records/FormFieldType.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/MySqlProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "records/AnswerValue.h"
#include "records/ResultTable.h"
#include "records/TileItem.h"
#include "model/store/BridgeProfile.h"
#include "model/store/ConnectionProfile.h"
#include "model/store/FormField.h"
#include "model/store/LocalStore.h"
#include "model/validation/MessageTexts.h"
#include "platform/NavigationController.h"
#include "platform/TypeRegistry.h"
#include "platform/ValueConvert.h"
#include "shell/app/AppUtil.h"
#include "shell/nodes/ActionCode.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/GridScreenController.h"
#include "shell/screens/MultiTabScreenController.h"
#include "shell/theme/TextTable.h"
#include "support/DirectSession.h"
#include "support/FormFieldKeys.h"
#include "support/MySqlDeviceTest.h"
#include "support/MySqlSample.h"
#include "toolkit/TextHelpers.h"
#include "tools/TableDataExtensions.h"
#include "tools/studio/QueryScreenController.h"
#include "tools/studio/QueryStudioActions.h"
#include "tools/tabledata/FormFieldDetailScreenController.h"
#include "tools/tabledata/TableDataTexts.h"
#include "tools/tabledata/TableRowDetailScreenController.h"
#include "support/RowEditCases.h"
#include "support/ShownValueCases.h"

using namespace QuarnLib;
using QuarnTest::MySqlSample;
using Tables = TableDataExtensions;
namespace N = MySqlNodes;
namespace My = MySqlProtocol;
namespace Col = DictionaryProtocol::Columns;

namespace {

// The odd table as the server holds it.
constexpr const char* OddTableSql = "`odd``'db`.`it's ``odd```";

class MySqlListCommandsTest : public QuarnTest::MySqlDeviceTest {
 protected:
  void SetUp() override {
    MySqlDeviceTest::SetUp();
    if (HasFatalFailure()) return;
    // Both devices share the server: the odd table starts with its one row.
    Server().Execute(std::string("DELETE FROM ") + OddTableSql + " WHERE `a``b` <> 1");
    // The pad's sessions read texts without backslash escapes, a common
    // server setting the bridge's connect keeps.
    Server().Execute(IsPad() ? "SET GLOBAL sql_mode = CONCAT(@@global.sql_mode, ',NO_BACKSLASH_ESCAPES')"
                             : "SET GLOBAL sql_mode = DEFAULT");
    Connect();
  }

  // The bridge login and the MySQL connect, as the app sends them.
  void Connect() {
    QuarnTest::DirectSession::LogIn(Bridge(), BridgeUser, BridgePassword);
    ConnectionProfile profile;
    profile.Host = "127.0.0.1";
    profile.Port = Server().Port();
    profile.UserName = MySqlSample::AdminUser;
    profile.Database = MySqlSample::Database;
    profile.Password = Toolkit::TextHelpers::ToBase64Text(MySqlSample::AdminPassword);
    QuarnTest::DirectSession::Connect(BridgeCommand::BuildMySqlConnectCommand(
        std::string(BridgeProtocol::MySqlConnectionType), std::string(BridgeProtocol::ConnectMethod), profile));
  }

  std::shared_ptr<GridScreenController> Top() { return std::dynamic_pointer_cast<GridScreenController>(TopScreen()); }
  std::shared_ptr<MySqlDatabaseBrowserModel> TopModel() {
    auto screen = Top();
    return screen ? std::dynamic_pointer_cast<MySqlDatabaseBrowserModel>(screen->Data) : nullptr;
  }

  // The row of the top list whose column holds the text; -1 when none.
  int RowOf(const std::string& column, const std::string& text) {
    auto screen = Top();
    if (!screen || !screen->Data || !screen->Data->ResultTable) return -1;
    auto& model = *screen->Data;
    for (int i = 0; i < model.Count(); ++i) {
      auto row = std::dynamic_pointer_cast<ResultRowItem>(model.GetItem(i));
      const Platform::Value* value = row ? model.ResultTable->GetValue(*row, column) : nullptr;
      if (value && (value->is_string() ? value->get<std::string>() : value->dump()) == text) return i;
    }
    return -1;
  }
  // The texts of a column of the top list, in row order.
  std::vector<std::string> Column(const std::string& column) {
    std::vector<std::string> texts;
    auto screen = Top();
    if (!screen || !screen->Data || !screen->Data->ResultTable) return texts;
    auto& model = *screen->Data;
    for (int i = 0; i < model.Count(); ++i) {
      auto row = std::dynamic_pointer_cast<ResultRowItem>(model.GetItem(i));
      const Platform::Value* value = row ? model.ResultTable->GetValue(*row, column) : nullptr;
      texts.push_back(!value ? "<none>" : value->is_string() ? value->get<std::string>() : value->dump());
    }
    return texts;
  }
  // Selects that row (nothing opens).
  void Select(const std::string& column, const std::string& text) {
    const int row = RowOf(column, text);
    ASSERT_GE(row, 0) << "no row " << text << "\n" << Render();
    Top()->SelectedIndex = row;
  }
  // Opens that row's child.
  void Choose(const std::string& column, const std::string& text) {
    const int row = RowOf(column, text);
    ASSERT_GE(row, 0) << "no row " << text << "\n" << Render();
    Top()->SelectRow(row);
    RunUntilIdle();
  }
  // Opens the menu entry of that title.
  void Entry(const std::string& title) {
    auto menu = Top();
    ASSERT_TRUE(menu) << Render();
    auto model = menu->Data;
    for (int i = 0; i < model->Count(); ++i)
      if (model->GetTileItem(i)->Title == title) {
        menu->SelectRow(i);
        RunUntilIdle();
        return;
      }
    FAIL() << "no entry " << title << "\n" << Render();
  }
  // The saved connections, then `node` as the connection opens it.
  void OpenFromConnections(const std::string& node) {
    auto root = TopScreen();
    root->Push(BaseScreenController::Create(NodeNames::MySqlConnectionsNode, root->GetChildParameter()));
    RunUntilIdle();
    auto connections = TopScreen();
    connections->Push(BaseScreenController::Create(node, connections->GetChildParameter()));
    RunUntilIdle();
  }
  // The databases, then the database's menu entry.
  void OpenDatabaseList(const std::string& database, const std::string& entry) {
    OpenFromConnections(N::MySqlDatabaseList);
    Choose(std::string(My::Columns::Database), database);
    Entry(entry);
  }
  // The rows of a table, with form fields made from its columns and the
  // key field named.
  std::shared_ptr<MySqlDatabaseBrowserModel> OpenRows(const std::string& database, const std::string& table,
                                                      const std::string& key) {
    OpenDatabaseList(database, "Tables");
    Choose(std::string(Col::TableName), table);
    Entry("Rows");
    auto model = TopModel();
    EXPECT_EQ(Top()->Node->Name, N::MySqlTableRowList);
    if (!model) return model;
    Top()->ActionCode = ActionCode::Add;
    EXPECT_FALSE(model->CanAdd());
    MakeFormFieldsOnAdd(IsPad());
    if (!key.empty()) QuarnTest::MarkKeyField(*model, key);
    return model;
  }

  Platform::VerbOutcome Answer(const std::string& action) {
    RunUntilIdle();
    return Alert(action);
  }
  std::string AlertText() {
    RunUntilIdle();
    auto alert = Scene().Alert;
    return alert ? alert->Message : "";
  }
  // The code's handler, as the toolbar runs it.
  void Run(int code) {
    Top()->Data->RunCommandHandler(code, nullptr);
    RunUntilIdle();
  }
  // The body of the last command that ran an UPDATE (a reload follows it).
  std::string LastUpdate() {
    const auto bodies = Bridge().QueryBodies();
    for (auto body = bodies.rbegin(); body != bodies.rend(); ++body)
      if (body->find("\"UPDATE ") != std::string::npos) return *body;
    return "<no update>";
  }
  std::string LastAnswerText(BaseListModel& model) {
    auto answer = std::dynamic_pointer_cast<AnswerValue>(model.LastAnswer);
    return answer ? Platform::ToText(answer->Value) : "<none>";
  }
  // The query text of the studio opened from the list on top.
  std::string StudioText() {
    Run(ActionCode::Query);
    return ShownStudioText();
  }
  // The query text of the studio on top (Delete on a table list opens it itself).
  std::string ShownStudioText() {
    auto studio = std::dynamic_pointer_cast<MultiTabScreenController>(TopScreen());
    if (!studio || !studio->CurrentTab) return "<no studio>";
    auto page = std::dynamic_pointer_cast<QueryScreenController>(studio->CurrentTab->Screen);
    return page ? page->QueryText() : "<no query page>";
  }
  QuarnTest::QueryRows OddRows() {
    return Server().Query(std::string("SELECT `a``b`, note FROM ") + OddTableSql + " ORDER BY 1");
  }
};

TEST_P(MySqlListCommandsTest, ScriptsAreTheServersDefinitionsAndTheStudioShowsThem) {
  struct Case {
    const char* entry;
    std::string column, object, show;
    std::size_t textColumn;
  };
  const Case cases[] = {
      {"Tables", std::string(Col::TableName), "customers", "SHOW CREATE TABLE shop.customers", 1},
      {"Views", std::string(Col::TableName), "v_big_orders", "SHOW CREATE VIEW shop.v_big_orders", 1},
      {"Procedures", std::string(My::Columns::Routine), "add_order", "SHOW CREATE PROCEDURE shop.add_order", 2},
      {"Functions", std::string(My::Columns::Routine), "order_total", "SHOW CREATE FUNCTION shop.order_total", 2},
      {"Triggers", std::string(Col::Trigger), "orders_bi", "SHOW CREATE TRIGGER shop.orders_bi", 2},
  };
  auto root = TopScreen();
  for (const Case& c : cases) {
    OpenDatabaseList(MySqlSample::Database, c.entry);
    auto model = TopModel();
    ASSERT_TRUE(model) << c.entry;
    // No selection: the message, nothing sent, nothing kept.
    Top()->SelectedIndex = -1;
    Run(ActionCode::NodeCommand);
    EXPECT_EQ(AlertText(), MessageTexts::NoSelectionText().value_or("")) << c.entry;
    ASSERT_TRUE(Alert("OK").Ok);
    EXPECT_FALSE(model->LastAnswer) << c.entry;

    Select(c.column, c.object);
    Run(ActionCode::NodeCommand);
    // As the bridge's session shows it: in the connection's database.
    Server().Execute(std::string("USE ") + MySqlSample::Database);
    const auto expected = Server().Query(c.show).at(0).at(c.textColumn).value_or("<null>");
    Server().Execute("USE quarn");
    EXPECT_EQ(LastAnswerText(*model), expected) << c.entry;
    // The list is still in front: the script is shown (a long one as its
    // head), then Query opens the whole text.
    EXPECT_EQ(AlertText(), BrowserOperations::ScriptPreview(expected)) << c.entry;
    ASSERT_TRUE(Alert("OK").Ok);
    EXPECT_EQ(StudioText(), expected) << c.entry;
    EXPECT_FALSE(Scene().Alert) << Scene().Alert->Message;
    root->NavigationController()->PopToViewController(root, false);
    RunUntilIdle();
  }
}

TEST_P(MySqlListCommandsTest, RowsAreAddedEditedAndDeletedExactlyAsTyped) {
  auto model = OpenRows(MySqlSample::OddDatabase, MySqlSample::OddTable, "a`b");
  ASSERT_TRUE(model);
  auto rows = Top();
  const QuarnTest::QueryRow untouched = {"1", "one"};
  const std::string typed = "O'Brien C:\\temp\\x\nline two \xF0\x9F\x98\x80 ends in \\";
  auto fillAndSave = [&](const std::string& key, const std::string& note) {
    auto form = Front<TableRowDetailScreenController>();
    ASSERT_TRUE(form) << Render();
    auto map = std::dynamic_pointer_cast<RowMap>(form->Item());
    map->Values.Set("a`b", key);
    map->Values.Set("note", note);
    ASSERT_TRUE(TapTitle("Save").Ok);
    RunUntilIdle();
  };

  // Add.
  rows->ActionCode = ActionCode::Add;
  Run(ActionCode::Add);
  fillAndSave("2", typed);
  EXPECT_FALSE(Scene().Alert) << AlertText();
  EXPECT_EQ(Top(), rows);
  EXPECT_EQ(OddRows(), (QuarnTest::QueryRows{untouched, {"2", typed}}));

  // The same key again: the server's message, the form keeps the input.
  Run(ActionCode::Add);
  fillAndSave("2", "again");
  EXPECT_NE(AlertText().find("Duplicate entry"), std::string::npos) << AlertText();
  ASSERT_TRUE(Alert("OK").Ok);
  auto open = Front<TableRowDetailScreenController>();
  ASSERT_TRUE(open);
  EXPECT_EQ(std::dynamic_pointer_cast<RowMap>(open->Item())->Values.Get("note"), "again");
  open->NavigateBack("");
  RunUntilIdle();
  EXPECT_EQ(OddRows(), (QuarnTest::QueryRows{untouched, {"2", typed}}));

  // Edit the new row.
  rows->SelectedIndex = RowOf("a`b", "2");
  ASSERT_GE(rows->SelectedIndex, 0) << Render();
  Run(ActionCode::Edit);
  const std::string edited = "edited\\";
  fillAndSave("2", edited);
  EXPECT_FALSE(Scene().Alert) << AlertText();
  EXPECT_EQ(OddRows(), (QuarnTest::QueryRows{untouched, {"2", edited}}));

  // Delete it, after the question.
  rows->SelectedIndex = RowOf("a`b", "2");
  ASSERT_GE(rows->SelectedIndex, 0) << Render();
  Run(ActionCode::Delete);
  EXPECT_EQ(OddRows().size(), 2u);
  ASSERT_TRUE(Answer(TextTable::DeleteConfirmText()).Ok);
  RunUntilIdle();
  EXPECT_EQ(OddRows(), (QuarnTest::QueryRows{untouched}));

  // A row statement of two statements is refused; the second never runs.
  rows->RunStatement(std::string("UPDATE ") + OddTableSql + " SET note = 'x' WHERE `a``b` = 1; DELETE FROM " +
                     OddTableSql);
  EXPECT_NE(AlertText().find("SQL syntax"), std::string::npos) << AlertText();
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_EQ(OddRows(), (QuarnTest::QueryRows{untouched}));
}

// Rows told apart only by a NULL, a fraction of a second or the last digits
// of a decimal, with a BIT(1) flag set in the target: the record form edits
// exactly the selected row, writes back what it did not change exactly as
// read, and deletes exactly that row.
TEST_P(MySqlListCommandsTest, NullsFractionsAndDecimalsChangeAndDeleteExactlyTheirRow) {
  Server().Execute("DROP DATABASE IF EXISTS edits");
  Server().Execute("CREATE DATABASE edits");
  for (const auto& c : QuarnTest::RowEditCases) {
    const std::string table = std::string("edits.") + c.Table;
    Server().Execute(QuarnTest::RowEditTableSql(table, c.MariaDbType, "bit(1)"));
    Server().Execute(QuarnTest::RowEditRowsSql(table, c, "b'1'"));
  }
  const auto home = TopScreen();
  for (const auto& c : QuarnTest::RowEditCases) {
    SCOPED_TRACE(c.Table);
    const std::string read =
        std::string("SELECT k, note, copy, flag + 0 FROM edits.") + c.Table + " ORDER BY note";
    const auto before = Server().Query(read);
    auto model = OpenRows("edits", c.Table, "k");
    ASSERT_TRUE(model);
    auto rows = Top();
    Select("note", "target");
    auto target = std::dynamic_pointer_cast<ResultRowItem>(model->GetItem(rows->SelectedIndex));
    ASSERT_TRUE(target);
    const Platform::Value* carried = model->ResultTable->GetValue(*target, "copy");
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->is_null() ? "<null>" : Platform::ToText(*carried), c.Carried);

    // Edit only the note: the rest goes back as it was read.
    Run(ActionCode::Edit);
    auto form = Front<TableRowDetailScreenController>();
    ASSERT_TRUE(form) << AlertText();
    if (std::string(c.Target) == "NULL") {
      EXPECT_NE(Render().find("(NULL)"), std::string::npos) << Render();
    }
    std::dynamic_pointer_cast<RowMap>(form->Item())->Values.Set("note", "edited");
    ASSERT_TRUE(TapTitle("Save").Ok);
    RunUntilIdle();
    EXPECT_FALSE(Scene().Alert) << AlertText();
    EXPECT_EQ(Top(), rows);
    auto expected = before;
    expected[1][1] = "edited";
    EXPECT_EQ(Server().Query(read), expected);

    // Delete it: the bystander stays.
    Select("note", "edited");
    Run(ActionCode::Delete);
    ASSERT_TRUE(Answer(TextTable::DeleteConfirmText()).Ok);
    RunUntilIdle();
    EXPECT_EQ(Server().Query(read), (QuarnTest::QueryRows{before[0]}));
    EXPECT_FALSE(Scene().Alert) << AlertText();
    // Each table's rows from the start: a save returns to the first list of its node.
    while (TopScreen() != home) ASSERT_TRUE(Back().Ok) << Render();
  }
}

// A save writes only what the user changed, on exactly one row: saved
// unchanged it sends nothing, says nothing and the form closes; a changed
// note leaves the FLOAT beside it exactly as stored (the server's text of
// it has fewer digits); a BIT(12) is edited as its bits; a key marked on a
// table without a primary key that names two equal rows refuses the edit
// and the delete and changes nothing. The rows, stored out of key order,
// follow the key once it is marked.
TEST_P(MySqlListCommandsTest, ASaveWritesOnlyWhatChangedOnExactlyOneRow) {
  Server().Execute("DROP DATABASE IF EXISTS saves");
  Server().Execute("CREATE DATABASE saves");
  Server().Execute("CREATE TABLE saves.kept (k int, note varchar(20), f float, d decimal(40,25), b bit(12))");
  // Stored out of key order.
  Server().Execute("INSERT INTO saves.kept VALUES (2, 'twin', 16777216, 1, NULL), (1, 'one', 3.1415927, "
                   "10000000000.0000000000000000000000001, b'000000000101'), (2, 'twin', 16777216, 1, NULL)");
  const std::string read =
      "SELECT k, note, CAST(f AS DOUBLE), CAST(d AS CHAR), BIN(b) FROM saves.kept ORDER BY k, note";
  const auto before = Server().Query(read);
  auto model = OpenRows("saves", "kept", "k");
  ASSERT_TRUE(model);
  auto rows = Top();
  auto edit = [&](const std::string& k) {
    Select("k", k);
    Run(ActionCode::Edit);
    ASSERT_TRUE(Front<TableRowDetailScreenController>()) << AlertText();
  };

  ASSERT_NO_FATAL_FAILURE(edit("1"));
  ASSERT_TRUE(TapTitle("Save").Ok);
  EXPECT_EQ(AlertText(), "");
  EXPECT_EQ(Top(), rows);
  EXPECT_EQ(Server().Query(read), before);

  ASSERT_NO_FATAL_FAILURE(edit("1"));
  ASSERT_TRUE(Clear("f1").Ok);
  ASSERT_TRUE(Type("changed", "f1").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  EXPECT_EQ(AlertText(), "");
  auto expected = before;
  expected[0][1] = "changed";
  EXPECT_EQ(Server().Query(read), expected);
  // Reloaded after the save, the rows follow the key marked.
  EXPECT_EQ(Column("k"), (std::vector<std::string>{"1", "2", "2"}));

  // Bits: shown as the column's twelve; only 0s and 1s and no more than
  // twelve of them are taken; one bit changed writes that field alone, as
  // a bit literal.
  ASSERT_NO_FATAL_FAILURE(edit("1"));
  EXPECT_EQ(QuarnTest::FormTexts(Scene()).at(4), "[000000000101]");
  for (const char* typed : {"000000000121", "0000000000111"}) {
    ASSERT_TRUE(Clear("f4").Ok);
    ASSERT_TRUE(Type(typed, "f4").Ok);
    ASSERT_TRUE(TapTitle("Save").Ok);
    EXPECT_EQ(AlertText(), TableDataTexts::BitsInvalidText("b", 12)) << typed;
    ASSERT_TRUE(Alert("OK").Ok);
  }
  EXPECT_EQ(Server().Query(read), expected);
  ASSERT_TRUE(Clear("f4").Ok);
  ASSERT_TRUE(Type("000000000111", "f4").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  EXPECT_EQ(AlertText(), "");
  EXPECT_NE(LastUpdate().find("\"UPDATE `saves`.`kept` SET `b` = b'000000000111' WHERE `k` = 1\""), std::string::npos)
      << LastUpdate();
  expected[0][4] = "111";
  EXPECT_EQ(Server().Query(read), expected);

  const std::string refusal = TableDataTexts::KeyNotOneRowText("k", 2);
  ASSERT_NO_FATAL_FAILURE(edit("2"));
  std::dynamic_pointer_cast<RowMap>(Front<TableRowDetailScreenController>()->Item())->Values.Set("note", "one twin");
  ASSERT_TRUE(TapTitle("Save").Ok);
  EXPECT_EQ(AlertText(), refusal);
  ASSERT_TRUE(Alert("OK").Ok);
  ASSERT_TRUE(Front<TableRowDetailScreenController>());
  Front<TableRowDetailScreenController>()->NavigateBack("");
  RunUntilIdle();
  Select("k", "2");
  Run(ActionCode::Delete);
  ASSERT_TRUE(Answer(TextTable::DeleteConfirmText()).Ok);
  EXPECT_EQ(AlertText(), refusal);
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_EQ(Server().Query(read), expected);
}

// A NULL, an empty text and the text "NULL" show apart in the grid and the
// record form, a DATE column's dates without a time and a decimal with its
// scale; the form fields made from the table take its primary key as their
// key; a NULL flag shows the NULL mark until tapped, and only what was
// changed is written; the NULL buttons of a flag and a long text set their
// column alone to NULL.
TEST_P(MySqlListCommandsTest, ValuesShowAsTheServerHoldsThemAndTheKeyComesFromTheCatalogue) {
  const std::string table = std::string(MySqlSample::Database) + ".shown_cases";
  Server().Execute("DROP TABLE IF EXISTS " + table);
  Server().Execute(QuarnTest::ShownValuesTableSql(table, false));
  Server().Execute(QuarnTest::ShownValuesRowsSql(table));
  auto model = OpenRows(MySqlSample::Database, "shown_cases", "");
  ASSERT_TRUE(model);
  QuarnTest::SetFieldType(*model, QuarnTest::LongTextField, FormFieldType::LongText);
  auto rows = Top();
  QuarnTest::ExpectKeyAndGrid(*model, Scene());

  QuarnTest::ExpectEachRowsForm(
      [&](int i) {
        rows->SelectedIndex = i;
        Run(ActionCode::Edit);
        return Front<TableRowDetailScreenController>() != nullptr;
      },
      [&] {
        Front<TableRowDetailScreenController>()->NavigateBack("");
        RunUntilIdle();
      },
      [&] { return Scene(); });
  ASSERT_TRUE(Front<TableRowDetailScreenController>()) << AlertText();
  // The NULL flag's mark, tapped, sets the flag; the other NULLs stay NULL.
  ASSERT_TRUE(Toggle("f4").Ok);
  EXPECT_EQ(QuarnTest::FormTexts(Scene()).at(4), "(on)");
  ASSERT_TRUE(TapTitle("Save").Ok);
  RunUntilIdle();
  EXPECT_EQ(AlertText(), "");
  EXPECT_EQ(Server().Query("SELECT t, d, n, f + 0 FROM " + table + " WHERE k = 1"),
            (QuarnTest::QueryRows{{std::nullopt, std::nullopt, std::nullopt, "1"}}));

  // A flag's and a long text's NULL button: that column alone set to NULL.
  for (const auto& c : QuarnTest::NullButtonCases) {
    SCOPED_TRACE(c.Column);
    rows->SelectedIndex = QuarnTest::NullButtonRow;
    Run(ActionCode::Edit);
    ASSERT_TRUE(Front<TableRowDetailScreenController>()) << AlertText();
    ASSERT_TRUE(Tap(c.Button).Ok);
    ASSERT_TRUE(TapTitle("Save").Ok);
    EXPECT_EQ(AlertText(), "");
    const std::string update = "\"UPDATE `" + std::string(MySqlSample::Database) + "`.`shown_cases` SET `" +
                               c.Column + "` = NULL WHERE `k` = 2\"";
    EXPECT_NE(LastUpdate().find(update), std::string::npos) << LastUpdate();
    EXPECT_EQ(Server().Query(std::string("SELECT ") + c.Column + " FROM " + table + " WHERE k = 2"),
              (QuarnTest::QueryRows{{std::nullopt}}));
  }
}

TEST_P(MySqlListCommandsTest, ATableWithoutKeyFieldShowsTheMessageSendsNothingAndTheMessagesWayMarksAKey) {
  auto model = OpenRows(MySqlSample::Database, "numbers", "");
  ASSERT_TRUE(model);
  // The fields came with the primary key n as their key; without it no row can be addressed.
  EXPECT_EQ(QuarnTest::KeyFieldNames(*model), std::vector<std::string>{"n"});
  QuarnTest::ClearKeyFields(*model);
  const auto before = Server().Query("SELECT COUNT(*) FROM shop.numbers");
  for (int code : {ActionCode::Add, ActionCode::Edit, ActionCode::Delete}) {
    Top()->SelectedIndex = 0;
    Run(code);
    EXPECT_EQ(AlertText(), TableDataTexts::NoKeyFieldText()) << code;
    ASSERT_TRUE(Alert("OK").Ok);
    EXPECT_FALSE(Front<TableRowDetailScreenController>()) << code;
  }
  // Edit and delete without a selected row stop at the selection check.
  Top()->SelectedIndex = -1;
  Run(ActionCode::Edit);
  EXPECT_EQ(AlertText(), MessageTexts::NoSelectionText().value_or(""));
  ASSERT_TRUE(Alert("OK").Ok);
  EXPECT_EQ(Server().Query("SELECT COUNT(*) FROM shop.numbers"), before);

  // The message's way to a key: the table's Form fields, the key column's
  // field, Key on. Then Add opens the record form.
  ASSERT_TRUE(Back().Ok) << Render();
  Entry(TableDataTexts::FormFieldsTitle());
  ASSERT_EQ(Top()->Node->Name, N::MySqlTableSharedModelList) << Render();
  Top()->SelectedIndex = 0;
  Run(ActionCode::Edit);
  auto field = Front<FormFieldDetailScreenController>();
  ASSERT_TRUE(field) << AlertText() << Render();
  ASSERT_TRUE(Toggle("f1").Ok) << Render();
  ASSERT_TRUE(TapTitle("Save").Ok) << Render();
  RunUntilIdle();
  ASSERT_EQ(AlertText(), "");
  ASSERT_TRUE(Back().Ok) << Render();
  Entry("Rows");
  ASSERT_TRUE(Top()->Data) << Render();
  EXPECT_EQ(QuarnTest::KeyFieldNames(*Top()->Data), std::vector<std::string>{"n"});
  Run(ActionCode::Add);
  EXPECT_TRUE(Front<TableRowDetailScreenController>()) << AlertText() << Render();
}

TEST_P(MySqlListCommandsTest, TheTableListsDeletePreparesAQuotedDropForTheStudioAndSendsNothing) {
  OpenDatabaseList(MySqlSample::OddDatabase, "Tables");
  auto model = TopModel();
  ASSERT_TRUE(model);
  Select(std::string(Col::TableName), MySqlSample::OddTable);
  Run(ActionCode::Delete);
  ASSERT_TRUE(Answer(TextTable::DeleteConfirmText()).Ok);
  RunUntilIdle();
  const std::string drop = "DROP TABLE `odd``'db`.`it's ``odd```;";
  EXPECT_EQ(LastAnswerText(*model), drop);
  EXPECT_EQ(ShownStudioText(), drop);
  EXPECT_EQ(OddRows().size(), 1u);
}

TEST_P(MySqlListCommandsTest, AddAndEditOnTheTableListOpenTheDesignerAndKeepTheListsChild) {
  // The designer's own screens come with the table designer; stand-ins here.
  auto& registry = Platform::TypeRegistry::App();
  registry.Register<BaseListModel>("DesignerModelStandIn", BaseListModel::TypeName).WithFactory([] {
    return std::make_shared<BaseListModel>();
  });
  for (const char* type : {"MySqlTableColumnsModel"})
    if (!registry.Has(type)) registry.SubstituteForTest(type, "DesignerModelStandIn");
  for (const char* type : {"MySqlTableAddEditScreenController"})
    if (!registry.Has(type)) registry.SubstituteForTest(type, "MainGridScreenController");
  for (const char* type : {"MySqlColumnDetailScreenController"})
    if (!registry.Has(type)) registry.SubstituteForTest(type, "DetailScreenController");

  OpenDatabaseList(MySqlSample::Database, "Tables");
  auto list = Top();
  const auto child = list->Node->ChildNodeName;
  struct Case {
    int code;
    int selected;
  };
  // Edit with no table chosen says so and opens nothing.
  list->SelectedIndex = -1;
  Run(ActionCode::Edit);
  EXPECT_EQ(AlertText(), MessageTexts::NoSelectionText().value_or(""));
  ASSERT_TRUE(Answer("OK").Ok);
  ASSERT_EQ(TopScreen(), list);
  for (const Case& c : {Case{ActionCode::Add, -1}, Case{ActionCode::Add, 0}, Case{ActionCode::Edit, 0}}) {
    list->SelectedIndex = c.selected;
    Run(c.code);
    auto design = TopScreen();
    ASSERT_NE(design, list) << c.code << "\n" << AlertText();
    EXPECT_EQ(design->Node->Name, N::MySqlTableDesign);
    EXPECT_EQ(list->ActionCode, c.code);
    EXPECT_EQ(list->Node->ChildNodeName, child);
    design->NavigateBack("");
    RunUntilIdle();
    ASSERT_EQ(TopScreen(), list);
  }
}

TEST_P(MySqlListCommandsTest, TheStudioRunsQueriesStatementsAndShowsTheServersMessage) {
  OpenDatabaseList(MySqlSample::Database, "Tables");
  Select(std::string(Col::TableName), "orders");
  Run(ActionCode::Query);
  auto studio = std::dynamic_pointer_cast<QueryStudioActions>(TopScreen()->Data);
  ASSERT_TRUE(studio) << Render();
  auto run = [&](const std::string& text, std::string_view flag) {
    std::shared_ptr<BridgeQueryResponse> answer;
    studio->RunQuery(QueryRequest{text, std::string(flag)},
                     [&answer](const ExecutionResult& result) { answer = result.QueryAnswer; });
    RunUntilIdle();
    return answer;
  };
  // The database selected above: unqualified names.
  auto sets = run("SELECT id FROM orders ORDER BY id; SELECT name FROM customers ORDER BY id", FalseText);
  ASSERT_TRUE(sets && sets->Success);
  ASSERT_EQ(sets->Tables.size(), 2u);
  EXPECT_EQ(sets->Tables[0].Rows.size(), 2u);
  EXPECT_EQ(Platform::ToText(*sets->Tables[1].GetValue(sets->Tables[1].Rows.at(0), "name")), "Ada");

  auto update = run("UPDATE numbers SET label = CONCAT(label, '!') WHERE n <= 3", TrueText);
  ASSERT_TRUE(update && update->Success);
  EXPECT_EQ(update->Message.value_or(""), "3");
  Server().Execute("UPDATE shop.numbers SET label = CONCAT('row ', n) WHERE n <= 3");

  auto wrong = run("SELEC 1", FalseText);
  ASSERT_TRUE(wrong);
  EXPECT_FALSE(wrong->Success);
  EXPECT_NE(AlertText().find("You have an error in your SQL syntax"), std::string::npos) << AlertText();
  ASSERT_TRUE(Alert("OK").Ok);
}

// In full navigation no row opens a table's data; the grid's own operation
// on the selected table does. Its Back passes the database's levels on the
// way to the server menu.
TEST_P(MySqlListCommandsTest, BackOnATablesDataInFullNavigationReturnsToTheServerMenu) {
  OpenFromConnections(N::MySqlServerMenu);
  Entry("Databases");
  Choose(std::string(My::Columns::Database), MySqlSample::Database);
  Entry("Tables");
  Select(std::string(Col::TableName), "customers");
  Top()->OpenTableData();
  RunUntilIdle();
  ASSERT_EQ(Top()->Node->Name, NodeNames::TableDataScreenNode) << Render();
  Run(ActionCode::Back);
  EXPECT_EQ(Top()->Node->Name, N::MySqlServerMenu) << Render();
}

INSTANTIATE_TEST_SUITE_P(Devices, MySqlListCommandsTest, ::testing::Values("phone", "pad"));

}  // namespace
