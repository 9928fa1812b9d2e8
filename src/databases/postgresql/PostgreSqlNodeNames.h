// The names of the PostgreSQL tree's own nodes, in the order of the tree. The
// table-data, alternate grid and chart-list nodes are shared by every kind
// (shell/nodes/NodeNames.h).
#pragma once

namespace QuarnLib::PostgreSqlNodes {

// The top of the tree: no row written out in the node table names it as a child or a tab. Its own
// tabs are the user list and the database list.
inline constexpr const char* PostgreSqlConnectionHomeNode = "PostgreSqlConnectionHomeNode";
inline constexpr const char* PostgreSqlUserListNode = "PostgreSqlUserListNode";
inline constexpr const char* PostgreSqlDatabaseListNode = "PostgreSqlDatabaseListNode";
// Its rows open PostgreSqlSchemaHomeNode, or PostgreSqlTableListNode as the CompactChild, which
// skips the level of the schema's tabs.
inline constexpr const char* PostgreSqlSchemaListNode = "PostgreSqlSchemaListNode";
inline constexpr const char* PostgreSqlSchemaHomeNode = "PostgreSqlSchemaHomeNode";
inline constexpr const char* PostgreSqlDomainListNode = "PostgreSqlDomainListNode";
inline constexpr const char* PostgreSqlDomainConstraintListNode = "PostgreSqlDomainConstraintListNode";
inline constexpr const char* PostgreSqlFunctionListNode = "PostgreSqlFunctionListNode";
inline constexpr const char* PostgreSqlFunctionParameterListNode = "PostgreSqlFunctionParameterListNode";
inline constexpr const char* PostgreSqlSchemaObjectListNode = "PostgreSqlSchemaObjectListNode";
inline constexpr const char* PostgreSqlTableListNode = "PostgreSqlTableListNode";
// A tab of the schema; PostgreSqlTableTriggerListNode is the tab of one table and has another
// action list.
inline constexpr const char* PostgreSqlSchemaTriggerListNode = "PostgreSqlSchemaTriggerListNode";
inline constexpr const char* PostgreSqlViewListNode = "PostgreSqlViewListNode";
inline constexpr const char* PostgreSqlViewColumnListNode = "PostgreSqlViewColumnListNode";
// The index lists of a schema and of a table are two nodes, and each opens a column list of its
// own, so the four names are not interchangeable.
inline constexpr const char* PostgreSqlSchemaIndexListNode = "PostgreSqlSchemaIndexListNode";
inline constexpr const char* PostgreSqlSchemaIndexColumnListNode = "PostgreSqlSchemaIndexColumnListNode";
// The tab host of one table. The table list opens it as its Child, while its CompactChild is the
// shared table-data node.
inline constexpr const char* PostgreSqlTableHomeNode = "PostgreSqlTableHomeNode";
inline constexpr const char* PostgreSqlTableColumnListNode = "PostgreSqlTableColumnListNode";
inline constexpr const char* PostgreSqlTableIndexListNode = "PostgreSqlTableIndexListNode";
inline constexpr const char* PostgreSqlTableIndexColumnListNode = "PostgreSqlTableIndexColumnListNode";
inline constexpr const char* PostgreSqlTableConstraintListNode = "PostgreSqlTableConstraintListNode";
inline constexpr const char* PostgreSqlConstraintColumnListNode = "PostgreSqlConstraintColumnListNode";
inline constexpr const char* PostgreSqlTableTriggerListNode = "PostgreSqlTableTriggerListNode";
inline constexpr const char* PostgreSqlTableRuleListNode = "PostgreSqlTableRuleListNode";
// This row and the form field list's are made by SharedNodeRows, not written out in the node
// table.
inline constexpr const char* PostgreSqlTableRowsNode = "PostgreSqlTableRowsNode";
inline constexpr const char* PostgreSqlFormFieldListNode = "PostgreSqlFormFieldListNode";

}  // namespace QuarnLib::PostgreSqlNodes
