// The MySQL table designer through the driver, on a phone and on a pad,
// against a real MariaDB server behind a loopback test bridge: a new table
// designed column by column in the form and created, then changed (a column
// added, one retyped, one dropped, one left alone with its comment), each
// save read back from information_schema; every offered type created, and
// the type fetch's timeout. The model, column form and screen on their edge
// cases are in TableDesignerKindsTest, beside Oracle's.
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "databases/mysql/MySqlColumnDetailScreenController.h"
#include "databases/mysql/MySqlTableAddEditScreenController.h"
#include "databases/mysql/MySqlTableColumnsModel.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/MySqlProtocol.h"
#include "model/protocol/RequestExecutor.h"
#include "records/AnswerValue.h"
#include "records/ColumnDefinition.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "model/validation/MessageTexts.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/nodes/ActionCode.h"
#include "shell/theme/Theme.h"
#include "platform/Errors.h"
#include "platform/Label.h"
#include "platform/TextField.h"
#include "platform/View.h"
#include "shell/screens/GridScreenController.h"
#include "support/MySqlDeviceTest.h"
#include "support/MySqlSample.h"

using namespace QuarnLib;
using QuarnTest::MySqlSample;

namespace {

namespace Col = MySqlProtocol::Columns;
namespace Shared = DictionaryProtocol::Columns;

// A column as the user enters it in the form.
struct ColumnInput {
  std::string Name;
  std::string Type;
  int Length = 0, Precision = 0, Scale = 0;
  bool Nullable = false, Identity = false, Key = false;
  std::string Default = "";
};

std::string TextOf(const Platform::Value* value) {
  if (!value || value->is_null()) return "";
  return value->is_string() ? value->get<std::string>() : value->dump();
}

class MySqlDesignerTest : public QuarnTest::MySqlDeviceTest {
 protected:
  void SetUp() override {
    MySqlDeviceTest::SetUp();
    if (HasFatalFailure()) return;
    LogIn();
    AddConnection("Sample", MySqlSample::AdminPassword);
    ASSERT_TRUE(Tap("d0").Ok) << Render();
  }
  std::shared_ptr<GridScreenController> Top() { return std::dynamic_pointer_cast<GridScreenController>(TopScreen()); }
  // The designer's model: the top screen's, or while a form or picker
  // covers it (on a phone) the one last seen on top.
  std::shared_ptr<MySqlTableColumnsModel> Designer() {
    if (auto top = Top())
      if (auto model = std::dynamic_pointer_cast<MySqlTableColumnsModel>(top->Data)) designer_ = model;
    EXPECT_TRUE(designer_) << Render();
    return designer_;
  }
  std::shared_ptr<MySqlTableAddEditScreenController> DesignerScreen() {
    return std::dynamic_pointer_cast<MySqlTableAddEditScreenController>(Top());
  }
  // As the toolbar's button of that code does.
  void Command(int32_t code) {
    auto button = std::make_shared<Platform::View>();
    button->SetTag(code);
    Top()->Data->RunCommandHandler(code, button);
    RunUntilIdle();
  }
  void OpenTables(const std::string& database) {
    Open("Databases");
    Open(database);
    Open("Tables");
  }
  void Select(const std::string& title) {
    auto titles = Listed();
    auto found = std::find(titles.begin(), titles.end(), title);
    ASSERT_NE(found, titles.end()) << title << " is not listed\n" << Render();
    Top()->SelectedIndex = static_cast<int>(found - titles.begin());
  }
  // The form on top is filled and saved.
  void FillForm(const ColumnInput& column) {
    if (!column.Type.empty()) {
      // The picker lists the server's types; the list scrolls the type into
      // view.
      const auto types = Designer()->GetDataTypeNames();
      const auto index = std::find(types.begin(), types.end(), column.Type) - types.begin();
      ASSERT_LT(index, static_cast<long>(types.size())) << column.Type;
      ASSERT_TRUE(Tap(FormRow("Data Type").Id).Ok) << Render();
      // Rows keep their index as their id.
      ASSERT_TRUE(Do("scroll d0 " + std::to_string(index)).Ok) << Render();
      ASSERT_TRUE(Tap("d" + std::to_string(index)).Ok) << Render();
      ASSERT_EQ(FormRow("Data Type").Value, column.Type) << Render();
    }
    ASSERT_TRUE(Clear(FormRow("Name").Id).Ok) << Render();
    ASSERT_TRUE(Type(column.Name).Ok);
    for (auto [caption, number] : {std::pair{"Length", column.Length}, std::pair{"Precision", column.Precision},
                                   std::pair{"Scale", column.Scale}}) {
      ASSERT_TRUE(Clear(FormRow(caption).Id).Ok);
      ASSERT_TRUE(Type(std::to_string(number)).Ok);
    }
    for (auto [caption, on] : {std::pair{"Allow Null", column.Nullable}, std::pair{"Identity", column.Identity},
                               std::pair{"Primary Key", column.Key}})
      if ((FormRow(caption).Value == "on") != on) {
        ASSERT_TRUE(Toggle(FormRow(caption).Id).Ok) << Render();
      }
    ASSERT_TRUE(Clear(FormRow("Default Value").Id).Ok);
    if (!column.Default.empty()) {
      ASSERT_TRUE(Type(column.Default).Ok);
    }
    ASSERT_TRUE(TapTitle("Save").Ok);
    ASSERT_FALSE(Scene().Alert) << Render();
  }
  void AddColumn(const ColumnInput& column) {
    Command(1);
    FillForm(column);
  }
  // Stores a column as the form's save does when adding.
  void Put(const std::shared_ptr<ColumnDefinition>& column) {
    Top()->ActionCode = ActionCode::Add;
    ASSERT_TRUE(Designer()->SaveItem(column, nullptr));
  }
  static std::shared_ptr<ColumnDefinition> Definition(const std::string& name, const std::string& type,
                                                      int length = 0) {
    auto column = std::make_shared<ColumnDefinition>();
    column->Name = name;
    column->DataType = type;
    column->Length = length;
    return column;
  }
  std::string AlertText() {
    auto scene = Scene();
    if (!scene.Alert) return "";
    std::string text = scene.Alert->Message;
    EXPECT_TRUE(Alert("OK").Ok);
    return text;
  }
  std::shared_ptr<MySqlTableColumnsModel> designer_;

