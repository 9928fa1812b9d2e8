// The names of the application's own navigation nodes. The node factory
// builds these nodes itself; every other name goes to the node catalogue of
// the parent screen's database kind. Code that opens a node uses these same
// texts.
#pragma once

namespace QuarnLib::NodeNames {

// The root: the saved bridge profiles.
inline constexpr const char* RootNode = "RootNode";
// The menu of the database kinds the build offers.
inline constexpr const char* KindChooserNode = "KindChooserNode";
// The saved connections of one database kind.
inline constexpr const char* MySqlConnectionsNode = "MySqlConnectionsNode";
inline constexpr const char* SqlServerConnectionsNode = "SqlServerConnectionsNode";
inline constexpr const char* OracleConnectionsNode = "OracleConnectionsNode";
inline constexpr const char* PostgreSqlConnectionsNode = "PostgreSqlConnectionsNode";
inline constexpr const char* DB2ConnectionsNode = "DB2ConnectionsNode";
inline constexpr const char* AccessConnectionsNode = "AccessConnectionsNode";
inline constexpr const char* MongoDBConnectionsNode = "MongoDBConnectionsNode";
// Connection nodes of the two further kinds (no catalogue, model or form).
inline constexpr const char* ExtraKindAConnectionsNode = "ExtraKindAConnectionsNode";
inline constexpr const char* ExtraKindBConnectionsNode = "ExtraKindBConnectionsNode";
// The filter and sort conditions of a table's data.
inline constexpr const char* FilterNode = "FilterNode";
inline constexpr const char* SortNode = "SortNode";
// The named colours: to edit them, or to pick one from a form.
inline constexpr const char* NamedColorsNode = "NamedColorsNode";
inline constexpr const char* ColorPickNode = "ColorPickNode";
// The rows of a table (the child of the catalogues' table-data nodes).
inline constexpr const char* TableDataNode = "TableDataNode";
// The local file browser and its folder-browse variant.
inline constexpr const char* FileBrowserNode = "FileBrowserNode";
inline constexpr const char* FolderBrowseNode = "FolderBrowseNode";
// The query screen of a database.
inline constexpr const char* QueryNode = "QueryNode";
// A selection list shown by forms and exports.
inline constexpr const char* SelectNode = "SelectNode";
// The menu of three entries opened from the table data, and its entries.
inline constexpr const char* TableMenuNode = "TableMenuNode";
inline constexpr const char* TableMenuEntry1 = "TableMenuEntry1";
inline constexpr const char* TableMenuEntry2 = "TableMenuEntry2";
inline constexpr const char* TableMenuEntry3 = "TableMenuEntry3";
// The remote file browser; its descriptor comes from the menu providers.
inline constexpr const char* RemoteFileBrowserNode = "RemoteFileBrowserNode";
// The tabbed query studio of a database, and the result of its queries.
inline constexpr const char* QueryStudioNode = "QueryStudioNode";
inline constexpr const char* ObjectResultNode = "ObjectResultNode";
// The catalogues' table-data node of every kind (it opens TableDataNode).
inline constexpr const char* TableDataScreenNode = "TableDataScreenNode";
// The catalogues' alternate table-data grid of every kind.
inline constexpr const char* TableDataAlternateNode = "TableDataAlternateNode";
// The chart definitions of a table, in every kind's catalogue.
inline constexpr const char* ChartListNode = "ChartListNode";

}  // namespace QuarnLib::NodeNames
