// Values a grid and the record form must show apart, for the roads on both
// real servers: a NULL beside an empty text and the text "NULL", a date
// column's dates without a time, a decimal with its scale, a flag, a long
// text. The table's primary key `k` must become the key of the form fields
// made from it.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/driver/Scene.h"
#include "support/FormFieldKeys.h"

namespace QuarnTest {

struct ShownValueColumn {
  const char* Name;
  const char* PostgreSqlType;
  const char* MariaDbType;
};

inline const std::vector<ShownValueColumn> ShownValueColumns = {
    {"k", "integer PRIMARY KEY", "INT PRIMARY KEY"},
    {"t", "text", "VARCHAR(20)"},
    {"d", "date", "DATE"},
    {"n", "numeric(12,2)", "DECIMAL(12,2)"},
    {"f", "boolean", "BIT(1)"},
    // Its form field is made a long text (LongTextField).
    {"l", "text", "TEXT"},
};

// The field the road makes a long text: a label row opening the long-text
// editor.
inline constexpr const char* LongTextField = "l";

// A grid row's texts under the case table's columns: the last texts of the
// row, after any image or detail texts before them.
inline std::vector<std::string> ShownCells(const std::vector<std::string>& texts) {
  const std::size_t count = ShownValueColumns.size();
  if (texts.size() < count) return texts;
  return std::vector<std::string>(texts.end() - static_cast<std::ptrdiff_t>(count), texts.end());
}

struct ShownValueRow {
  // The row's SQL literals, in column order (TRUE and FALSE read on both servers).
  const char* Values;
  // Each cell as the grid's text shows it: a NULL is the dimmed mark "(NULL)".
  std::vector<std::string> Shown;
  // Each field of the record form as the text render shows its editor: a
  // text "[...]", a NULL the "(NULL)" mark, a flag "(on)" or "(off)".
  std::vector<std::string> Form;
};

inline const std::vector<ShownValueRow> ShownValueRows = {
    {"1, NULL, NULL, NULL, NULL, NULL", {"1", "(NULL)", "(NULL)", "(NULL)", "(NULL)", "(NULL)"},
     {"[1]", "(NULL)", "(NULL)", "(NULL)", "(NULL)", "(NULL)"}},
    {"2, '', '2024-02-29', 1495.50, TRUE, 'long'", {"2", "", "2024-02-29", "1495.50", "True", "long"},
     {"[2]", "[]", "[2024-02-29]", "[1495.50]", "(on)", "long"}},
    {"3, 'NULL', '1999-12-31', 0.10, FALSE, 'NULL'", {"3", "NULL", "1999-12-31", "0.10", "False", "NULL"},
     {"[3]", "[NULL]", "[1999-12-31]", "[0.10]", "(off)", "NULL"}},
};

// The NULL buttons of the flag row and the long-text row of the second
// case row's form (k 2, neither NULL): each, tapped and saved, sets its
// column alone to NULL.
struct NullButtonCase {
  const char* Column;
  // The row's NULL button on the form.
  const char* Button;
};

inline const std::vector<NullButtonCase> NullButtonCases = {{"f", "n4"}, {"l", "n5"}};
inline constexpr int NullButtonRow = 1;

// A form row's editor as the text render shows it.
inline std::string FormText(const Platform::SceneFormRow& row) {
  if (row.Kind == "switch") return "(" + row.Value + ")";
  if (row.Kind == "label") return row.Dimmed ? "(" + row.Value + ")" : row.Value;
  return row.Value.empty() && !row.Placeholder.empty() ? "(" + row.Placeholder + ")" : "[" + row.Value + "]";
}

inline std::vector<std::string> FormTexts(const Platform::Scene& scene) {
  std::vector<std::string> texts;
  for (const auto& row : scene.Front().FormRows)
    if (row.Id.rfind("f", 0) == 0) texts.push_back(FormText(row));
  return texts;
}

inline std::vector<std::vector<std::string>> GridTexts(const Platform::Scene& scene) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& row : scene.Front().GridRows) rows.push_back(ShownCells(row.Cells));
  return rows;
}

inline std::vector<std::vector<std::string>> ExpectedGridTexts() {
  std::vector<std::vector<std::string>> rows;
  for (const auto& row : ShownValueRows) rows.push_back(row.Shown);
  return rows;
}

// The fields made from the case table have its primary key k as their key,
// and the grid shows every cell as the case says.
inline void ExpectKeyAndGrid(QuarnLib::BaseListModel& model, const Platform::Scene& scene) {
  EXPECT_EQ(KeyFieldNames(model), std::vector<std::string>{"k"});
  EXPECT_EQ(GridTexts(scene), ExpectedGridTexts());
}

// Opens each case row's record form (`edit`(row index) answers whether it
// opened), expects its editors as the case says and closes it (`close`),
// the all-NULL first row last: its form is left open.
template <class Edit, class Close, class SceneOf>
void ExpectEachRowsForm(Edit edit, Close close, SceneOf scene) {
  for (int i = static_cast<int>(ShownValueRows.size()) - 1; i >= 0; --i) {
    ASSERT_TRUE(edit(i)) << "row " << i;
    EXPECT_EQ(FormTexts(scene()), ShownValueRows[static_cast<std::size_t>(i)].Form) << "row " << i;
    if (i > 0) close();
  }
}

// The case table on a server, with its column types.
inline std::string ShownValuesTableSql(const std::string& table, bool postgreSql) {
  std::string sql = "CREATE TABLE " + table + " (";
  for (std::size_t i = 0; i < ShownValueColumns.size(); ++i)
    sql += std::string(i ? ", " : "") + ShownValueColumns[i].Name + " " +
           (postgreSql ? ShownValueColumns[i].PostgreSqlType : ShownValueColumns[i].MariaDbType);
  return sql + ")";
}

inline std::string ShownValuesRowsSql(const std::string& table) {
  std::string sql = "INSERT INTO " + table + " VALUES ";
  for (std::size_t i = 0; i < ShownValueRows.size(); ++i)
    sql += std::string(i ? ", " : "") + "(" + ShownValueRows[i].Values + ")";
  return sql;
}

}  // namespace QuarnTest