  std::string Statement() {
    auto answer = std::dynamic_pointer_cast<AnswerValue>(Designer()->LastAnswer);
    return answer ? TextOf(&answer->Value) : "";
  }
  // The designer's rows and the server's columns of the table, both as
  // "name type length precision,scale null identity key default" lines.
  std::vector<std::string> DesignerLines() {
    auto model = Designer();
    std::vector<std::string> lines;
    for (const auto& object : model->Rows().value_or(std::vector<ObjectPtr>{})) {
      auto c = model->DefinitionOf(*std::dynamic_pointer_cast<ResultRowItem>(object));
      lines.push_back(Line(*c->Name, *c->DataType, c->Length, c->Precision, c->Scale, c->OptionA, c->OptionB,
                           c->OptionC, c->ExtraText.value_or("")));
    }
    return lines;
  }
  std::vector<std::string> ServerLines(const std::string& table) {
    std::vector<std::string> lines;
    const std::string sql =
        "SELECT COLUMN_NAME, DATA_TYPE, IF(DATA_TYPE IN ('char','varchar','binary','varbinary'), "
        "CHARACTER_MAXIMUM_LENGTH, 0), IFNULL(NUMERIC_PRECISION, 0), IFNULL(NUMERIC_SCALE, 0), IS_NULLABLE, EXTRA, "
        "COLUMN_KEY, IFNULL(COLUMN_DEFAULT, '') FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = 'odd`''db' AND "
        "TABLE_NAME = '" + table + "' ORDER BY ORDINAL_POSITION";
    for (const auto& r : Server().Query(sql)) {
      auto at = [&](int i) { return r.at(i).value_or(""); };
      lines.push_back(Line(at(0), at(1), std::stoi(at(2)), std::stoi(at(3)), std::stoi(at(4)), at(5) == "YES",
                           at(6).find("auto_increment") != std::string::npos, at(7) == "PRI", at(8)));
    }
    return lines;
  }
  static std::string Line(const std::string& name, const std::string& type, int length, int precision, int scale,
                          bool nullable, bool identity, bool key, const std::string& fallback) {
    // Only decimal columns are written with a precision and scale; the
    // server reads a column without default as the default NULL.
    if (type != "decimal") precision = scale = 0;
    const std::string shown = fallback == "NULL" ? "" : fallback;
    return name + " " + type + " " + std::to_string(length) + " " + std::to_string(precision) + "," +
           std::to_string(scale) + (nullable ? " null" : " not-null") + (identity ? " identity" : "") +
           (key ? " key" : "") + " [" + shown + "]";
  }
};

TEST_P(MySqlDesignerTest, ANewTableIsCreatedAndThenChangedOnTheServer) {
  // Both devices may share the server.
  Server().Execute("DROP TABLE IF EXISTS `odd``'db`.`it's designed`");
  OpenTables(MySqlSample::OddDatabase);
  Command(1);
  auto screen = DesignerScreen();
  ASSERT_TRUE(screen) << Render();
  EXPECT_EQ(FrontTitle(), "New Table");
  EXPECT_EQ(screen->TableName(), "");
  EXPECT_TRUE(screen->TableField()->Enabled());
  EXPECT_EQ(Designer()->Count(), 0);
  EXPECT_EQ(Designer()->GetQueryParameters(), (std::vector<Platform::Value>{"", ""}));

  const ColumnInput created[] = {
      {.Name = "id", .Type = "int", .Identity = true, .Key = true},
      {.Name = "name", .Type = "varchar", .Length = 40},
      {.Name = "price", .Type = "decimal", .Precision = 8, .Scale = 2},
      {.Name = "born", .Type = "date", .Nullable = true, .Default = "'2000-01-02'"},
      {.Name = "a`b", .Type = "varchar", .Length = 10, .Nullable = true},
  };
  const int sentBefore = Bridge().Requests();
  for (const auto& column : created) AddColumn(column);
  // The data type names were fetched once for the five forms.
  EXPECT_EQ(Bridge().Requests() - sentBefore, 1);
  screen->SetTableName("it's designed");
  Command(13);
  // The save says so, with the statement the server ran.
  ASSERT_EQ(AlertText(), "The table was saved. The server ran: " + Statement()) << Render();
  EXPECT_EQ(Statement(),
            "CREATE TABLE `odd``'db`.`it's designed` (`id` int NOT NULL AUTO_INCREMENT, `name` varchar(40) NOT NULL, "
            "`price` decimal(8,2) NOT NULL, `born` date NULL DEFAULT '2000-01-02', `a``b` varchar(10) NULL, "
            "PRIMARY KEY (`id`))");
  EXPECT_EQ(DesignerLines(), ServerLines("it''s designed"));

  // Back on the list, reloaded, the new table is there; a comment is put
  // on one column behind the designer's back.
  Command(ActionCode::Back);
  Top()->ReloadData();
  RunUntilIdle();
  EXPECT_TRUE(Has(Listed(), "it's designed")) << Render();
  Server().Execute("ALTER TABLE `odd``'db`.`it's designed` MODIFY `name` varchar(40) NOT NULL COMMENT 'kept'");

  Select("it's designed");
  Command(2);
  screen = DesignerScreen();
  ASSERT_TRUE(screen) << Render();
  EXPECT_EQ(FrontTitle(), "Edit Table");
  EXPECT_EQ(screen->TableName(), "it's designed");
  EXPECT_FALSE(screen->TableField()->Enabled());
  EXPECT_EQ(Designer()->GetQueryParameters(), (std::vector<Platform::Value>{"it's designed", "odd`'db"}));
  // Read back from the server: the nullable column is nullable.
  EXPECT_EQ(DesignerLines(), ServerLines("it''s designed"));
  auto born = Designer()->DefinitionOf(*std::dynamic_pointer_cast<ResultRowItem>(Designer()->GetItem(3)));
  EXPECT_TRUE(born->OptionA);

  // price becomes a double, a`b goes, note comes; name stays as it is.
  screen->SelectedIndex = 2;
  Command(2);
  FillForm({.Name = "price", .Type = "double"});
  screen->SelectedIndex = 4;
  Command(3);
  ASSERT_TRUE(Scene().Alert) << Render();
  ASSERT_TRUE(Alert("Delete").Ok) << Render();
  AddColumn({.Name = "note", .Type = "text", .Nullable = true});
  Command(13);
  ASSERT_EQ(AlertText(), "The table was saved. The server ran: " + Statement()) << Render();
  EXPECT_EQ(Statement(),
            "ALTER TABLE `odd``'db`.`it's designed` DROP COLUMN `a``b`, MODIFY COLUMN `price` double NOT NULL, "
            "ADD COLUMN `note` text NULL");
  EXPECT_EQ(DesignerLines(), ServerLines("it''s designed"));
  auto comment = Server().Query(
      "SELECT COLUMN_COMMENT FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = 'odd`''db' AND "
      "TABLE_NAME = 'it''s designed' AND COLUMN_NAME = 'name'");
  ASSERT_EQ(comment.size(), 1u);
  EXPECT_EQ(comment[0].at(0), "kept");
}

TEST_P(MySqlDesignerTest, EveryOfferedTypeIsCreatedAndRefusalsComeBackWithTheirMessages) {
  OpenTables(MySqlSample::OddDatabase);
  Command(1);
  auto model = Designer();
  const std::vector<std::string> types = model->GetDataTypeNames();
  ASSERT_FALSE(types.empty());
  for (const auto& type : types) {
    auto column = Definition("c_" + type, type, 10);
    column->Precision = 8;
    column->Scale = 2;
    column->OptionA = true;
    Put(column);
  }
  DesignerScreen()->SetTableName("every type");
  Command(13);
  ASSERT_EQ(AlertText(), "The table was saved. The server ran: " + Statement());
  std::vector<std::string> back;
  for (const auto& row : Server().Query("SELECT DATA_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                                        "'odd`''db' AND TABLE_NAME = 'every type' ORDER BY ORDINAL_POSITION"))
    back.push_back(row.at(0).value_or(""));
  EXPECT_EQ(back, types);
  Server().Execute("DROP TABLE `odd``'db`.`every type`");
  model->LastAnswer = nullptr;

  struct Case {
    const char* what;
    std::shared_ptr<ColumnDefinition> column;
    std::string message;
  } cases[] = {
      {"a type the server list does not offer", Definition("g", "geometry"), "geometry"},
      {"the server's own refusal", Definition("v", "varchar"), "syntax"},
  };
  for (const Case& c : cases) {
    model->SetRows(std::vector<ObjectPtr>{});
    Put(c.column);
    DesignerScreen()->SetTableName("refused");
    Command(13);
    EXPECT_NE(AlertText().find(c.message), std::string::npos) << c.what;
  }
  EXPECT_TRUE(Server().Query("SELECT 1 FROM information_schema.TABLES WHERE TABLE_NAME = 'refused'").empty());
  EXPECT_FALSE(model->LastAnswer);
}

TEST_P(MySqlDesignerTest, TheNameFieldsKeyboardGoesAwaySoTheToolbarCanBeTapped) {
  // The keyboard covers the toolbar: the field itself offers the way out,
  // by Done on its return key or by the hide button of its keyboard bar.
  OpenTables(MySqlSample::Database);
  ASSERT_TRUE(Tap("t1").Ok) << Render();
  auto screen = DesignerScreen();
  ASSERT_TRUE(screen) << Render();
  EXPECT_EQ(screen->TableField()->ReturnKeyType(), Platform::ReturnKeyType::Done);
  for (const char* away : {"return", "hide"}) {
    ASSERT_TRUE(Clear("i1").Ok) << Render();
    ASSERT_TRUE(Type("designed").Ok) << Render();
    ASSERT_EQ(Scene().FirstResponder, "i1") << Render();
    // Under the keyboard the save is out of reach.
    auto covered = Tap("t13");
    EXPECT_FALSE(Scene().Alert) << away << "\n" << Render();
    EXPECT_NE(covered.CoveredBy, "") << away;

    ASSERT_TRUE(Do(away).Ok) << away << "\n" << Render();
    EXPECT_EQ(Scene().Keyboard, "") << away << "\n" << Render();
    EXPECT_EQ(Scene().FirstResponder, "") << away;
    EXPECT_EQ(screen->TableName(), "designed") << away;
    // The save runs: a table without columns is refused with its message.
    ASSERT_TRUE(Tap("t13").Ok) << away << "\n" << Render();
    EXPECT_EQ(AlertText(), MessageTexts::NoColumnsText().value_or("")) << away;
  }
}

TEST_P(MySqlDesignerTest, ADeletedColumnLeavesTheGridAtOnceAndTheSelectionIsTheRowShown) {
  OpenTables(MySqlSample::Database);
  Command(1);
  for (const char* name : {"a", "b", "c"}) Put(Definition(name, "int"));
  Top()->ReloadGrid();
  RunUntilIdle();
  ASSERT_EQ(Listed(), (std::vector<std::string>{"a", "b", "c"})) << Render();
  struct Case {
    int selected;
    std::vector<std::string> left;
    std::string shownSelected;
  };
  // The middle row, then the last one: the row before it is selected.
  for (const Case& c : {Case{1, {"a", "c"}, "c"}, Case{1, {"a"}, "a"}}) {
    ASSERT_TRUE(Tap(std::to_string(c.selected)).Ok) << Render();
    Command(3);
    ASSERT_TRUE(Alert("Delete").Ok) << Render();
    EXPECT_EQ(Listed(), c.left) << Render();
    std::string shown;
    for (const auto& row : Scene().Main.GridRows)
      if (row.Selected) shown = Listed().at(static_cast<std::size_t>(row.Index));
    EXPECT_EQ(shown, c.shownSelected) << Render();
  }
}

TEST_P(MySqlDesignerTest, TheTypeFetchWaitsWithoutTheLoopAndATimeoutShowsTheFailureOnce) {
  OpenTables(MySqlSample::Database);
  Command(1);
  auto model = Designer();
  RequestExecutor::TimeoutSeconds = 1;
  Bridge().HoldAnswers();
  EXPECT_TRUE(model->GetDataTypeNames().empty());
  Bridge().ReleaseAnswers();
  RunUntilIdle();
  EXPECT_NE(AlertText(), "");
  const int sent = Bridge().Requests();
  EXPECT_TRUE(model->GetDataTypeNames().empty());
  EXPECT_EQ(Bridge().Requests(), sent);
}

std::string DeviceName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Devices, MySqlDesignerTest, ::testing::Values("phone", "pad"), DeviceName);

}  // namespace
