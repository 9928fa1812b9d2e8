// The texts of the PostgreSQL tree that travel to the bridge and back: the
// bridge types and methods of the node queries, the texts sent with the node
// commands, and the column names of the rows the bridge answers (the system
// catalog's own column names). The app's node catalogue and the test bridge
// both read them from here, so neither spells them itself.
#pragma once

#include <string_view>

namespace QuarnLib::PostgreSqlProtocol {

// Bridge types, one per area of the server.
namespace Types {
inline constexpr std::string_view Browser = "PostgreSql.Browser";
inline constexpr std::string_view Tables = "PostgreSql.Tables";
inline constexpr std::string_view Functions = "PostgreSql.Functions";
inline constexpr std::string_view Views = "PostgreSql.Views";
inline constexpr std::string_view Users = "PostgreSql.Users";
// The query studio's statements (BridgeProtocol::RunMethod); a node's own
// command goes to the Browser type (BridgeProtocol::NodeScriptMethod).
inline constexpr std::string_view Query = "PostgreSql.Query";
}  // namespace Types

// Query methods. Most lists query the method named like their title (the
// catalogue's titles); these are the others.
namespace Methods {
inline constexpr std::string_view IndexColumns = "GetIndexColumns";
inline constexpr std::string_view LoginRoles = "GetLoginRoles";
inline constexpr std::string_view DomainConstraints = "GetDomainConstraints";
inline constexpr std::string_view ConstraintColumns = "GetConstraintColumns";
}  // namespace Methods

// Texts sent last with a node's own command.
namespace Commands {
inline constexpr std::string_view Triggers = "TriggerScript";
inline constexpr std::string_view Indexes = "IndexScript";
inline constexpr std::string_view DomainConstraint = "DomainConstraintScript";
inline constexpr std::string_view Function = "FunctionScript";
inline constexpr std::string_view Table = "TableScript";
inline constexpr std::string_view View = "ViewScript";
inline constexpr std::string_view Constraint = "ConstraintScript";
inline constexpr std::string_view Rule = "RuleScript";
}  // namespace Commands

// Column names of the answered rows.
namespace Columns {
inline constexpr std::string_view Database = "datname";
inline constexpr std::string_view Schema = "nspname";
inline constexpr std::string_view TableName = "relname";
inline constexpr std::string_view ColumnName = "attname";
// A table column's list marks the columns of its primary key (a flag).
inline constexpr std::string_view PrimaryKey = "is_primary_key";
inline constexpr std::string_view Domain = "typname";
inline constexpr std::string_view Constraint = "conname";
inline constexpr std::string_view Function = "proname";
inline constexpr std::string_view Trigger = "tgname";
inline constexpr std::string_view Index = "indexname";
inline constexpr std::string_view User = "usename";
inline constexpr std::string_view Parameter = "parameter_name";
inline constexpr std::string_view FunctionIdentity = "specific_name";
inline constexpr std::string_view SchemaObject = "objname";
inline constexpr std::string_view TriggerTable = "event_object_table";
inline constexpr std::string_view IndexTable = "tablename";
inline constexpr std::string_view Rule = "rulename";
// The one column of a node command's answer: the script text.
inline constexpr std::string_view Script = "script";
}  // namespace Columns

}  // namespace QuarnLib::PostgreSqlProtocol
