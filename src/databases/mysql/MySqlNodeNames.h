// The names of the MySQL tree's own nodes, in the order of the tree. The
// table-data, alternate grid and chart-list nodes are shared by every kind
// (shell/nodes/NodeNames.h). The view-column list is named by the columns
// title itself.
#pragma once

#include "databases/catalog/CatalogTexts.h"

namespace QuarnLib::MySqlNodes {

inline constexpr const char* MySqlServerMenu = "MySqlServerMenu";
inline constexpr const char* MySqlUserList = "MySqlUserList";
inline constexpr const char* MySqlDatabaseList = "MySqlDatabaseList";
inline constexpr const char* MySqlDatabaseMenu = "MySqlDatabaseMenu";
inline constexpr const char* MySqlTableList = "MySqlTableList";
inline constexpr const char* MySqlTableDesign = "MySqlTableDesign";
inline constexpr const char* MySqlTableMenu = "MySqlTableMenu";
inline constexpr const char* MySqlViewList = "MySqlViewList";
inline constexpr const char* MySqlProcedureList = "MySqlProcedureList";
inline constexpr const char* MySqlFunctionList = "MySqlFunctionList";
inline constexpr const char* MySqlIndexList = "MySqlIndexList";
inline constexpr const char* MySqlTriggerList = "MySqlTriggerList";
inline constexpr const char* MySqlTableColumnList = "MySqlTableColumnList";
inline constexpr const char* MySqlTableRowList = "MySqlTableRowList";
inline constexpr const char* MySqlTableIndexList = "MySqlTableIndexList";
inline constexpr const char* MySqlTableConstraintList = "MySqlTableConstraintList";
inline constexpr const char* MySqlTableTriggerList = "MySqlTableTriggerList";
inline constexpr const char* MySqlIndexColumnList = "MySqlIndexColumnList";
inline constexpr const char* MySqlTableIndexColumnList = "MySqlTableIndexColumnList";
inline constexpr const char* MySqlConstraintColumnList = "MySqlConstraintColumnList";
inline constexpr const char* MySqlTableSharedModelList = "MySqlTableSharedModelList";
inline constexpr std::string_view MySqlViewColumnList = CatalogTitles::Columns;
inline constexpr const char* MySqlProcedureParameterList = "MySqlProcedureParameterList";
inline constexpr const char* MySqlFunctionParameterList = "MySqlFunctionParameterList";

}  // namespace QuarnLib::MySqlNodes
