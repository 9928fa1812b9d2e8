// The Oracle and MySQL table designers side by side, one row per kind: the
// designer opened from the kind's table list, its model reading and writing
// column rows with the kind's cells and flag texts, the column form, the
// screen, and the saves. MySQL runs on a real MariaDB server behind the
// test bridge, Oracle on the bridge's scripted peer, which records the
// create and alter commands it is sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

#include <nlohmann/json.hpp>

#include "bridge/scripted/ScriptedKinds.h"
#include "bridge/scripted/ScriptedPeer.h"
#include "databases/designer/ColumnDetailScreenController.h"
#include "databases/designer/TableAddEditScreenController.h"
#include "databases/designer/TableColumnsModel.h"
#include "databases/designer/TableDesignerTypes.h"
#include "databases/mysql/MySqlDesignKind.h"
#include "databases/oracle/OracleDesignKind.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/ExecutionResult.h"
#include "model/validation/MessageTexts.h"
#include "records/AnswerValue.h"
#include "records/ChildParameter.h"
#include "records/ColumnDefinition.h"
#include "records/NodeDescriptor.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "platform/Errors.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/TextField.h"
#include "platform/View.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/forms/DetailItem.h"
#include "shell/nodes/ActionCode.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/Theme.h"
#include "support/MySqlDeviceTest.h"
#include "support/MySqlSample.h"
#include "support/SentColumns.h"

using namespace QuarnLib;
using QuarnTest::MySqlSample;
using QuarnTest::ScriptedPeer;

