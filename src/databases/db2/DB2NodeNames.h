// The names of the DB2 tree's own nodes, in the order of the tree. The
// table-data, alternate grid and chart-list nodes are shared by every kind
// (shell/nodes/NodeNames.h).
#pragma once

namespace QuarnLib::DB2Nodes {

// The node and command tables are joined through these names: this one has a row in both, and
// parameter maps point back to it as the source of the schema.
inline constexpr const char* DB2SchemaList = "DB2SchemaList";
// A menu node: it has tabs and no command row, like the other four names that end in Menu.
inline constexpr const char* DB2SchemaMenu = "DB2SchemaMenu";
inline constexpr const char* DB2TableList = "DB2TableList";
inline constexpr const char* DB2TableMenu = "DB2TableMenu";
inline constexpr const char* DB2TableColumnList = "DB2TableColumnList";
// The browser rule gives this list as its RowList, the one whose rows can be changed.
inline constexpr const char* DB2TableRowList = "DB2TableRowList";
inline constexpr const char* DB2TableIndexList = "DB2TableIndexList";
// Takes index name and index schema from the DB2TableIndexList row, not from the schema list.
inline constexpr const char* DB2TableIndexColumnList = "DB2TableIndexColumnList";
inline constexpr const char* DB2TableConstraintList = "DB2TableConstraintList";
inline constexpr const char* DB2TableConstraintColumnList = "DB2TableConstraintColumnList";
inline constexpr const char* DB2TableTriggerList = "DB2TableTriggerList";
// Built by the shared form field row; it has no query in the command table.
inline constexpr const char* DB2TableSharedModelList = "DB2TableSharedModelList";
inline constexpr const char* DB2ViewList = "DB2ViewList";
inline constexpr const char* DB2ViewMenu = "DB2ViewMenu";
inline constexpr const char* DB2ViewColumnList = "DB2ViewColumnList";
inline constexpr const char* DB2ViewTriggerList = "DB2ViewTriggerList";
// Shows the schema's aliases.
inline constexpr const char* DB2LeafListA = "DB2LeafListA";
// Shows the schema's query tables.
inline constexpr const char* DB2LeafListB = "DB2LeafListB";
inline constexpr const char* DB2TriggerList = "DB2TriggerList";
inline constexpr const char* DB2IndexList = "DB2IndexList";
inline constexpr const char* DB2IndexColumnList = "DB2IndexColumnList";
// Shows tablespaces; its query takes no parameter, though it is a tab of the schema menu.
inline constexpr const char* DB2LeafListC = "DB2LeafListC";
inline constexpr const char* DB2RoutineMenu = "DB2RoutineMenu";
inline constexpr const char* DB2ProcedureList = "DB2ProcedureList";
inline constexpr const char* DB2ProcedureParameterList = "DB2ProcedureParameterList";
inline constexpr const char* DB2FunctionList = "DB2FunctionList";
inline constexpr const char* DB2FunctionParameterList = "DB2FunctionParameterList";
inline constexpr const char* DB2PackageList = "DB2PackageList";
// Shows methods; the specific name of a row selects the parameters in DB2RoutineParameterListA.
inline constexpr const char* DB2RoutineListA = "DB2RoutineListA";
inline constexpr const char* DB2RoutineParameterListA = "DB2RoutineParameterListA";
// Shows modules and, unlike DB2RoutineListA, has no child.
inline constexpr const char* DB2RoutineListB = "DB2RoutineListB";
inline constexpr const char* DB2SecurityMenu = "DB2SecurityMenu";
inline constexpr const char* DB2UserList = "DB2UserList";
// Shows authorities, with the grantee as parameter name.
inline constexpr const char* DB2LeafListD = "DB2LeafListD";

}  // namespace QuarnLib::DB2Nodes
