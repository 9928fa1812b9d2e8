/*
 * Keeps one rule for each of six database kinds in a constant list and finds a rule by its kind.
 * The order of a rule's Levels ties the rest together: the placeholders of Format and the indexes
 * in PartOrder both count positions in it, so a level added or moved means changing all three.
 * With the parts shop, dbo and orders, the SQL Server format gives "shop.dbo.orders", while its
 * PartOrder {2, 1, 0} sends orders, dbo, shop to the bridge. PostgreSQL's {0, 2, 1} sends
 * database, table, schema. TableParts::Of walks the same Levels to read the parts.
 */
#include "tools/tabledata/TableNameRules.h"

#include "model/Constants.h"
#include "model/protocol/AccessProtocol.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/DB2Protocol.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/MySqlProtocol.h"
#include "model/protocol/OracleProtocol.h"
#include "model/protocol/PostgreSqlProtocol.h"
#include "model/protocol/SqlServerProtocol.h"

namespace QuarnLib {

namespace {

namespace Pg = PostgreSqlProtocol::Columns;
namespace Ss = SqlServerProtocol::Columns;
namespace My = MySqlProtocol;
namespace Dictionary = DictionaryProtocol::Columns;

// The node names are the catalogues' own; a test holds them equal.
const std::vector<TableNameRule> Rules = {
    {.Kind = DatabaseKind::SqlServer,
     .Format = "{0}.{1}.{2}",
     .Levels = {{"DatabaseListNode", Ss::Database}, {"TableListNode", Ss::Schema}, {"TableListNode", Ss::TableName}},
     .StatementsType = "SqlServerRowStatements",
     .Columns = {SqlServerProtocol::Types::Browser, "TableColumnNames", {2, 1, 0}, BridgeProtocol::NameColumn},
     .Keys = {SqlServerProtocol::Types::Browser, SqlServerProtocol::Methods::Columns, {2, 1, 0},
              BridgeProtocol::NameColumn, SqlServerProtocol::ColumnCells::PrimaryKey}},
    {.Kind = DatabaseKind::PostgreSql,
     .Format = "{0}.{1}.{2}",
     .Levels = {{"PostgreSqlDatabaseListNode", Pg::Database},
                {"PostgreSqlSchemaListNode", Pg::Schema},
                {"PostgreSqlTableListNode", Pg::TableName}},
     .StatementsType = "PostgreSqlRowStatements",
     .Columns = {PostgreSqlProtocol::Types::Tables, "Columns", {0, 2, 1}, Pg::ColumnName},
     .Keys = {PostgreSqlProtocol::Types::Tables, "Columns", {0, 2, 1}, Pg::ColumnName, Pg::PrimaryKey}},
    {.Kind = DatabaseKind::MySql,
     .Format = "{0}.{1}",
     .Levels = {{"MySqlDatabaseList", My::Columns::Database}, {"MySqlTableList", Dictionary::TableName}},
     .StatementsType = "MySqlRowStatements",
     .Columns = {My::Types::Table, "Columns", {1, 0}, Dictionary::ColumnName},
     .Keys = {My::Types::Table, "Columns", {1, 0}, Dictionary::ColumnName, My::Columns::PrimaryKey}},
    {.Kind = DatabaseKind::Oracle,
     .Format = "{0}.{1}",
     .Levels = {{"OracleUserList", OracleProtocol::Columns::User}, {"OracleTableList", Dictionary::TableName}},
     .StatementsType = "OracleRowStatements",
     .Columns = {OracleProtocol::Types::Table, "Columns", {1, 0}, Dictionary::ColumnName},
     .Keys = {OracleProtocol::Types::Table, "Columns", {1, 0}, Dictionary::ColumnName,
              OracleProtocol::Columns::PrimaryKey}},
    {.Kind = DatabaseKind::DB2,
     .Format = "{0}.{1}",
     .Levels = {{"DB2SchemaList", DB2Protocol::Columns::Schema}, {"DB2TableList", DB2Protocol::Columns::Table}},
     .StatementsType = "DB2RowStatements",
     .Columns = {DB2Protocol::Types::Table, "Columns", {1, 0}, DB2Protocol::Columns::Column},
     .Keys = {DB2Protocol::Types::Table, "Columns", {1, 0}, DB2Protocol::Columns::Column,
              DB2Protocol::Columns::KeyPosition}},
    // Access tables are named by the catalogue's design column.
    {.Kind = DatabaseKind::Access,
     .Format = "{0}",
     .Levels = {{"AccessTableList", "Design"}},
     .StatementsType = "AccessRowStatements",
     .Columns = {AccessProtocol::Types::Table, "Columns", {0}, AccessProtocol::Columns::Column}},
};

}  // namespace

// The pointer leads into the constant list itself, so it stays valid while the program runs and
// the caller must not delete it.
const TableNameRule* TableNameRules::Find(int32_t kind) {
  // The first match wins, so a second entry for the same kind would not be reached.
  for (const auto& rule : Rules)
    if (rule.Kind == kind) return &rule;
  // An ordinary answer, not an error: TableParts::Of turns it into "no parts", and other callers
  // have to test for it before they use the rule.
  return nullptr;
}

// The list is filled while the program starts, so a static initialiser in another source file
// cannot count on finding the rules in it yet.
const std::vector<TableNameRule>& TableNameRules::All() { return Rules; }

}  // namespace QuarnLib
