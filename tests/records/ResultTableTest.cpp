// Result tables: the row map, strict and lenient lookups, SetValue, captions
// and display types, on both sides; the rows as list items.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "records/ResultTable.h"
#include "records/bridge/ResultTable.h"
#include "platform/Errors.h"

using namespace QuarnLib;
using Platform::Value;

namespace {

// Columns id (0), Name (1), note (2); row 0 has cells for 0 and 1 only, with
// the Name cell first.
ResultTable SampleTable() {
  ResultTable table;
  Platform::FromJsonText(table, R"({"Name":"People","PageNumber":1,"PageCount":1,"Columns":[
      {"Name":"id","Caption":"Id","TypeName":"Number","Index":0,"SourceType":"Shown"},
      {"Name":"Name","Caption":"Full name","TypeName":"Text","Index":1,"SourceType":"Shown"},
      {"Name":"note","Caption":"Note","TypeName":"Text","Index":2,"SourceType":"Hidden"}],
    "Rows":[{"Index":0,"Cells":[{"ColumnIndex":1,"Value":"Ada"},{"ColumnIndex":0,"Value":1}]},
            {"Index":1,"Cells":[{"ColumnIndex":0,"Value":2},{"ColumnIndex":1,"Value":null},
                                {"ColumnIndex":2,"Value":"x"}]}]})");
  return table;
}

TEST(ResultTable, RowMapPairsCellsWithColumnsByIndex) {
  auto table = SampleTable();
  const auto& values = table.Rows[0].GetValues(table.Columns);
  EXPECT_EQ(values.size(), 2u);
  EXPECT_EQ(values.at("id"), 1);
  EXPECT_EQ(values.at("Name"), "Ada");
  // Kept: a later call with other columns returns the first map.
  EXPECT_EQ(&table.Rows[0].GetValues({}), &values);

  // Lenient lookup: absent for an unknown name or a missing cell; a database
  // null is a present null value.
  EXPECT_EQ(table.GetValue(table.Rows[0], "note"), nullptr);
  EXPECT_EQ(table.GetValue(table.Rows[0], "ID"), nullptr);  // the map matches exactly
  ASSERT_NE(table.GetValue(table.Rows[1], "Name"), nullptr);
  EXPECT_TRUE(table.GetValue(table.Rows[1], "Name")->is_null());

  // Strict lookup: a missing name is an error.
  EXPECT_EQ(table.Rows[1].GetValue("note", table.Columns), "x");
  EXPECT_THROW(table.Rows[0].GetValue("note", table.Columns), Platform::NotFound);
}

TEST(ResultTable, RepeatedNamesKeepTheFirstByNameAndEachCellByIndex) {
  // A join: two columns named id.
  ResultTable table;
  Platform::FromJsonText(table, R"({"Columns":[{"Name":"id","Index":0},{"Name":"name","Index":1},{"Name":"id","Index":2}],
    "Rows":[{"Cells":[{"ColumnIndex":0,"Value":1},{"ColumnIndex":1,"Value":"Ada"},{"ColumnIndex":2,"Value":7}]}]})");
  const ResultRow& row = table.Rows[0];
  EXPECT_EQ(*table.GetValue(row, "id"), 1);  // a name finds its first column
  ASSERT_NE(row.Cell(2), nullptr);
  EXPECT_EQ(row.Cell(2)->Value(), 7);
  EXPECT_EQ(row.Cell(0)->Value(), 1);
  EXPECT_EQ(row.Cell(3), nullptr);
}

TEST(ResultTable, SetValueCases) {
  struct Case {
    const char* name;
    int row;
    const char* column;
    Value value;
    const char* expectedCells;  // the row's cells after the set
    size_t columnCount;
  };
  const Case cases[] = {
      {"exact name", 0, "Name", "Grace",
       R"([{"ColumnIndex":1,"Value":"Grace"},{"ColumnIndex":0,"Value":1}])", 3},
      {"other letter case", 0, "NAME", "Grace",
       R"([{"ColumnIndex":1,"Value":"Grace"},{"ColumnIndex":0,"Value":1}])", 3},
      {"missing cell is appended out of column order", 0, "note", "n",
       R"([{"ColumnIndex":1,"Value":"Ada"},{"ColumnIndex":0,"Value":1},{"ColumnIndex":2,"Value":"n"}])", 3},
      {"database null", 1, "note", nullptr,
       R"([{"ColumnIndex":0,"Value":2},{"ColumnIndex":1,"Value":null},{"ColumnIndex":2,"Value":null}])", 3},
      {"unknown name adds a column, never overwrites column 0", 0, "Extra", 5,
       R"([{"ColumnIndex":1,"Value":"Ada"},{"ColumnIndex":0,"Value":1},{"ColumnIndex":3,"Value":5}])", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto table = SampleTable();
    auto& row = table.Rows[c.row];
    row.GetValues(table.Columns);  // a built map must not hide the change
    EXPECT_EQ(row.SetValue(c.column, c.value, table.Columns).Value(), c.value);
    EXPECT_EQ(row.ToJson()["Cells"].dump(), Value::parse(c.expectedCells).dump());
    EXPECT_EQ(table.Columns.size(), c.columnCount);
  }
}

TEST(ResultTable, SetValueMatchesNamesUnderUnicodeCaseFolding) {
  struct Case {
    const char* name;
    const char* column;       // the column SetValue is expected to set
    std::size_t columnCount;  // 3 when an existing column matched, 4 when one was added
  };
  const Case cases[] = {
      {"änderung", "Änderung", 3},
      {"ÄNDERUNG", "Änderung", 3},
      {"\u212Aelvin", "kelvin", 3},  // the Kelvin sign folds to k
      {"STRASSE", "STRASSE", 4},      // simple folding keeps ß apart from ss
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResultTable table;
    Platform::FromJsonText(table, R"({"Columns":[{"Name":"Änderung","Index":0},{"Name":"kelvin","Index":1},
                                                 {"Name":"Straße","Index":2}], "Rows":[{"Cells":[]}]})");
    table.Rows[0].SetValue(c.name, "set", table.Columns);
    EXPECT_EQ(table.Columns.size(), c.columnCount);
    ASSERT_NE(table.GetValue(table.Rows[0], c.column), nullptr);
    EXPECT_EQ(*table.GetValue(table.Rows[0], c.column), "set");
  }
}

