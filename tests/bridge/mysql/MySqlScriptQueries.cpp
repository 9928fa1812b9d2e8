/*
 * Maps a command text to what is needed to fetch an object's script. A caller takes an entry from
 * Find, runs its lookup with the object's name and database bound, puts the returned names after
 * SHOW CREATE and ShowWhat, and reads the script from TextColumn.
 */
#include "bridge/mysql/MySqlScriptQueries.h"

#include <array>

#include "model/protocol/DictionaryProtocol.h"

namespace QuarnTest {

namespace {

namespace Command = QuarnLib::DictionaryProtocol::Commands;

// Procedures and functions share one view and may share a name, so Only keeps each lookup to its
// kind. TextColumn must match the heading the server gives.
const std::array<MySqlScriptQuery, 5> Queries = {{
    {.CommandText = Command::Table,
     .Lookup = {.View = "TABLES", .Prefix = "TABLE", .Only = "TABLE_TYPE = 'BASE TABLE'"},
     .ShowWhat = "TABLE",
     .TextColumn = "Create Table"},
    {.CommandText = Command::View,
     .Lookup = {.View = "VIEWS", .Prefix = "TABLE"},
     .ShowWhat = "VIEW",
     .TextColumn = "Create View"},
    {.CommandText = Command::Procedure,
     .Lookup = {.View = "ROUTINES", .Prefix = "ROUTINE", .Only = "ROUTINE_TYPE = 'PROCEDURE'"},
     .ShowWhat = "PROCEDURE",
     .TextColumn = "Create Procedure"},
    {.CommandText = Command::Function,
     .Lookup = {.View = "ROUTINES", .Prefix = "ROUTINE", .Only = "ROUTINE_TYPE = 'FUNCTION'"},
     .ShowWhat = "FUNCTION",
     .TextColumn = "Create Function"},
    {.CommandText = Command::Trigger,
     .Lookup = {.View = "TRIGGERS", .Prefix = "TRIGGER"},
     .ShowWhat = "TRIGGER",
     .TextColumn = "SQL Original Statement"},
}};

}  // namespace

// information_schema compares names case-insensitively unless both sides
// are cast to binary.
std::string MySqlObjectLookup::Sql() const {
  const std::string schema = std::string(Prefix) + "_SCHEMA", name = std::string(Prefix) + "_NAME";
  auto exact = [](const std::string& column) { return "CAST(" + column + " AS BINARY) = CAST(? AS BINARY)"; };
  // The select list puts the schema first, but the `?` take the name first.
  std::string sql = "SELECT " + schema + ", " + name + " FROM information_schema." + std::string(View) + " WHERE " +
                    exact(name) + " AND " + exact(schema);
  if (!Only.empty()) sql += " AND " + std::string(Only);
  return sql;
}

std::span<const MySqlScriptQuery> MySqlScriptQueries::All() { return Queries; }

// The pointer leads into the constant array, so callers never free it.
const MySqlScriptQuery* MySqlScriptQueries::Find(std::string_view commandText) {
  for (const auto& query : Queries)
    if (query.CommandText == commandText) return &query;
  return nullptr;
}

}  // namespace QuarnTest
