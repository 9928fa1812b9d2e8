#include "bridge/mysql/MySqlScriptQueries.h"

#include <array>

#include "model/protocol/DictionaryProtocol.h"

namespace QuarnTest {

namespace {

namespace Command = QuarnLib::DictionaryProtocol::Commands;

#define QUARN_EXACT(column) "CAST(" column " AS BINARY) = CAST(? AS BINARY)"

const std::array<MySqlScriptQuery, 5> Queries = {{
    {.CommandText = Command::Table,
     .Lookup = "SELECT TABLE_SCHEMA, TABLE_NAME FROM information_schema.TABLES WHERE " QUARN_EXACT(
         "TABLE_NAME") " AND " QUARN_EXACT("TABLE_SCHEMA") " AND TABLE_TYPE = 'BASE TABLE'",
     .ShowWhat = "TABLE",
     .TextColumn = "Create Table"},
    {.CommandText = Command::View,
     .Lookup = "SELECT TABLE_SCHEMA, TABLE_NAME FROM information_schema.VIEWS WHERE " QUARN_EXACT(
         "TABLE_NAME") " AND " QUARN_EXACT("TABLE_SCHEMA"),
     .ShowWhat = "VIEW",
     .TextColumn = "Create View"},
    {.CommandText = Command::Procedure,
     .Lookup = "SELECT ROUTINE_SCHEMA, ROUTINE_NAME FROM information_schema.ROUTINES WHERE " QUARN_EXACT(
         "ROUTINE_NAME") " AND " QUARN_EXACT("ROUTINE_SCHEMA") " AND ROUTINE_TYPE = 'PROCEDURE'",
     .ShowWhat = "PROCEDURE",
     .TextColumn = "Create Procedure"},
    {.CommandText = Command::Function,
     .Lookup = "SELECT ROUTINE_SCHEMA, ROUTINE_NAME FROM information_schema.ROUTINES WHERE " QUARN_EXACT(
         "ROUTINE_NAME") " AND " QUARN_EXACT("ROUTINE_SCHEMA") " AND ROUTINE_TYPE = 'FUNCTION'",
     .ShowWhat = "FUNCTION",
     .TextColumn = "Create Function"},
    {.CommandText = Command::Trigger,
     .Lookup = "SELECT TRIGGER_SCHEMA, TRIGGER_NAME FROM information_schema.TRIGGERS WHERE " QUARN_EXACT(
         "TRIGGER_NAME") " AND " QUARN_EXACT("TRIGGER_SCHEMA"),
     .ShowWhat = "TRIGGER",
     .TextColumn = "SQL Original Statement"},
}};

#undef QUARN_EXACT

}  // namespace

std::span<const MySqlScriptQuery> MySqlScriptQueries::All() { return Queries; }

const MySqlScriptQuery* MySqlScriptQueries::Find(std::string_view commandText) {
  for (const auto& query : Queries)
    if (query.CommandText == commandText) return &query;
  return nullptr;
}

}  // namespace QuarnTest
