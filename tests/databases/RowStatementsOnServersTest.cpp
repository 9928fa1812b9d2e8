// Row statements built from hostile values, run against real servers with
// their own C clients: after each INSERT, UPDATE and DELETE the table holds
// exactly the intended rows and values, and the bystander rows are
// untouched. PostgreSQL takes the PostgreSQL builder, MariaDB the MySQL one.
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

std::vector<Edit> Inserts(bool withNul) {
  std::vector<Edit> edits = {
      {1, "O'Brien", "'; DROP TABLE t; --", "12.5", "2024-02-29", "2024-01-31 23:59:58", true,
       {"1", "O'Brien", "'; DROP TABLE t; --", "12.5", "2024-02-29", "2024-01-31 23:59:58", "1"}},
      {2, R"(C:\new\table)", R"(end\)", -1234.5, "1999-12-31", "2000-01-01 00:00:00", "false",
       {"2", R"(C:\new\table)", R"(end\)", "-1234.5", "1999-12-31", "2000-01-01 00:00:00", "0"}},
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
  std::string Table;         // as the caller of the builder writes it
  std::string Create;        // the fixture table
  std::string Bystanders;    // the rows no statement may touch
  std::string SelectAll;     // every column as text, by id
};

// Two rows no statement may touch; the first shares its odd value with
// the first edited row.
std::string BystandersInto(const std::string& table) {
  return "INSERT INTO " + table + " VALUES (900, 'O''Brien', NULL, 1, '2024-01-31', NULL, true), " +
         "(901, NULL, '', NULL, NULL, '2024-01-31 23:59:58', false)";
}

// Runs the whole road on one server: INSERT each row, UPDATE each by its
// old key, DELETE each by its key; reads the table back after every step.
template <class Builder, class Server>
void RunRoad(Server& server, const Schema& schema, const std::vector<Edit>& inserts) {
  server.Execute(schema.Create);
  server.Execute(schema.Bystanders);
  const QueryRows bystanders = server.Query(schema.SelectAll);
  ASSERT_EQ(bystanders.size(), 2u);
  auto expectTable = [&](const std::vector<Edit>& rows, const std::string& step) {
    QueryRows expected = bystanders;
    for (const auto& row : rows) expected.insert(expected.end() - 2, row.Stored);  // bystanders have the top ids
    EXPECT_EQ(server.Query(schema.SelectAll), expected) << step;
  };

  std::vector<Edit> current;
  for (const auto& edit : inserts) {
    const std::string sql = Builder::BuildInsert(schema.Table, Columns, RowOf(edit));
    EXPECT_EQ(server.Execute(sql), 1) << sql;
    current.push_back(edit);
    expectTable(current, sql);
  }
  for (auto& edit : current) {
    const Edit next = Changed(edit);
    const std::string sql = Builder::BuildUpdate(schema.Table, Columns, RowOf(next), RowOf(edit));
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

TEST_F(PostgreSqlRowStatements, HostileRowsGoInChangeAndGoExactly) {
  const std::string table = SqlDialect::PostgreSql.QuoteName("public") + "." + SqlDialect::PostgreSql.QuoteName("row \"edits\"");
  const std::string odd = SqlDialect::PostgreSql.QuoteName(OddName);
  const Schema schema{
      .Table = table,
      .Create = "CREATE TABLE " + table + " (id integer PRIMARY KEY, " + odd +
                " text, note text, price numeric, day date, seen timestamp, active boolean)",
      .Bystanders = BystandersInto(table),
      .SelectAll = "SELECT id::text, " + odd + ", note, price::text, day::text, seen::text, active::int::text FROM " +
                   table + " ORDER BY id"};
  RunRoad<PostgreSqlRowScriptBuilder>(TestServer(), schema, Inserts(false));
}

class MariaDbRowStatements : public QuarnTest::ServerSuite<QuarnTest::MariaDbServer> {};

TEST_F(MariaDbRowStatements, HostileRowsGoInChangeAndGoExactly) {
  const std::string table = SqlDialect::MySql.QuoteName("quarn") + "." + SqlDialect::MySql.QuoteName("row `edits`");
  const std::string odd = SqlDialect::MySql.QuoteName(OddName);
  const Schema schema{
      .Table = table,
      .Create = "CREATE TABLE " + table + " (id int PRIMARY KEY, " + odd +
                " varchar(100), note text, price double, day date, seen datetime, active boolean)"
                " CHARACTER SET utf8mb4 COLLATE utf8mb4_bin",
      .Bystanders = BystandersInto(table),
      .SelectAll = "SELECT id, " + odd + ", note, price, day, seen, active FROM " + table + " ORDER BY id"};
  RunRoad<MySqlRowScriptBuilder>(TestServer(), schema, Inserts(true));
}

}  // namespace
