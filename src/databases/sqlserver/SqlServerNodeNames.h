// The names of the SQL Server tree's own nodes, in the order of the tree. The
// table-data, alternate grid and chart-list nodes are shared by every kind
// (shell/nodes/NodeNames.h).
#pragma once

namespace QuarnLib::SqlServerNodes {

// Root of the tree, with five tabs: the database list and four further hosts. Unlike the hosts
// below it, its row uses the browser model instead of the plain tab model.
inline constexpr const char* SqlServerConnectionHomeNode = "SqlServerConnectionHomeNode";
inline constexpr const char* DatabaseListNode = "DatabaseListNode";
// Opened by a row of DatabaseListNode; the compact layout skips this host and goes straight to
// TableListNode.
inline constexpr const char* SqlServerDatabaseHomeNode = "SqlServerDatabaseHomeNode";
inline constexpr const char* TableListNode = "TableListNode";
// Host of eight tabs, from the columns to the form fields. The compact table list bypasses it for
// the shared table-data screen.
inline constexpr const char* SqlServerTableHomeNode = "SqlServerTableHomeNode";
inline constexpr const char* SqlServerTableColumnListNode = "SqlServerTableColumnListNode";
inline constexpr const char* SqlServerTableKeyListNode = "SqlServerTableKeyListNode";
inline constexpr const char* SqlServerTableConstraintListNode = "SqlServerTableConstraintListNode";
inline constexpr const char* SqlServerTableTriggerListNode = "SqlServerTableTriggerListNode";
inline constexpr const char* SqlServerTableIndexListNode = "SqlServerTableIndexListNode";
inline constexpr const char* SqlServerTableStatisticsListNode = "SqlServerTableStatisticsListNode";
// The name belongs to this kind, but its row comes from SharedNodeRows::TableRowList with the
// browser model passed in. The shared table-data screen is a different node with a model of its
// own.
inline constexpr const char* TableRowsNode = "TableRowsNode";
inline constexpr const char* SqlServerFormFieldListNode = "SqlServerFormFieldListNode";
// No row names this node as a tab or child; the designer is opened by a command of the table list,
// for a selected table or a new one.
inline constexpr const char* TableDesignNode = "TableDesignNode";
inline constexpr const char* SqlServerViewListNode = "SqlServerViewListNode";
// Its four tabs match the table host's without keys, constraints, data rows and form fields.
inline constexpr const char* SqlServerViewHomeNode = "SqlServerViewHomeNode";
inline constexpr const char* SqlServerViewColumnListNode = "SqlServerViewColumnListNode";
inline constexpr const char* SqlServerViewTriggerListNode = "SqlServerViewTriggerListNode";
inline constexpr const char* SqlServerViewIndexListNode = "SqlServerViewIndexListNode";
inline constexpr const char* SqlServerViewStatisticsListNode = "SqlServerViewStatisticsListNode";
inline constexpr const char* SqlServerDatabaseObjectListNode = "SqlServerDatabaseObjectListNode";
// Host of seven tabs, two of which, the functions and the types, are hosts themselves and so add
// one more level.
inline constexpr const char* SqlServerCodeObjectHostNode = "SqlServerCodeObjectHostNode";
inline constexpr const char* SqlServerProcedureListNode = "SqlServerProcedureListNode";
inline constexpr const char* SqlServerProcedureParameterListNode = "SqlServerProcedureParameterListNode";
inline constexpr const char* SqlServerFunctionHostNode = "SqlServerFunctionHostNode";
inline constexpr const char* SqlServerFunctionList1Node = "SqlServerFunctionList1Node";
// Opened by SqlServerFunctionList1Node alone. Function lists 2 and 3 share
// SqlServerFunctionParameterListNode, so a change to that node reaches both of them.
inline constexpr const char* SqlServerFunctionParameterList1Node = "SqlServerFunctionParameterList1Node";
inline constexpr const char* SqlServerFunctionList2Node = "SqlServerFunctionList2Node";
inline constexpr const char* SqlServerFunctionList3Node = "SqlServerFunctionList3Node";
inline constexpr const char* SqlServerFunctionParameterListNode = "SqlServerFunctionParameterListNode";
// Takes the container action list, while the trigger lists of tables and views take the object
// one.
inline constexpr const char* SqlServerDatabaseTriggerListNode = "SqlServerDatabaseTriggerListNode";
inline constexpr const char* SqlServerCodeObjectListNode = "SqlServerCodeObjectListNode";
// Host of four lists. The fourth shows assemblies and takes the plain list actions; the other
// three take the object actions.
inline constexpr const char* SqlServerTypeHostNode = "SqlServerTypeHostNode";
inline constexpr const char* SqlServerTypeList1Node = "SqlServerTypeList1Node";
inline constexpr const char* SqlServerTypeList2Node = "SqlServerTypeList2Node";
inline constexpr const char* SqlServerTypeList3Node = "SqlServerTypeList3Node";
inline constexpr const char* SqlServerTypeList4Node = "SqlServerTypeList4Node";
inline constexpr const char* SqlServerRuleListNode = "SqlServerRuleListNode";
inline constexpr const char* SqlServerDefaultListNode = "SqlServerDefaultListNode";
inline constexpr const char* SqlServerDatabaseSecurityNode = "SqlServerDatabaseSecurityNode";
inline constexpr const char* SqlServerUserListNode = "SqlServerUserListNode";
// A host inside the database security host, so its two role lists lie one level deeper than the
// users and schemas beside it.
inline constexpr const char* SqlServerRoleHostNode = "SqlServerRoleHostNode";
inline constexpr const char* SqlServerRoleList1Node = "SqlServerRoleList1Node";
inline constexpr const char* SqlServerRoleList2Node = "SqlServerRoleList2Node";
inline constexpr const char* SqlServerSchemaListNode = "SqlServerSchemaListNode";
// The number is the tab's position in the security host: users, roles and schemas come first, so
// this list is the fourth.
inline constexpr const char* SqlServerDatabaseSecurityList4Node = "SqlServerDatabaseSecurityList4Node";
inline constexpr const char* SqlServerDatabaseSecurityList5Node = "SqlServerDatabaseSecurityList5Node";
inline constexpr const char* SqlServerDatabaseSecurityList6Node = "SqlServerDatabaseSecurityList6Node";
// Hangs from the connection home, so no database has been chosen on the way here, unlike
// SqlServerDatabaseSecurityNode. Lists 3 to 5 are again numbered by tab position, after logins and
// server roles.
inline constexpr const char* SqlServerServerSecurityNode = "SqlServerServerSecurityNode";
inline constexpr const char* SqlServerLoginListNode = "SqlServerLoginListNode";
inline constexpr const char* SqlServerServerRoleListNode = "SqlServerServerRoleListNode";
inline constexpr const char* SqlServerServerSecurityList3Node = "SqlServerServerSecurityList3Node";
inline constexpr const char* SqlServerServerSecurityList4Node = "SqlServerServerSecurityList4Node";
inline constexpr const char* SqlServerServerSecurityList5Node = "SqlServerServerSecurityList5Node";
inline constexpr const char* SqlServerServerObjectHostNode = "SqlServerServerObjectHostNode";
inline constexpr const char* SqlServerServerObjectListNode = "SqlServerServerObjectListNode";
inline constexpr const char* SqlServerServerLogHostNode = "SqlServerServerLogHostNode";
inline constexpr const char* SqlServerLogListNode = "SqlServerLogListNode";
// Opened by a row of SqlServerLogListNode, and also the child of its own rows.
inline constexpr const char* SqlServerLogEntryListNode = "SqlServerLogEntryListNode";
inline constexpr const char* SqlServerAgentHostNode = "SqlServerAgentHostNode";
// Has an action list of its own, A::Jobs, because a selected job can be started or stopped; agent
// lists 2 to 4 share the plain one.
inline constexpr const char* SqlServerJobListNode = "SqlServerJobListNode";
inline constexpr const char* SqlServerAgentList2Node = "SqlServerAgentList2Node";
inline constexpr const char* SqlServerAgentList3Node = "SqlServerAgentList3Node";
inline constexpr const char* SqlServerAgentList4Node = "SqlServerAgentList4Node";
// Kept apart from SqlServerLogListNode because its rows open the agent's own entry list.
inline constexpr const char* SqlServerAgentLogListNode = "SqlServerAgentLogListNode";
inline constexpr const char* SqlServerAgentLogEntryListNode = "SqlServerAgentLogEntryListNode";

}  // namespace QuarnLib::SqlServerNodes
