// The names of the Access tree's own nodes, in the order of the tree. The
// table-data and chart-list nodes are shared by every kind
// (shell/nodes/NodeNames.h).
#pragma once

namespace QuarnLib::AccessNodes {

inline constexpr const char* AccessDatabaseMenu = "AccessDatabaseMenu";
inline constexpr const char* AccessTableList = "AccessTableList";
inline constexpr const char* AccessTableMenu = "AccessTableMenu";
inline constexpr const char* AccessTableColumnList = "AccessTableColumnList";
inline constexpr const char* AccessTableRowList = "AccessTableRowList";
inline constexpr const char* AccessTableIndexList = "AccessTableIndexList";
inline constexpr const char* AccessTableSharedModelList = "AccessTableSharedModelList";
inline constexpr const char* AccessIndexColumnList = "AccessIndexColumnList";
inline constexpr const char* AccessObjectListA = "AccessObjectListA";
inline constexpr const char* AccessObjectColumnListA = "AccessObjectColumnListA";
inline constexpr const char* AccessObjectListB = "AccessObjectListB";
inline constexpr const char* AccessObjectColumnListB = "AccessObjectColumnListB";
inline constexpr const char* AccessLeafListA = "AccessLeafListA";
inline constexpr const char* AccessLeafListB = "AccessLeafListB";
inline constexpr const char* AccessLeafListC = "AccessLeafListC";
inline constexpr const char* AccessLeafListD = "AccessLeafListD";

}  // namespace QuarnLib::AccessNodes
