// Row statements built from hostile values, run against real servers with
// their own C clients, in each mode that changes how the server reads a
// literal: after each INSERT, UPDATE and DELETE the table holds exactly the
// intended rows and values, and the bystander rows beside each target are
// untouched. PostgreSQL takes the PostgreSQL builder, MariaDB the MySQL one.
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "databases/rowscripts/RowScriptBuilder.h"
#include "model/RowMap.h"
#include "records/FormFieldType.h"
#include "model/store/FormField.h"
#include "servers/MariaDbServer.h"
#include "servers/PostgreSqlServer.h"
#include "servers/ServerSuite.h"

using namespace QuarnLib;
using namespace std::string_literals;
using QuarnTest::QueryRow;
using QuarnTest::QueryRows;

namespace {

// The hostile-named text column, also the second key field.
const std::string OddName = "x\"]`'; DROP TABLE t; --";

std::shared_ptr<FormField> Field(const std::string& name, const char* type, bool isKey = false) {
  auto field = std::make_shared<FormField>();
  field->Name = name;
  field->FieldType = type;
  field->IsKey = isKey;
  return field;
}

const RowScriptBuilder::Columns Columns = {
    Field("id", FormFieldType::Number, true), Field(OddName, FormFieldType::Text, true),
    Field("note", FormFieldType::LongText),   Field("price", FormFieldType::Number),
    Field("day", FormFieldType::Date),        Field("seen", FormFieldType::Time),
    Field("active", FormFieldType::Boolean)};

using Value = Platform::Value;

// One row as the record form hands it over, and as the server gives it
// back (id, odd, note, price, day, seen, active as text; active as 1 or 0).
struct Edit {
  Value Id, Odd, Note, Price, Day, Seen, Active;
  QueryRow Stored;
};

constexpr std::nullopt_t Null = std::nullopt;
// A number no double holds.
constexpr const char* Huge = "-123456789012345678901234567890.125";

std::vector<Edit> Inserts(bool withNul) {
  std::vector<Edit> edits = {
      {1, "O'Brien", "'; DROP TABLE t; --", "12.5", "2024-02-29", "2024-01-31 23:59:58", true,
       {"1", "O'Brien", "'; DROP TABLE t; --", "12.5", "2024-02-29", "2024-01-31 23:59:58", "1"}},
      {2, R"(C:\new\table)", R"(end\)", Huge, "1999-12-31", "2000-01-01 00:00:00", "false",
       {"2", R"(C:\new\table)", R"(end\)", Huge, "1999-12-31", "2000-01-01 00:00:00", "0"}},
      {3, "a\\' OR 1=1 --", "line\r\nbreak", "1.5E3", nullptr, "", "1",
       {"3", "a\\' OR 1=1 --", "line\r\nbreak", "1500", Null, Null, "1"}},
      {4, "Grüße Ελλάδα 日本 😀𝄞", "", "", "0001-01-01", "9999-12-31 23:59:59", nullptr,
       {"4", "Grüße Ελλάδα 日本 😀𝄞", "", Null, "0001-01-01", "9999-12-31 23:59:59", Null}},
      // An absent key value: found again by IS NULL.
      {5, nullptr, "`]\"", 0, "2024-01-01", "2024-01-01 12:00:00", false,
       {"5", Null, "`]\"", "0", "2024-01-01", "2024-01-01 12:00:00", "0"}},
  };
  if (withNul)
    edits.push_back({6, "nul\0inside"s, "and\0here"s, 6, "2024-06-06", "2024-06-06 06:06:06", true,
                     {"6", "nul\0inside"s, "and\0here"s, "6", "2024-06-06", "2024-06-06 06:06:06", "1"}});
  return edits;
}

RowMap RowOf(const Edit& edit) {
  RowMap row;
  for (const auto& [name, value] : {std::pair<std::string, Value>{"active", edit.Active}, {"seen", edit.Seen},
                                    {"day", edit.Day}, {"price", edit.Price}, {"note", edit.Note}, {OddName, edit.Odd},
                                    {"id", edit.Id}})
    row.Values.Add(name, value);
  return row;
}

// The changed form of a row: texts swapped, other values moved on.
Edit Changed(const Edit& edit) {
  Edit next = edit;
  next.Odd = edit.Note;
  next.Note = edit.Odd;
  next.Price = "-0.25";
  next.Day = "2030-12-31";
  next.Seen = "2030-12-31 01:02:03";
  next.Active = !(edit.Stored[6] == "1");
  next.Stored = {edit.Stored[0], edit.Stored[2], edit.Stored[1], "-0.25", "2030-12-31", "2030-12-31 01:02:03",
                 edit.Stored[6] == "1" ? "0" : "1"};
  return next;
}

// What differs between the two servers.
struct Schema {
  std::string Table;      // as the caller of the builder writes it
  std::string Create;     // the fixture table: no unique id, so a bystander may share its target's id
  std::string SelectAll;  // every column as text
};

// A server setting that changes how literals are read, and its SQL.
struct Mode {
  std::string Name;
  std::string Set;
};

// The key texts a faulty literal of `value` would find instead: NULL for an
// empty text and an empty text for NULL, the backslashes doubled (a
// backslash read as itself where it was written as an escape), a NUL as
// the two characters \0.
std::vector<Value> NearValues(const Value& value) {
  if (value.is_null()) return {""};
  if (!value.is_string()) return {};
  const std::string text = value.get<std::string>();
  if (text.empty()) return {nullptr};
  std::vector<Value> near;
  std::string doubled, nulAsEscape;
  for (char c : text) {
    doubled += c == '\\' ? std::string("\\\\") : std::string(1, c);
    nulAsEscape += c == '\0' ? std::string("\\0") : std::string(1, c);
  }
  if (doubled != text) near.emplace_back(doubled);
  if (nulAsEscape != text) near.emplace_back(nulAsEscape);
  return near;
}

// Beside each target, rows with the same id whose key text is near a key
// text the target has (before and after its update), and a row with
// another id and the target's key text; none may be touched.
std::vector<Edit> BystandersOf(const std::vector<Edit>& targets) {
  std::vector<Edit> bystanders;
  auto add = [&](int id, const Value& key) {
    const auto stored = key.is_null() ? std::optional<std::string>() : key.get<std::string>();
    bystanders.push_back({id, key, "bystander", nullptr, nullptr, nullptr, nullptr,
                          {std::to_string(id), stored, "bystander", Null, Null, Null, Null}});
  };
  for (const auto& target : targets) {
    const int id = target.Id.get<int>();
    add(id + 100, target.Odd);
    for (const Value& key : {target.Odd, target.Note})
      for (const Value& near : NearValues(key)) add(id, near);
  }
  return bystanders;
}

QueryRows Sorted(QueryRows rows) {
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Runs the whole road on one server in one mode: the bystanders go in
// first, then each target is INSERTed, UPDATEd by its old key and
// DELETEd by its key; the table is read back after every step.
template <class Builder, class Server>
void RunRoad(Server& server, const Mode& mode, const Schema& schema, const std::vector<Edit>& targets) {
  SCOPED_TRACE(mode.Name);
  server.Execute(mode.Set);
  server.Execute(schema.Create);
  const std::vector<Edit> bystanders = BystandersOf(targets);
  auto expectTable = [&](const std::vector<Edit>& rows, const std::string& step) {
    QueryRows expected;
    for (const auto& row : bystanders) expected.push_back(row.Stored);
    for (const auto& row : rows) expected.push_back(row.Stored);
    EXPECT_EQ(Sorted(server.Query(schema.SelectAll)), Sorted(expected)) << step;
  };
  for (const auto& bystander : bystanders)
    EXPECT_EQ(server.Execute(Builder::BuildInsert(schema.Table, Columns, RowOf(bystander))), 1);
  expectTable({}, "bystanders");

  std::vector<Edit> current;
  for (const auto& edit : targets) {
    const std::string sql = Builder::BuildInsert(schema.Table, Columns, RowOf(edit));
    EXPECT_EQ(server.Execute(sql), 1) << sql;
    current.push_back(edit);
    expectTable(current, sql);
  }
  for (auto& edit : current) {
    const Edit next = Changed(edit);
    const std::string sql = Builder::BuildUpdate(schema.Table, Columns, RowOf(next), RowOf(edit)).value_or("no change");
    EXPECT_EQ(server.Execute(sql), 1) << sql;
    edit = next;
    expectTable(current, sql);
  }
  while (!current.empty()) {
    const std::string sql = Builder::BuildDelete(schema.Table, Columns, RowOf(current.front()));
    EXPECT_EQ(server.Execute(sql), 1) << sql;
    current.erase(current.begin());
    expectTable(current, sql);
  }
}

class PostgreSqlRowStatements : public QuarnTest::ServerSuite<QuarnTest::PostgreSqlServer> {};

// Both ways the server can read '...': with and without backslash escapes.
TEST_F(PostgreSqlRowStatements, HostileRowsGoInChangeAndGoExactlyInEveryStringMode) {
  const Mode modes[] = {{"standard strings", "SET standard_conforming_strings = on"},
                        {"backslash escapes", "SET standard_conforming_strings = off"}};
  for (size_t i = 0; i < std::size(modes); ++i) {
    const auto& dialect = SqlDialect::PostgreSql;
    const std::string table =
        dialect.QuoteName("public") + "." + dialect.QuoteName("row \"edits\" " + std::to_string(i));
    const std::string odd = dialect.QuoteName(OddName);
    const Schema schema{
        .Table = table,
        .Create = "CREATE TABLE " + table + " (id integer, " + odd +
                  " text, note text, price numeric, day date, seen timestamp, active boolean)",
        .SelectAll = "SELECT id::text, " + odd + ", note, price::text, day::text, seen::text, active::int::text FROM " +
                     table};
    RunRoad<PostgreSqlRowScriptBuilder>(TestServer(), modes[i], schema, Inserts(false));
  }
}

class MariaDbRowStatements : public QuarnTest::ServerSuite<QuarnTest::MariaDbServer> {};

// With and without NO_BACKSLASH_ESCAPES, a common server setting.
TEST_F(MariaDbRowStatements, HostileRowsGoInChangeAndGoExactlyInEverySqlMode) {
  const Mode modes[] = {{"default sql_mode", "SET SESSION sql_mode = DEFAULT"},
                        {"NO_BACKSLASH_ESCAPES",
                         "SET SESSION sql_mode = CONCAT(@@global.sql_mode, ',NO_BACKSLASH_ESCAPES')"}};
  for (size_t i = 0; i < std::size(modes); ++i) {
    const auto& dialect = SqlDialect::MySql;
    const std::string table = dialect.QuoteName("quarn") + "." + dialect.QuoteName("row `edits` " + std::to_string(i));
    const std::string odd = dialect.QuoteName(OddName);
    const Schema schema{
        .Table = table,
        .Create = "CREATE TABLE " + table + " (id int, " + odd +
                  " varchar(100), note text, price decimal(65, 20), day date, seen datetime, active boolean)"
                  " CHARACTER SET utf8mb4 COLLATE utf8mb4_bin",
        // The decimal without the zeros its scale adds.
        .SelectAll = "SELECT id, " + odd + ", note, TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM price)), day, seen, "
                     "active FROM " + table};
    RunRoad<MySqlRowScriptBuilder>(TestServer(), modes[i], schema, Inserts(true));
  }
}

}  // namespace