TEST(ResultTable, ColumnAddedBySetValueIsShownAndTravels) {
  auto table = SampleTable();
  table.Rows[0].SetValue("Extra", 5, table.Columns);
  const auto& added = table.Columns.back();
  EXPECT_EQ(Platform::ToJsonText(added),
            R"({"Name":"Extra","Caption":"Extra","Width":0,"TypeName":null,"Index":3,"SourceType":"Shown"})");
  EXPECT_EQ(*table.GetValue(table.Rows[0], "Extra"), 5);
  // The other rows have no cell of it yet, and a second set reuses the column.
  EXPECT_EQ(table.GetValue(table.Rows[1], "Extra"), nullptr);
  table.Rows[1].SetValue("extra", 6, table.Columns);
  EXPECT_EQ(table.Columns.size(), 4u);
  EXPECT_EQ(*table.GetValue(table.Rows[1], "Extra"), 6);

  ResultTable read;
  Platform::FromJsonText(read, Platform::ToJsonText(table));
  EXPECT_EQ(*read.GetValue(read.Rows[1], "Extra"), 6);
}

TEST(ResultTable, ListItemsAreCopiesThatOutliveTheTable) {
  auto table = std::make_unique<ResultTable>(SampleTable());
  auto items = ResultRowItem::ItemsOf(table->Rows);
  ASSERT_EQ(items.size(), 2u);
  auto second = std::dynamic_pointer_cast<ResultRowItem>(items[1]);
  ASSERT_TRUE(second);
  second->SetValue("note", "edited in the list", table->Columns);
  EXPECT_EQ(table->Rows[1].Cell(2)->Text(), "x");  // the table keeps its value
  const auto columns = table->Columns;
  table.reset();
  EXPECT_EQ(second->Index, 1);
  EXPECT_EQ(second->GetValue("note", columns), "edited in the list");
  EXPECT_EQ(std::dynamic_pointer_cast<ResultRowItem>(items[0])->GetValue("Name", columns), "Ada");
}

TEST(ResultTable, FindColumnByCaption) {
  auto table = SampleTable();
  EXPECT_EQ(table.FindColumnName("Full name"), "Name");
  EXPECT_EQ(table.FindColumnName("full name"), std::nullopt);
  EXPECT_EQ(table.FindColumnName("Name"), std::nullopt);  // a name is no caption
  ASSERT_NE(table.FindColumn("Note"), nullptr);
  EXPECT_EQ(table.FindColumn("Note")->Index, 2);
  EXPECT_EQ(table.FindColumn("Missing"), nullptr);
}

TEST(ResultTable, DisplayTypeNames) {
  const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
      {"Text", "Text"},          {"Number", "Number"},       {"Flag", "Boolean"},
      {"Other", "Unsupported"},  {"DateTime", "DateTime"},   {"text", "text"},
      {"Decimal", "Decimal"},    {"", ""},                   {std::nullopt, std::nullopt},
  };
  for (const auto& [type, display] : cases) {
    ResultColumn column;
    column.TypeName = type;
    EXPECT_EQ(column.DisplayTypeName(), display) << type.value_or("(absent)");
  }
  // Computed: never written, read by name, not settable.
  ResultColumn flag;
  flag.TypeName = "Flag";
  EXPECT_EQ(Platform::GetMember(flag, "DisplayTypeName"), "Boolean");
  EXPECT_EQ(Platform::ToJson(flag).count("DisplayTypeName"), 0u);
  EXPECT_THROW(Platform::SetMember(flag, "DisplayTypeName", "Text"), Platform::InvalidOperation);
}

TEST(ResultTable, BridgeLookupByExactName) {
  Bridge::ResultTable table;
  Platform::FromJsonText(table, R"({"Columns":[{"Name":"a","Index":0},{"Name":"b","Index":1}],
      "Rows":[{"Index":0,"Cells":[{"ColumnIndex":0,"Value":"x"}]}]})");
  const auto& row = table.Rows[0];
  ASSERT_TRUE(table.GetValue(row, "a").has_value());
  EXPECT_EQ(*table.GetValue(row, "a"), "x");
  EXPECT_FALSE(table.GetValue(row, "b").has_value());
  EXPECT_THROW(table.GetValue(row, "A"), Platform::NotFound);
  EXPECT_EQ(Platform::ToJsonText(table),
            R"({"Name":null,"Columns":[{"Name":"a","Caption":null,"Width":0,"TypeName":null,"Index":0,)"
            R"("SourceType":null},{"Name":"b","Caption":null,"Width":0,"TypeName":null,"Index":1,)"
            R"("SourceType":null}],"Rows":[{"Index":0,"Cells":[{"ColumnIndex":0,"Value":"x"}]}],)"
            R"("PageNumber":0,"PageCount":0})");
}

}  // namespace
