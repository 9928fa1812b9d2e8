// The names of the MongoDB tree's own nodes, in the order of the tree. The
// table-data and chart-list nodes are shared by every kind
// (shell/nodes/NodeNames.h).
#pragma once

namespace QuarnLib::MongoDBNodes {

inline constexpr const char* MongoDBServerMenu = "MongoDBServerMenu";
inline constexpr const char* MongoDBDatabaseList = "MongoDBDatabaseList";
inline constexpr const char* MongoDBDatabaseMenu = "MongoDBDatabaseMenu";
inline constexpr const char* MongoDBCollectionList = "MongoDBCollectionList";
inline constexpr const char* MongoDBUserList = "MongoDBUserList";
inline constexpr const char* MongoDBCollectionMenu = "MongoDBCollectionMenu";
inline constexpr const char* MongoDBCollectionRowList = "MongoDBCollectionRowList";
inline constexpr const char* MongoDBCollectionIndexList = "MongoDBCollectionIndexList";

}  // namespace QuarnLib::MongoDBNodes