namespace {

namespace Shared = DictionaryProtocol::Columns;
using Cells = std::vector<std::pair<std::string_view, Platform::Value>>;

class TableDesignerKindsTest;

// What differs between the kinds' designers, as the tests see them.
struct DesignerKind {
  const char* Name;
  const TableDesignKind& (*Row)();
  // The kind chooser's row.
  const char* Chooser;
  // From the kind chooser to the kind's table list (a connection added and
  // opened on the way).
  void (TableDesignerKindsTest::*OpenTables)();
  // The table edited, its owner, and how many columns it has.
  std::string Table, Owner;
  int Columns;
  // The texts a true and a false flag are written as; the identity flag
  // is not kept when its pair is empty.
  FlagTexts Null, Key, Identity;
  // The cells of a column row in the order a save writes them.
  std::vector<std::string> WrittenCells;
  // A type the server offers, in other letter case.
  std::string TypeInOtherCase;
  // The alert of a save with neither table name nor columns.
  std::string NoNameNoColumns;
};

std::string TextOf(const Platform::Value* value) {
  if (!value || value->is_null()) return "";
  return value->is_string() ? value->get<std::string>() : value->dump();
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// The text in other letter case.
std::string OtherCase(const std::string& text) { return Lower(text) != text ? Lower(text) : Upper(text); }

class TableDesignerKindsTest : public QuarnTest::MySqlDeviceTest {
 public:
  void RegisterPeers(Platform::BridgeOperationRegistry& operations,
                     const std::shared_ptr<QuarnTest::LoginTokens>& tokens) override {
    oracle_ = std::make_unique<ScriptedPeer>(QuarnTest::ScriptedKinds::Oracle, tokens);
    oracle_->Register(operations);
  }

  std::shared_ptr<GridScreenController> Top() { return std::dynamic_pointer_cast<GridScreenController>(TopScreen()); }
  std::shared_ptr<TableColumnsModel> Designer() {
    if (auto top = Top())
      if (auto model = std::dynamic_pointer_cast<TableColumnsModel>(top->Data)) designer_ = model;
    EXPECT_TRUE(designer_) << Render();
    return designer_;
  }
  std::shared_ptr<TableAddEditScreenController> DesignerScreen() {
    return std::dynamic_pointer_cast<TableAddEditScreenController>(Top());
  }
  // As the toolbar's button of that code does.
  void Command(int32_t code) {
    auto button = std::make_shared<Platform::View>();
    button->SetTag(code);
    Top()->Data->RunCommandHandler(code, button);
    RunUntilIdle();
  }
  void Select(const std::string& title) {
    auto titles = Listed();
    auto found = std::find(titles.begin(), titles.end(), title);
    ASSERT_NE(found, titles.end()) << title << " is not listed\n" << Render();
    Top()->SelectedIndex = static_cast<int>(found - titles.begin());
  }
  std::string AlertText() {
    RunUntilIdle();
    auto scene = Scene();
    if (!scene.Alert) return "";
    std::string text = scene.Alert->Message;
    EXPECT_TRUE(Alert("OK").Ok);
    return text;
  }
  // Each kind in turn, from the kind chooser; the table list is left below
  // the test's steps.
  void ForEachKind(const std::function<void(const DesignerKind&, const std::shared_ptr<GridScreenController>&)>& test);
  // The designer of the kind's edited table, the table list below it.
  std::shared_ptr<GridScreenController> EditTable(const DesignerKind& kind,
                                                  const std::shared_ptr<GridScreenController>& tables) {
    Select(kind.Table);
    Command(ActionCode::Edit);
    EXPECT_TRUE(DesignerScreen()) << Render();
    return tables;
  }
  // Stores a column as the form's save does when adding.
  void Put(const std::shared_ptr<ColumnDefinition>& column) {
    Top()->ActionCode = ActionCode::Add;
    ASSERT_TRUE(Designer()->SaveItem(column, nullptr));
  }
  static std::shared_ptr<ColumnDefinition> Definition(const std::string& name, const std::string& type) {
    auto column = std::make_shared<ColumnDefinition>();
    column->Name = name;
    column->DataType = type;
    return column;
  }
  std::shared_ptr<ResultRowItem> RowOf(const Cells& cells) {
    auto row = std::make_shared<ResultRowItem>();
    for (const auto& [name, value] : cells) row->SetValue(std::string(name), value, Designer()->ResultTable->Columns);
    return row;
  }
  Platform::Value Cell(int index, std::string_view name) {
    auto row = std::dynamic_pointer_cast<ResultRowItem>(Designer()->GetItem(index));
    auto value = Designer()->ResultTable->GetValue(*row, std::string(name));
    return value ? *value : Platform::Value("(absent)");
  }
  static std::string Line(const ColumnDefinition& c) {
    return *c.Name + " " + *c.DataType + " " + std::to_string(c.Length) + " " + std::to_string(c.Precision) + "," +
           std::to_string(c.Scale) + (c.OptionA ? " null" : " not-null") + (c.OptionB ? " identity" : "") +
           (c.OptionC ? " key" : "") + " [" + c.ExtraText.value_or("") + "]";
  }
  void SetCell(int index, std::string_view name, const std::string& text) {
    std::dynamic_pointer_cast<ResultRowItem>(Designer()->GetItem(index))
        ->SetValue(std::string(name), text, Designer()->ResultTable->Columns);
  }
  bool Leave() { return LeaveFormUnsaved(IsPad()).Ok; }

  void OpenMySqlTables() {
    AddConnection("Sample", MySqlSample::AdminPassword);
    ASSERT_TRUE(Tap("d0").Ok) << Render();
    Open("Databases");
    Open(MySqlSample::Database);
    Open("Tables");
  }
  void OpenOracleTables() {
    const auto& oracle = QuarnTest::ScriptedKinds::Oracle;
    ASSERT_TRUE(Tap("t1").Ok);
    ASSERT_TRUE(Type("Scripted", "f1").Ok);
    ASSERT_TRUE(Type("db.example.test", "f2").Ok);
    ASSERT_TRUE(Type(std::string(oracle.User), "f5").Ok);
    ASSERT_TRUE(Type(std::string(oracle.Password), "f6").Ok);
    ASSERT_TRUE(TapTitle("Save").Ok);
    ASSERT_TRUE(Tap("d0").Ok) << Render();
    Open("HR");
    Open("Tables");
  }

  std::unique_ptr<ScriptedPeer> oracle_;
  std::shared_ptr<TableColumnsModel> designer_;
};

const DesignerKind Kinds[] = {
    {.Name = "MySQL",
     .Row = MySqlDesignKind,
     .Chooser = "d0",
     .OpenTables = &TableDesignerKindsTest::OpenMySqlTables,
     .Table = "customers",
     .Owner = MySqlSample::Database,
     .Columns = 8,
     .Null = {"YES", "NO"},
     .Key = {"YES", "NO"},
     .Identity = {"auto_increment", ""},
     .WrittenCells = {"COLUMN_NAME", "DATA_TYPE", "COLUMN_LENGTH", "NUMERIC_PRECISION", "NUMERIC_SCALE", "IS_NULLABLE",
                      "IS_PRIMARY_KEY", "IS_IDENTITY", "COLUMN_DEFAULT"},
     .TypeInOtherCase = "INT",
     .NoNameNoColumns = "Please add at least one column."},
    {.Name = "Oracle",
     .Row = OracleDesignKind,
     .Chooser = "d2",
     .OpenTables = &TableDesignerKindsTest::OpenOracleTables,
     .Table = "EMPLOYEES",
     .Owner = "HR",
     .Columns = 6,
     .Null = {"True", "False"},
     .Key = {"True", "False"},
     .Identity = {},
     .WrittenCells = {"COLUMN_NAME", "DATA_TYPE", "DATA_LENGTH", "DATA_PRECISION", "DATA_SCALE", "NULLABLE",
                      "PRIMARY_KEY", "DATA_DEFAULT"},
     .TypeInOtherCase = "varchar2",
     .NoNameNoColumns = "Please enter the table name.\nPlease add at least one column."},
};

void TableDesignerKindsTest::ForEachKind(
    const std::function<void(const DesignerKind&, const std::shared_ptr<GridScreenController>&)>& test) {
  for (const DesignerKind& kind : Kinds) {
    SCOPED_TRACE(kind.Name);
    if (&kind == &Kinds[0]) {
      LogInAndChoose(Bridge(), BridgeUser, BridgePassword, kind.Chooser);
    } else {
      // Back to the bridge list, logged in again.
      TopScreen()->NavigationController()->PopToRootViewController(false);
      RunUntilIdle();
      ASSERT_TRUE(Tap("d0").Ok) << Render();
      ASSERT_TRUE(Tap(kind.Chooser).Ok) << Render();
    }
    designer_ = nullptr;
    (this->*kind.OpenTables)();
    auto tables = Top();
    ASSERT_TRUE(tables && !HasFatalFailure()) << Render();
    test(kind, tables);
  }
}

TEST_P(TableDesignerKindsTest, AddAndEditOnTheTableListOpenTheDesignerAndLeaveTheListAsItWas) {
  ForEachKind([&](const DesignerKind& kind, const std::shared_ptr<GridScreenController>& tables) {
    const auto child = tables->Node->ChildNodeName;
    struct Case {
      int32_t code;
      bool selected;
      std::string title, name;
    } cases[] = {{ActionCode::Add, true, "New Table", ""},
                 {ActionCode::Add, false, "New Table", ""},
                 {ActionCode::Edit, true, "Edit Table", kind.Table}};
    // Edit with no table chosen says so and opens nothing.
    tables->SelectedIndex = -1;
    Command(ActionCode::Edit);
    EXPECT_EQ(AlertText(), MessageTexts::NoSelectionText().value_or(""));
    ASSERT_EQ(Top(), tables) << Render();
    for (const Case& c : cases) {
      if (c.selected)
        Select(kind.Table);
      else
        tables->SelectedIndex = -1;
      Command(c.code);
      EXPECT_EQ(AlertText(), "") << c.code;
      auto screen = DesignerScreen();
      ASSERT_TRUE(screen) << c.code << Render();
      EXPECT_EQ(screen->Node->Name, std::string(kind.Row().DesignNode));
      EXPECT_EQ(tables->ActionCode, c.code);
      EXPECT_EQ(tables->Node->ChildNodeName, child);
      EXPECT_EQ(FrontTitle(), c.title);
      EXPECT_EQ(screen->TableName(), c.name);
      EXPECT_EQ(screen->TableField()->Enabled(), c.code == ActionCode::Add);
      if (c.code == ActionCode::Add && c.selected) {
        // A new table's columns are indexed 1, 2, ...
        EXPECT_EQ(Designer()->Count(), 0);
        Put(Definition("a", "int"));
        Put(Definition("b", "int"));
        for (int i : {0, 1}) EXPECT_EQ(std::dynamic_pointer_cast<ResultRowItem>(Designer()->GetItem(i))->Index, i + 1);
      }
      Command(ActionCode::Back);
      ASSERT_EQ(Top(), tables) << Render();
    }
  });
}

TEST_P(TableDesignerKindsTest, TheModelReadsWritesAndRefusesAsDesigned) {
  ForEachKind([&](const DesignerKind& kind, const std::shared_ptr<GridScreenController>& tables) {
    EditTable(kind, tables);
    auto model = Designer();
    const TableDesignKind& row = kind.Row();
    ASSERT_EQ(model->Count(), kind.Columns);
    // The design query's parameters follow the opener's code.
    const std::pair<int32_t, std::vector<Platform::Value>> openers[] = {
        {2, {kind.Table, kind.Owner}}, {1, {"", ""}}, {0, {"", ""}}, {13, {"", ""}}};
    for (const auto& [code, parameters] : openers) {
      tables->ActionCode = code;
      EXPECT_EQ(model->GetQueryParameters(), parameters) << code;
    }
    tables->ActionCode = ActionCode::Edit;

    // Rows into records: flags in other letter case, empty cells false,
    // absent sizes 0; an identity flag only where the kind keeps one;
    // sizes beyond 32 bits or not whole a clear refusal.
    const bool identity = !row.IdentityCell.empty();
    const std::string_view identityCell = identity ? row.IdentityCell : "IS_IDENTITY";
    struct Read {
      const char* what;
      Cells cells;
      std::string line;
    } reads[] = {
        {"flags in other letter cases",
         {{Shared::ColumnName, "a"}, {Shared::DataType, "int"}, {row.NullCell, OtherCase(std::string(kind.Null.True))},
          {row.KeyCell, OtherCase(std::string(kind.Key.True))},
          {identityCell, identity ? OtherCase(std::string(kind.Identity.True)) : "True"}, {row.LengthCell, "12"}},
         std::string("a int 12 0,0 null") + (identity ? " identity" : "") + " key []"},
        {"empty flags and absent sizes", {{row.NullCell, ""}, {row.KeyCell, ""}, {identityCell, ""}},
         "  0 0,0 not-null []"},
    };
    for (const Read& r : reads) EXPECT_EQ(Line(*model->DefinitionOf(*RowOf(r.cells))), r.line) << r.what;
    for (const Platform::Value& size : {Platform::Value(4294967296LL), Platform::Value(2.5), Platform::Value("1e3")}) {
      try {
        model->DefinitionOf(*RowOf({{Shared::ColumnName, "big"}, {row.PrecisionCell, size}}));
        ADD_FAILURE() << size.dump() << " was read";
      } catch (const Platform::ArgumentError& error) {
        EXPECT_NE(std::string(error.what()).find("big"), std::string::npos) << error.what();
      }
    }

    // Records into rows: the kind's flag texts, the sizes as numbers, the
    // identity flag only where kept.
    auto on = Definition("flags", "int");
    on->OptionA = on->OptionB = on->OptionC = true;
    on->Length = 9;
    on->ExtraText = "7";
    Put(on);
    Put(Definition("off", "int"));
    const int first = kind.Columns;
    EXPECT_EQ(Cell(first, Shared::ColumnName), "flags");
    EXPECT_EQ(Cell(first, Shared::DataType), "int");
    EXPECT_EQ(Cell(first, row.LengthCell), 9);
    EXPECT_EQ(Cell(first, row.PrecisionCell), 0);
    EXPECT_EQ(Cell(first, row.NullCell), kind.Null.True);
    EXPECT_EQ(Cell(first, row.KeyCell), kind.Key.True);
    EXPECT_EQ(Cell(first, row.DefaultCell), "7");
    EXPECT_EQ(Cell(first + 1, row.NullCell), kind.Null.False);
    EXPECT_EQ(Cell(first + 1, row.KeyCell), kind.Key.False);
    EXPECT_TRUE(Cell(first + 1, row.DefaultCell).is_null());
    if (identity) {
      EXPECT_EQ(Cell(first, row.IdentityCell), kind.Identity.True);
      EXPECT_EQ(Cell(first + 1, row.IdentityCell), kind.Identity.False);
    } else {
      EXPECT_EQ(Cell(first, identityCell), "(absent)");
    }
    // New rows are indexed count + 1, also after a delete (the index repeats).
    EXPECT_EQ(std::dynamic_pointer_cast<ResultRowItem>(model->GetItem(first + 1))->Index, first + 2);
    Top()->SelectedIndex = first + 1;
    EXPECT_TRUE(model->DeleteItem());
    Put(Definition("again", "int"));
    EXPECT_EQ(std::dynamic_pointer_cast<ResultRowItem>(model->GetItem(first + 1))->Index, first + 2);

    // Delete: nothing without a selection; under a search the row selected
    // in the filtered grid.
    Top()->SelectedIndex = -1;
    EXPECT_FALSE(model->DeleteItem());
    EXPECT_EQ(model->Count(), first + 2);
    model->SetFilter("again");
    ASSERT_EQ(model->Count(), 1);
    Top()->SelectedIndex = 0;
    EXPECT_TRUE(model->DeleteItem());
    model->ClearFilter();
    EXPECT_EQ(model->Count(), first + 1);
    EXPECT_EQ(Cell(first, Shared::ColumnName), "flags");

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
    // Refused saves: a missing name alone, then neither name nor columns.
    DesignerScreen()->SetTableName("");
    Command(13);
    EXPECT_EQ(AlertText(), "Please enter the table name.");
    model->SetRows(std::vector<ObjectPtr>{});
    Command(13);
    EXPECT_EQ(AlertText(), kind.NoNameNoColumns);
    EXPECT_EQ(Bridge().Requests(), sent);

    // Into a table without columns the save writes the cells in its order.
    model->ResultTable = std::make_shared<QuarnLib::ResultTable>();
    Put(on);
    std::vector<std::string> cells;
    for (const auto& column : model->ResultTable->Columns) cells.push_back(column.Name.value_or(""));
    EXPECT_EQ(cells, kind.WrittenCells);
  });
}

TEST_P(TableDesignerKindsTest, DeleteNamesTheColumnItDropsAndANewColumnIsSelected) {
  ForEachKind([&](const DesignerKind& kind, const std::shared_ptr<GridScreenController>& tables) {
    EditTable(kind, tables);
    auto model = Designer();
    auto screen = DesignerScreen();
    ASSERT_EQ(model->Count(), kind.Columns);
    auto nameAt = [&](int index) { return Cell(index, Shared::ColumnName).get<std::string>(); };
    const std::string second = nameAt(1);
    const std::string last = nameAt(kind.Columns - 1);
    screen->SelectedIndex = 1;
    Command(ActionCode::Delete);
    ASSERT_TRUE(Scene().Alert) << Render();
    EXPECT_EQ(Scene().Alert->Message, "Delete the column " + second + "?");
    ASSERT_TRUE(Alert("0").Ok);
    ASSERT_EQ(model->Count(), kind.Columns - 1);
    // The selection moves to the last column, and the next question says so.
    Command(ActionCode::Delete);
    ASSERT_TRUE(Scene().Alert) << Render();
    EXPECT_EQ(Scene().Alert->Message, "Delete the column " + last + "?");
    ASSERT_TRUE(Alert("1").Ok);
    EXPECT_EQ(model->Count(), kind.Columns - 1);
    EXPECT_EQ(nameAt(model->Count() - 1), last);

    // A column added through the form is the one selected after the save.
    screen->SelectedIndex = 0;
    Command(ActionCode::Add);
    ASSERT_TRUE(Type("ADDED_LAST", "f0").Ok) << Render();
    ASSERT_TRUE(TapTitle("Save").Ok) << Render();
    ASSERT_EQ(Top(), screen) << Render();
    ASSERT_GE(screen->SelectedIndex, 0);
    EXPECT_EQ(nameAt(screen->SelectedIndex), "ADDED_LAST");
  });
}

TEST_P(TableDesignerKindsTest, TheColumnFormOffersTheServersTypesAndRefusesTakenNames) {
  ForEachKind([&](const DesignerKind& kind, const std::shared_ptr<GridScreenController>& tables) {
    EditTable(kind, tables);
    auto model = Designer();
    auto screen = DesignerScreen();
    // The edited column's type is not among the server's: it is offered last.
    SetCell(1, Shared::DataType, "Point");
    screen->SelectedIndex = 1;
    const int sent = Bridge().Requests();
    Command(ActionCode::Edit);
    auto form = Front<ColumnDetailScreenController>();
    ASSERT_TRUE(form) << Render();
    // The server's names are kept as sent; the form adds the edited type.
    std::vector<std::string> expected = model->DataTypeNames.value();
    ASSERT_EQ(std::count(expected.begin(), expected.end(), "Point"), 0);
    expected.push_back("Point");
    std::vector<std::string> offered;
    for (const auto& option : form->Items.at(1)->Options) offered.push_back(option.get<std::string>());
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Point"), 1);
    // Nine rows in one section, keyed by the column record's members.
    const std::pair<const char*, int32_t> rows[] = {
        {"Name", DetailItemKind::Text},      {"DataType", DetailItemKind::ListChoice},
        {"Length", DetailItemKind::Number},  {"Precision", DetailItemKind::Number},
        {"Scale", DetailItemKind::Number},   {"OptionA", DetailItemKind::Switch},
        {"OptionB", DetailItemKind::Switch}, {"OptionC", DetailItemKind::Switch},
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
    Command(ActionCode::Edit);
    EXPECT_EQ(Bridge().Requests() - sent, 1);
    // Another row's name, in any letter case, is refused.
    const std::string other = TextOf(model->ResultTable->GetValue(
        *std::dynamic_pointer_cast<ResultRowItem>(model->GetItem(1)), std::string(Shared::ColumnName)));
    ASSERT_TRUE(Clear(FormRow("Name").Id).Ok);
    ASSERT_TRUE(Type(OtherCase(other)).Ok);
    ASSERT_TRUE(TapTitle("Save").Ok);
    EXPECT_EQ(AlertText(), "The table has a column of that name already.");
    ASSERT_TRUE(Leave());
    // Two rows already sharing a name: the second, edited under it, is
    // refused.
    SetCell(3, Shared::ColumnName, other);
    screen->SelectedIndex = 3;
    Command(ActionCode::Edit);
    ASSERT_TRUE(TapTitle("Save").Ok);
    EXPECT_EQ(AlertText(), "The table has a column of that name already.");
    ASSERT_TRUE(Leave());
    // On add a case-only duplicate is refused, and so is an empty name.
    Command(ActionCode::Add);
    ASSERT_TRUE(Type(OtherCase(other), FormRow("Name").Id).Ok);
    ASSERT_TRUE(TapTitle("Save").Ok);
    EXPECT_EQ(AlertText(), "The table has a column of that name already.");
    ASSERT_TRUE(Clear(FormRow("Name").Id).Ok);
    ASSERT_TRUE(TapTitle("Save").Ok);
    EXPECT_EQ(AlertText(), "Please enter the column name.");
    ASSERT_TRUE(Leave());

    // A form whose owner is no designer of its kind has no types and saves
    // nothing.
    for (const auto& owner : {std::shared_ptr<BaseScreenController>(tables), std::shared_ptr<BaseScreenController>()}) {
      auto orphan = std::make_shared<ColumnDetailScreenController>(owner, DesignerFormSource(kind.Row()));
      EXPECT_TRUE(orphan->GetDataTypeOptions().empty());
      EXPECT_FALSE(orphan->Validate(Definition("fine", "int")));
      EXPECT_EQ(AlertText(), "The column cannot be saved: its table editor is no longer open.");
    }

    // In a fresh designer a type that differs only in case is not added.
    Command(ActionCode::Back);
    Select(kind.Table);
    Command(ActionCode::Edit);
    model = Designer();
    SetCell(0, Shared::DataType, kind.TypeInOtherCase);
    DesignerScreen()->SelectedIndex = 0;
    Command(ActionCode::Edit);
    EXPECT_EQ(model->GetDataTypeNames(), std::vector<std::string>(expected.begin(), expected.end() - 1));
    ASSERT_TRUE(Leave()) << Render();
  });
}

TEST_P(TableDesignerKindsTest, TheScreenKeepsHeldRowsAndOtherOpenerCodesChangeNothing) {
  ForEachKind([&](const DesignerKind& kind, const std::shared_ptr<GridScreenController>& tables) {
    EditTable(kind, tables);
    auto screen = DesignerScreen();
    auto model = Designer();
    // A load with held rows asks nothing and keeps the unsaved column.
    Put(Definition("unsaved", "int"));
    const int sent = Bridge().Requests();
    screen->LoadData();
    RunUntilIdle();
    EXPECT_EQ(Bridge().Requests(), sent);
    EXPECT_EQ(model->Count(), kind.Columns + 1);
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
  });
}

TEST_P(TableDesignerKindsTest, OracleSavesSendTheWholeTableAndKeepTheAnswer) {
  using Rows = std::vector<std::vector<std::string>>;
  using Sent = std::tuple<Platform::Value, Platform::Value, Rows>;
  LogInAndChoose(Bridge(), BridgeUser, BridgePassword, Kinds[1].Chooser);
  OpenOracleTables();
  ASSERT_TRUE(Top()) << Render();
  // Saves; the one command of `method` the peer recorded as [table name,
  // owner, rows].
  auto save = [&](const std::string& method) -> Sent {
    oracle_->ClearRequests();
    Command(13);
    EXPECT_EQ(AlertText().rfind("The table was saved. The server ran: ", 0), 0u);
    auto sent = oracle_->RequestsOf("Oracle.Table", method);
    if (sent.size() != 1 || sent[0].Parameters.size() != 3) {
      ADD_FAILURE() << method << " was not sent once with three parameters";
      return {};
    }
    const auto& parameters = sent[0].Parameters;
    return {parameters[0], parameters[1], QuarnTest::SentColumns(parameters[2], QuarnTest::OracleDesignCells())};
  };

  // A new table: the create command with the name, the user and the rows.
  Command(ActionCode::Add);
  auto on = Definition("ID", "NUMBER");
  on->Precision = 6;
  on->OptionA = on->OptionB = on->OptionC = true;
  Put(on);
  auto note = Definition("NOTE", "VARCHAR2");
  note->Length = 40;
  note->ExtraText = "'none'";
  Put(note);
  DesignerScreen()->SetTableName("NEW_TABLE");
  EXPECT_EQ(save("CreateTable"), (Sent{"NEW_TABLE", "HR",
                                       Rows{{"ID", "NUMBER", "0", "6", "0", "True", "True", ""},
                                            {"NOTE", "VARCHAR2", "40", "0", "0", "False", "False", "'none'"}}}));
  // The answer is kept and the screen reloaded (its selection cleared).
  auto answer = std::dynamic_pointer_cast<AnswerValue>(Designer()->LastAnswer);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Value, "-- the table was created");
  EXPECT_EQ(DesignerScreen()->SelectedIndex, -1);
  Command(ActionCode::Back);

  // The selected table: the alter command with the rows as edited; when
  // no user is found the owner travels as none.
  Select("DEPARTMENTS");
  Command(ActionCode::Edit);
  auto screen = DesignerScreen();
  ASSERT_TRUE(screen) << Render();
  screen->SelectedIndex = 1;
  EXPECT_TRUE(Designer()->DeleteItem());
  Put(Definition("BUDGET", "NUMBER"));
  const Rows altered = {{"DEPARTMENT_ID", "NUMBER", "22", "4", "0", "False", "True", ""},
                        {"BUDGET", "NUMBER", "0", "0", "0", "False", "False", ""}};
  EXPECT_EQ(save("AlterTable"), (Sent{"DEPARTMENTS", "HR", altered}));
  for (auto level = screen->Parent; level; level = std::dynamic_pointer_cast<ChildParameter>(level->Parent.lock()))
    if (level->Node && level->Node->Name == "OracleUserList") level->Item = nullptr;
  EXPECT_EQ(save("AlterTable"), (Sent{"DEPARTMENTS", nullptr, altered}));

  // A refused save changes nothing: no answer kept, no reload.
  Designer()->LastAnswer = nullptr;
  screen->SelectedIndex = 0;
  oracle_->SetFailure("Oracle.Table", "AlterTable", "ORA-01430: column being added already exists in table");
  Command(13);
  EXPECT_NE(AlertText().find("ORA-01430"), std::string::npos);
  EXPECT_FALSE(Designer()->LastAnswer);
  EXPECT_EQ(screen->SelectedIndex, 0);
}

std::string DeviceName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Devices, TableDesignerKindsTest, ::testing::Values("phone", "pad"), DeviceName);

}  // namespace
