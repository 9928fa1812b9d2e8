// The MySQL table designer through the driver, on a phone and on a pad,
// against a real MariaDB server behind a loopback test bridge: a new table
// designed column by column in the form and created, then changed (a column
// added, one retyped, one dropped, one left alone with its comment), each
// save read back from information_schema; and the designer's model, column
// form and screen on their edge cases.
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
#include "model/records/AnswerValue.h"
#include "model/records/ColumnDefinition.h"
#include "model/records/ResultRow.h"
#include "model/records/ResultTable.h"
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
  // The designer of the selected table of the shop database; the table
  // list stays below it.
  std::shared_ptr<GridScreenController> EditCustomers() {
    OpenTables(MySqlSample::Database);
    auto tables = Top();
    Select("customers");
    Command(2);
    EXPECT_TRUE(DesignerScreen()) << Render();
    return tables;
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
      auto c = model->DefinitionOf(*std::dynamic_pointer_cast<ResultRow>(object));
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
  ASSERT_FALSE(Scene().Alert) << Render();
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
  auto born = Designer()->DefinitionOf(*std::dynamic_pointer_cast<ResultRow>(Designer()->GetItem(3)));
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
  ASSERT_FALSE(Scene().Alert) << Render();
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
  ASSERT_EQ(AlertText(), "");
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

TEST_P(MySqlDesignerTest, TheModelReadsWritesAndRefusesAsDesigned) {
  auto tables = EditCustomers();
  auto model = Designer();
  ASSERT_EQ(model->Count(), 8);
  // The design query's parameters follow the opener's code.
  const std::pair<int32_t, std::vector<Platform::Value>> openers[] = {
      {2, {"customers", "shop"}}, {1, {"", ""}}, {0, {"", ""}}, {13, {"", ""}}};
  for (const auto& [code, parameters] : openers) {
    tables->ActionCode = code;
    EXPECT_EQ(model->GetQueryParameters(), parameters) << code;
  }
  tables->ActionCode = ActionCode::Edit;

  // Rows into records: flags in any letter case, empty cells false, absent
  // sizes 0, sizes beyond 32 bits or not whole a clear refusal.
  using Cells = std::vector<std::pair<std::string_view, Platform::Value>>;
  struct Read {
    const char* what;
    Cells cells;
    std::string line;
  } reads[] = {
      {"flags in other letter cases",
       {{Shared::ColumnName, "a"}, {Shared::DataType, "int"}, {Col::Nullable, "yes"}, {Col::PrimaryKey, "Yes"},
        {Col::Identity, "AUTO_INCREMENT"}, {Col::Length, "12"}},
       "a int 12 0,0 null identity key []"},
      {"empty flags and absent sizes", {{Col::Nullable, ""}, {Col::PrimaryKey, ""}, {Col::Identity, ""}},
       "  0 0,0 not-null []"},
  };
  auto rowOf = [&](const Cells& cells) {
    auto row = std::make_shared<ResultRow>();
    for (const auto& [name, value] : cells) row->SetValue(std::string(name), value, model->ResultTable->Columns);
    return row;
  };
  for (const Read& r : reads) {
    auto c = model->DefinitionOf(*rowOf(r.cells));
    EXPECT_EQ(Line(*c->Name, *c->DataType, c->Length, c->Precision, c->Scale, c->OptionA, c->OptionB, c->OptionC,
                   c->ExtraText.value_or("")),
              r.line)
        << r.what;
  }
  for (const Platform::Value& size : {Platform::Value(4294967296LL), Platform::Value(2.5), Platform::Value("1e3")}) {
    try {
      model->DefinitionOf(*rowOf({{Shared::ColumnName, "big"}, {Col::Precision, size}}));
      ADD_FAILURE() << size.dump() << " was read";
    } catch (const Platform::ArgumentError& error) {
      EXPECT_NE(std::string(error.what()).find("big"), std::string::npos) << error.what();
    }
  }

  // Records into rows: the kind's flag texts, the sizes as numbers.
  auto on = Definition("flags", "int");
  on->OptionA = on->OptionB = on->OptionC = true;
  on->ExtraText = "7";
  Put(on);
  Put(Definition("off", "int"));
  auto cell = [&](int index, std::string_view name) {
    auto row = std::dynamic_pointer_cast<ResultRow>(model->GetItem(index));
    return *model->ResultTable->GetValue(*row, std::string(name));
  };
  EXPECT_EQ(cell(8, Col::Nullable), "YES");
  EXPECT_EQ(cell(8, Col::PrimaryKey), "YES");
  EXPECT_EQ(cell(8, Col::Identity), "auto_increment");
  EXPECT_EQ(cell(8, Col::Default), "7");
  EXPECT_EQ(cell(8, Col::Length), 0);
  EXPECT_EQ(cell(9, Col::Nullable), "NO");
  EXPECT_EQ(cell(9, Col::PrimaryKey), "NO");
  EXPECT_EQ(cell(9, Col::Identity), "");
  EXPECT_TRUE(cell(9, Col::Default).is_null());
  // New rows are indexed count + 1, also after a delete (the index repeats).
  EXPECT_EQ(std::dynamic_pointer_cast<ResultRow>(model->GetItem(9))->Index, 10);
  Top()->SelectedIndex = 9;
  EXPECT_TRUE(model->DeleteItem());
  Put(Definition("again", "int"));
  EXPECT_EQ(std::dynamic_pointer_cast<ResultRow>(model->GetItem(9))->Index, 10);

  // Delete: nothing without a selection; under a search the row selected in
  // the filtered grid.
  Top()->SelectedIndex = -1;
  EXPECT_FALSE(model->DeleteItem());
  EXPECT_EQ(model->Count(), 10);
  model->SetFilter("again");
  ASSERT_EQ(model->Count(), 1);
  Top()->SelectedIndex = 0;
  EXPECT_TRUE(model->DeleteItem());
  model->ClearFilter();
  EXPECT_EQ(model->Count(), 9);
  EXPECT_EQ(TextOf(model->ResultTable->GetValue(*std::dynamic_pointer_cast<ResultRow>(model->GetItem(8)),
                                                std::string(Shared::ColumnName))),
            "flags");

  // A save whose opener code is neither 1 nor 2 sends nothing.
  const int sent = Bridge().Requests();
  tables->ActionCode = 0;
  Command(13);
  EXPECT_EQ(AlertText(), "");
  EXPECT_EQ(Bridge().Requests(), sent);
  tables->ActionCode = ActionCode::Edit;
  // Completions: a failure or an empty data list keep nothing.
  for (bool success : {false, true}) {
    ExecutionResult result;
    result.InvokeAnswer = std::make_shared<BridgeResponse>();
    result.InvokeAnswer->Success = success;
    result.InvokeAnswer->Data.emplace();
    model->SaveCompleted(result);
    EXPECT_FALSE(model->LastAnswer);
    EXPECT_EQ(AlertText(), "");
  }
  // MySQL tells one refusal: no columns wins over the missing name.
  DesignerScreen()->SetTableName("");
  Command(13);
  EXPECT_EQ(AlertText(), "Please enter the table name.");
  model->SetRows(std::vector<ObjectPtr>{});
  Command(13);
  EXPECT_EQ(AlertText(), "Please add at least one column.");
  EXPECT_EQ(Bridge().Requests(), sent);
}

TEST_P(MySqlDesignerTest, TheColumnFormOffersTheServersTypesAndRefusesTakenNames) {
  auto tables = EditCustomers();
  auto model = Designer();
  auto screen = DesignerScreen();
  auto setCell = [&](int index, std::string_view name, const std::string& text) {
    std::dynamic_pointer_cast<ResultRow>(model->GetItem(index))
        ->SetValue(std::string(name), text, model->ResultTable->Columns);
  };
  // The edited column's type is not among the server's: it is offered last.
  setCell(1, Shared::DataType, "Point");
  screen->SelectedIndex = 1;
  const int sent = Bridge().Requests();
  Command(2);
  auto form = Front<MySqlColumnDetailScreenController>();
  ASSERT_TRUE(form) << Render();
  std::vector<std::string> expected = model->DataTypeNames.value();
  ASSERT_EQ(expected.back(), "Point");
  std::vector<std::string> offered;
  for (const auto& option : form->Items.at(1)->Options) offered.push_back(option.get<std::string>());
  EXPECT_EQ(offered, expected);
  EXPECT_EQ(std::count(offered.begin(), offered.end(), "Point"), 1);
  // Nine rows in one section, keyed by the column record's members.
  const std::pair<const char*, int32_t> rows[] = {
      {"Name", DetailItemKind::Text},        {"DataType", DetailItemKind::ListChoice},
      {"Length", DetailItemKind::Number},    {"Precision", DetailItemKind::Number},
      {"Scale", DetailItemKind::Number},     {"OptionA", DetailItemKind::Switch},
      {"OptionB", DetailItemKind::Switch},   {"OptionC", DetailItemKind::Switch},
      {"ExtraText", DetailItemKind::Text}};
  ASSERT_EQ(form->Items.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(form->Items[i]->Key, rows[i].first);
    EXPECT_EQ(form->Items[i]->Kind, rows[i].second) << rows[i].first;
  }
  // Its own name is accepted on edit.
  ASSERT_TRUE(TapTitle("Save").Ok);
  EXPECT_EQ(AlertText(), "");
  // A second form asks the server nothing more.
  screen->SelectedIndex = 2;
  Command(2);
  EXPECT_EQ(Bridge().Requests() - sent, 1);
  // Another row's name, in any letter case, is refused.
  ASSERT_TRUE(Clear(FormRow("Name").Id).Ok);
  ASSERT_TRUE(Type("NAME").Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  EXPECT_EQ(AlertText(), "The table has a column of that name already.");
  ASSERT_TRUE(IsPad() ? TapTitle("Cancel").Ok : Back().Ok);
  // Two rows already sharing a name: the second, edited under it, is refused.
  setCell(3, Shared::ColumnName, "city");
  screen->SelectedIndex = 3;
  Command(2);
  ASSERT_TRUE(TapTitle("Save").Ok);
  EXPECT_EQ(AlertText(), "The table has a column of that name already.");
  ASSERT_TRUE(IsPad() ? TapTitle("Cancel").Ok : Back().Ok);
  // On add a case-only duplicate is refused, and so is an empty name.
  Command(1);
  ASSERT_TRUE(Type("ID", FormRow("Name").Id).Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  EXPECT_EQ(AlertText(), "The table has a column of that name already.");
  ASSERT_TRUE(Clear(FormRow("Name").Id).Ok);
  ASSERT_TRUE(TapTitle("Save").Ok);
  EXPECT_EQ(AlertText(), "Please enter the column name.");
  ASSERT_TRUE(IsPad() ? TapTitle("Cancel").Ok : Back().Ok);

  // A form whose owner is no MySQL designer has no types and saves nothing.
  for (const auto& owner : {std::shared_ptr<BaseScreenController>(tables), std::shared_ptr<BaseScreenController>()}) {
    auto orphan = std::make_shared<MySqlColumnDetailScreenController>(owner);
    EXPECT_TRUE(orphan->GetDataTypeOptions().empty());
    EXPECT_FALSE(orphan->Validate(Definition("fine", "int")));
    EXPECT_EQ(AlertText(), "The column cannot be saved: its table editor is no longer open.");
  }

  // In a fresh designer a type that differs only in case is not added.
  Command(ActionCode::Back);
  Select("customers");
  Command(2);
  model = Designer();
  setCell(0, Shared::DataType, "INT");
  DesignerScreen()->SelectedIndex = 0;
  Command(2);
  EXPECT_EQ(model->GetDataTypeNames(), std::vector<std::string>(expected.begin(), expected.end() - 1));
}

TEST_P(MySqlDesignerTest, TheScreenKeepsHeldRowsAndOtherOpenerCodesChangeNothing) {
  auto tables = EditCustomers();
  auto screen = DesignerScreen();
  auto model = Designer();
  // A load with held rows asks nothing and keeps the unsaved column.
  Put(Definition("unsaved", "int"));
  const int sent = Bridge().Requests();
  screen->LoadData();
  RunUntilIdle();
  EXPECT_EQ(Bridge().Requests(), sent);
  EXPECT_EQ(model->Count(), 9);
  // Another opener code leaves the title and the field as they are.
  screen->SetTitle("Design");
  screen->SetTableName("as typed");
  for (int32_t code : {0, 7}) {
    tables->ActionCode = code;
    screen->BuildActionBar();
    EXPECT_EQ(FrontTitle(), "Design");
    EXPECT_EQ(screen->TableName(), "as typed");
  }
  // The theme styles the table row's container, label and field, and the
  // top view.
  screen->ApplyTheme();
  const auto& theme = *QuarnLibApplication::Current()->Theme;
  EXPECT_EQ(screen->tableView->BackgroundColor(), theme.BarColor);
  EXPECT_EQ(screen->labelTable->TextColor(), theme.BarTintColor);
  EXPECT_EQ(screen->textTable->TextColor(), theme.CellTextColor);
  EXPECT_EQ(screen->textTable->BackgroundColor(), theme.CellBackColor);
  EXPECT_EQ(screen->topView->BackgroundColor(), theme.BarColor);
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
