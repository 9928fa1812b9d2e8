// The names of the Oracle tree's own nodes, in the order of the tree. The
// table-data, alternate grid and chart-list nodes are shared by every kind
// (shell/nodes/NodeNames.h).
#pragma once

namespace QuarnLib::OracleNodes {

// The tree starts here: a user row opens OracleUserMenu, or OracleTableList in the compact form.
// The node table links rows by these texts, so no two may be equal.
inline constexpr const char* OracleUserList = "OracleUserList";
inline constexpr const char* OracleUserMenu = "OracleUserMenu";
inline constexpr const char* OracleTableList = "OracleTableList";
// OracleDesignKind names this node as the designer's, and the node table gives it its own screen
// and detail types.
inline constexpr const char* OracleTableDesign = "OracleTableDesign";
inline constexpr const char* OracleViewList = "OracleViewList";
// Indexes appear twice: this list hangs under the user menu and OracleTableIndexList under the
// table menu, each with its own column list.
inline constexpr const char* OracleIndexList = "OracleIndexList";
inline constexpr const char* OracleIndexColumnList = "OracleIndexColumnList";
// Packages go one level deeper than procedures: package, member, then the member's parameters.
inline constexpr const char* OraclePackageList = "OraclePackageList";
inline constexpr const char* OraclePackageMemberList = "OraclePackageMemberList";
inline constexpr const char* OracleMemberParameterList = "OracleMemberParameterList";
inline constexpr const char* OracleProcedureList = "OracleProcedureList";
inline constexpr const char* OracleProcedureParameterList = "OracleProcedureParameterList";
inline constexpr const char* OracleFunctionList = "OracleFunctionList";
inline constexpr const char* OracleFunctionParameterList = "OracleFunctionParameterList";
inline constexpr const char* OracleTriggerList = "OracleTriggerList";
// The node table titles A, B and C as sequences, synonyms and object types; their rows open
// nothing.
inline constexpr const char* OracleLeafListA = "OracleLeafListA";
inline constexpr const char* OracleLeafListB = "OracleLeafListB";
inline constexpr const char* OracleLeafListC = "OracleLeafListC";
inline constexpr const char* OracleTableMenu = "OracleTableMenu";
inline constexpr const char* OracleTableRowList = "OracleTableRowList";
inline constexpr const char* OracleTableColumnList = "OracleTableColumnList";
inline constexpr const char* OracleTableConstraintList = "OracleTableConstraintList";
inline constexpr const char* OracleConstraintColumnList = "OracleConstraintColumnList";
inline constexpr const char* OracleTableIndexList = "OracleTableIndexList";
inline constexpr const char* OracleTableIndexColumnList = "OracleTableIndexColumnList";
inline constexpr const char* OracleTableTriggerList = "OracleTableTriggerList";
// Its row is built by the shared form field list, not by a helper of the Oracle table.
inline constexpr const char* OracleTableSharedModelList = "OracleTableSharedModelList";
inline constexpr const char* OracleViewMenu = "OracleViewMenu";
inline constexpr const char* OracleViewColumnList = "OracleViewColumnList";
inline constexpr const char* OracleViewTriggerList = "OracleViewTriggerList";
// Titled as dependents, while OracleRelatedListB is titled as dependencies.
inline constexpr const char* OracleRelatedListA = "OracleRelatedListA";
inline constexpr const char* OracleRelatedListB = "OracleRelatedListB";

}  // namespace QuarnLib::OracleNodes
