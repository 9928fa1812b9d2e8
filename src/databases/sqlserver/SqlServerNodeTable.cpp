// The SQL Server tree: what each node's screen shows and what its rows open.
#include <array>

#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "databases/sqlserver/SqlServerActionLists.h"
#include "databases/sqlserver/SqlServerCatalogTables.h"
#include "databases/sqlserver/SqlServerCatalogTexts.h"
#include "databases/sqlserver/SqlServerNodeNames.h"
#include "model/protocol/SqlServerProtocol.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/NodeNames.h"

namespace QuarnLib {

namespace {

namespace N = SqlServerNodes;
namespace T = CatalogTitles;
namespace OwnTitle = SqlServerCatalogTexts::Titles;
namespace I = CatalogImages;
namespace OwnImage = SqlServerCatalogTexts::Images;
namespace A = SqlServerActions;
namespace S = CatalogActions;
namespace Col = SqlServerProtocol::Columns;
using AdapterChoice::ColumnsOnly;
using AdapterChoice::ColumnsThenTiles;
using AdapterChoice::TilesOnly;
using AdapterChoice::TilesThenColumns;

// Model of the root host and of the lists filled from the bridge, including the table-rows node,
// which receives it through SharedNodeRows. The root is the one row that pairs it with SubNodes,
// so the model has to handle both cases: sub-nodes as rows for a tab host, query rows for the
// rest. The table designer and the shared table-data screens name other models. The value is a
// type name held as text, so a wrong name still compiles; a renamed class must be followed up in
// the text.
constexpr const char* Browser = SqlServerCatalogTexts::Types::BrowserModel;
// Model of the twelve hosts below the root, whose rows are the nodes in Tabs. Each of these rows
// also sets TilesOnly, SubNodes and RowButton and leaves Child out, since a tab leads to its own
// node and not to one common child. The hosts opened from a database, table or view row add a
// TitleColumn naming that object's column; the inner hosts, such as functions or types, carry a
// fixed title instead. A new host should follow the same pattern.
constexpr const char* TabModel = TypeNames::ChoiceActionModel;
// The table list offers its longer list above this width.
constexpr double TablesWideAbove = 429;

// One row per node: the 66 names of SqlServerNodes plus three shared nodes make 69. Change the
// count with the rows: too many rows fail to compile, but too few leave empty rows at the end
// without an error. Fields must stay in NodeRow's declaration order, and one left out keeps its
// default. To add a tab, give it a row and list its name in the host's Tabs. Example path:
// DatabaseListNode opens SqlServerDatabaseHomeNode, its tab TableListNode opens
// SqlServerTableHomeNode; in the compact layout the same two lists lead to TableListNode and then
// TableDataScreenNode.
const std::array<NodeRow, 69> Nodes = {{
    {.Name = N::SqlServerConnectionHomeNode, .Title = T::TabHost,
     .Tabs = {N::DatabaseListNode, N::SqlServerServerSecurityNode, N::SqlServerServerObjectHostNode,
              N::SqlServerServerLogHostNode, N::SqlServerAgentHostNode},
     .Model = Browser, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true,
     .TitleColumn = Col::NameColumn, .Actions = S::TabHost},
    {.Name = N::DatabaseListNode, .Title = T::Databases,
     .Child = N::SqlServerDatabaseHomeNode, .CompactChild = N::TableListNode,
     .Model = Browser, .Adapters = TilesThenColumns, .RowButton = true,
     .Image = I::Databases, .CompactImage = I::Schemas, .Actions = A::DatabaseList},
    {.Name = N::SqlServerDatabaseHomeNode, .Title = T::TabHost,
     .Tabs = {N::TableListNode, N::SqlServerViewListNode, N::SqlServerDatabaseObjectListNode,
              N::SqlServerCodeObjectHostNode, N::SqlServerDatabaseSecurityNode},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true,
     .TitleColumn = Col::Database, .Image = I::Schemas, .Actions = S::TabHost},
    {.Name = N::TableListNode, .Title = T::Tables,
     .Child = N::SqlServerTableHomeNode, .CompactChild = NodeNames::TableDataScreenNode,
     .Model = Browser, .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Tables,
     .Actions = A::TableListNarrow, .WideActions = A::TableListWide, .WideAbove = TablesWideAbove,
     .CompactActions = A::CompactTableList},
    {.Name = N::SqlServerTableHomeNode, .Title = T::TabHost,
     .Tabs = {N::SqlServerTableColumnListNode, N::SqlServerTableKeyListNode, N::SqlServerTableConstraintListNode,
              N::SqlServerTableTriggerListNode, N::SqlServerTableIndexListNode, N::SqlServerTableStatisticsListNode,
              N::TableRowsNode, N::SqlServerFormFieldListNode},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true,
     .TitleColumn = Col::TableName, .Actions = S::TabHost},
    {.Name = N::SqlServerTableColumnListNode, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Generic, .Actions = A::List},
    {.Name = N::SqlServerTableKeyListNode, .Title = T::Keys, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Key, .Actions = A::ContainerList},
    {.Name = N::SqlServerTableConstraintListNode, .Title = T::Constraints, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::Constraints, .Actions = A::ObjectList},
    {.Name = N::SqlServerTableTriggerListNode, .Title = T::Triggers, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Triggers, .Actions = A::ObjectList},
    {.Name = N::SqlServerTableIndexListNode, .Title = T::Indexes, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Indexes, .Actions = A::ObjectList},
    {.Name = N::SqlServerTableStatisticsListNode, .Title = T::Statistics, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::Statistics, .Actions = A::List},
    SharedNodeRows::TableRowList(N::TableRowsNode, Browser, I::Generic),
    SharedNodeRows::FormFieldList(N::SqlServerFormFieldListNode, I::Generic),
    {.Name = N::TableDesignNode, .Title = Col::TableName, .Model = SqlServerCatalogTexts::Types::TableColumnsModel,
     .Screen = SqlServerCatalogTexts::Types::TableAddEditScreen,
     .Detail = SqlServerCatalogTexts::Types::ColumnDetailScreen, .Adapters = ColumnsOnly, .Actions = A::TableDesign},
    {.Name = N::SqlServerViewListNode, .Title = T::Views, .Child = N::SqlServerViewHomeNode, .Model = Browser,
     .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Views, .Actions = A::ObjectList},
    {.Name = N::SqlServerViewHomeNode, .Title = T::TabHost,
     .Tabs = {N::SqlServerViewColumnListNode, N::SqlServerViewTriggerListNode, N::SqlServerViewIndexListNode,
              N::SqlServerViewStatisticsListNode},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .TitleColumn = Col::View,
     .Actions = S::TabHost},
    {.Name = N::SqlServerViewColumnListNode, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Generic, .Actions = A::List},
    {.Name = N::SqlServerViewTriggerListNode, .Title = T::Triggers, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Triggers, .Actions = A::ObjectList},
    {.Name = N::SqlServerViewIndexListNode, .Title = T::Indexes, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Indexes, .Actions = A::ObjectList},
    {.Name = N::SqlServerViewStatisticsListNode, .Title = T::Statistics, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::Statistics, .Actions = A::List},
    {.Name = N::SqlServerDatabaseObjectListNode, .Title = OwnTitle::DatabaseObjects, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = OwnImage::DatabaseObjects, .Actions = A::ObjectList},
    {.Name = N::SqlServerCodeObjectHostNode, .Title = OwnTitle::CodeObjectHost,
     .Tabs = {N::SqlServerProcedureListNode, N::SqlServerFunctionHostNode, N::SqlServerDatabaseTriggerListNode,
              N::SqlServerCodeObjectListNode, N::SqlServerTypeHostNode, N::SqlServerRuleListNode,
              N::SqlServerDefaultListNode},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .Image = I::CodeObject,
     .Actions = S::TabHost},
    {.Name = N::SqlServerProcedureListNode, .Title = OwnTitle::Procedures,
     .Child = N::SqlServerProcedureParameterListNode, .Model = Browser, .Adapters = ColumnsThenTiles,
     .RowButton = true, .Image = I::CodeObject, .Actions = A::ObjectList},
    {.Name = N::SqlServerProcedureParameterListNode, .Title = T::Parameters, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::Parameters, .Actions = A::List},
    {.Name = N::SqlServerFunctionHostNode, .Title = T::Functions,
     .Tabs = {N::SqlServerFunctionList1Node, N::SqlServerFunctionList2Node, N::SqlServerFunctionList3Node},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .Image = I::Functions,
     .Actions = S::TabHost},
    {.Name = N::SqlServerFunctionList1Node, .Title = OwnTitle::ScalarFunctions,
     .Child = N::SqlServerFunctionParameterList1Node, .Model = Browser, .Adapters = ColumnsThenTiles,
     .RowButton = true, .Image = I::Functions, .Actions = A::ObjectList},
    {.Name = N::SqlServerFunctionParameterList1Node, .Title = T::Parameters, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::Parameters, .Actions = A::List},
    {.Name = N::SqlServerFunctionList2Node, .Title = OwnTitle::TableFunctions,
     .Child = N::SqlServerFunctionParameterListNode, .Model = Browser, .Adapters = ColumnsThenTiles,
     .RowButton = true, .Image = I::Functions, .Actions = A::ObjectList},
    {.Name = N::SqlServerFunctionList3Node, .Title = OwnTitle::AggregateFunctions,
     .Child = N::SqlServerFunctionParameterListNode, .Model = Browser, .Adapters = ColumnsThenTiles,
     .RowButton = true, .Image = I::Functions, .Actions = A::ObjectList},
    {.Name = N::SqlServerFunctionParameterListNode, .Title = T::Parameters, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::Parameters, .Actions = A::List},
    {.Name = N::SqlServerDatabaseTriggerListNode, .Title = T::Triggers, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::Triggers, .Actions = A::ContainerList},
    {.Name = N::SqlServerCodeObjectListNode, .Title = OwnTitle::CodeObjects, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = OwnImage::CodeObjects, .Actions = A::List},
    {.Name = N::SqlServerTypeHostNode, .Title = T::Types,
     .Tabs = {N::SqlServerTypeList1Node, N::SqlServerTypeList2Node, N::SqlServerTypeList3Node,
              N::SqlServerTypeList4Node},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .Image = I::Types,
     .Actions = S::TabHost},
    {.Name = N::SqlServerTypeList1Node, .Title = OwnTitle::AliasTypes, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Types, .Actions = A::ObjectList},
    {.Name = N::SqlServerTypeList2Node, .Title = OwnTitle::TableTypes, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Types, .Actions = A::ObjectList},
    {.Name = N::SqlServerTypeList3Node, .Title = T::Types, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Types, .Actions = A::ObjectList},
    {.Name = N::SqlServerTypeList4Node, .Title = OwnTitle::Assemblies, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Schema, .Actions = A::List},
    {.Name = N::SqlServerRuleListNode, .Title = T::Rules, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Rules, .Actions = A::ObjectList},
    {.Name = N::SqlServerDefaultListNode, .Title = OwnTitle::Defaults, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = OwnImage::Defaults, .Actions = A::ObjectList},
    {.Name = N::SqlServerDatabaseSecurityNode, .Title = T::Security,
     .Tabs = {N::SqlServerUserListNode, N::SqlServerRoleHostNode, N::SqlServerSchemaListNode,
              N::SqlServerDatabaseSecurityList4Node, N::SqlServerDatabaseSecurityList5Node,
              N::SqlServerDatabaseSecurityList6Node},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .Image = I::Key,
     .Actions = S::TabHost},
    {.Name = N::SqlServerUserListNode, .Title = T::Users, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Users, .Actions = A::ObjectList},
    {.Name = N::SqlServerRoleHostNode, .Title = OwnTitle::Roles,
     .Tabs = {N::SqlServerRoleList1Node, N::SqlServerRoleList2Node},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .Image = I::Roles,
     .Actions = S::TabHost},
    {.Name = N::SqlServerRoleList1Node, .Title = OwnTitle::DatabaseRoles, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = OwnImage::DatabaseRoles, .Actions = A::ObjectList},
    {.Name = N::SqlServerRoleList2Node, .Title = Col::Database, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Roles, .Actions = A::ObjectList},
    {.Name = N::SqlServerSchemaListNode, .Title = T::Schemas, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Schema, .Actions = A::ContainerList},
    {.Name = N::SqlServerDatabaseSecurityList4Node, .Title = OwnTitle::Certificates, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::Key, .Actions = A::List},
    {.Name = N::SqlServerDatabaseSecurityList5Node, .Title = OwnTitle::AsymmetricKeys, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::Key, .Actions = A::List},
    {.Name = N::SqlServerDatabaseSecurityList6Node, .Title = T::SecurityList, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = OwnImage::DatabasePermissions, .Actions = A::List},
    {.Name = N::SqlServerServerSecurityNode, .Title = T::Security,
     .Tabs = {N::SqlServerLoginListNode, N::SqlServerServerRoleListNode, N::SqlServerServerSecurityList3Node,
              N::SqlServerServerSecurityList4Node, N::SqlServerServerSecurityList5Node},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .Image = I::Key,
     .Actions = S::TabHost},
    {.Name = N::SqlServerLoginListNode, .Title = OwnTitle::Logins, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Users, .Actions = A::ContainerList},
    {.Name = N::SqlServerServerRoleListNode, .Title = OwnTitle::ServerRoles, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::Roles, .Actions = A::List},
    {.Name = N::SqlServerServerSecurityList3Node, .Title = OwnTitle::Credentials, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::Users, .Actions = A::List},
    {.Name = N::SqlServerServerSecurityList4Node, .Title = OwnTitle::Audits, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = OwnImage::Audits, .Actions = A::List},
    {.Name = N::SqlServerServerSecurityList5Node, .Title = T::SecurityList, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::SecurityList, .Actions = A::List},
    {.Name = N::SqlServerServerObjectHostNode, .Title = OwnTitle::ServerObjectHost,
     .Tabs = {N::SqlServerServerObjectListNode},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true,
     .Image = OwnImage::ServerObjectHost, .Actions = S::TabHostBackFirst},
    {.Name = N::SqlServerServerObjectListNode, .Title = OwnTitle::ServerObjects, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = OwnImage::ServerObjects, .Actions = A::List},
    {.Name = N::SqlServerServerLogHostNode, .Title = OwnTitle::LogHost, .Tabs = {N::SqlServerLogListNode},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .Image = OwnImage::LogHost,
     .Actions = S::TabHost},
    {.Name = N::SqlServerLogListNode, .Title = T::Logs, .Child = N::SqlServerLogEntryListNode, .Model = Browser,
     .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Logs, .Actions = A::List},
    // A row of a log entry opens the entries again (the list it belongs to).
    {.Name = N::SqlServerLogEntryListNode, .Title = T::LogEntries, .Child = N::SqlServerLogEntryListNode,
     .Model = Browser, .Adapters = ColumnsOnly, .TitleColumn = Col::Log, .Image = I::Logs, .Actions = A::LogEntries},
    {.Name = N::SqlServerAgentHostNode, .Title = OwnTitle::AgentHost,
     .Tabs = {N::SqlServerJobListNode, N::SqlServerAgentList2Node, N::SqlServerAgentList3Node,
              N::SqlServerAgentList4Node, N::SqlServerAgentLogListNode},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .Image = I::Agent,
     .Actions = S::TabHost},
    {.Name = N::SqlServerJobListNode, .Title = OwnTitle::Jobs, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Agent, .Actions = A::Jobs},
    {.Name = N::SqlServerAgentList2Node, .Title = OwnTitle::Proxies, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::SecurityList, .Actions = A::List},
    {.Name = N::SqlServerAgentList3Node, .Title = OwnTitle::Alerts, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = OwnImage::Alerts, .Actions = A::List},
    {.Name = N::SqlServerAgentList4Node, .Title = OwnTitle::Operators, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::Users, .Actions = A::List},
    {.Name = N::SqlServerAgentLogListNode, .Title = T::Logs, .Child = N::SqlServerAgentLogEntryListNode,
     .Model = Browser, .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Logs, .Actions = A::List},
    {.Name = N::SqlServerAgentLogEntryListNode, .Title = T::LogEntries, .Child = N::SqlServerLogEntryListNode,
     .Model = Browser, .Adapters = ColumnsOnly, .TitleColumn = Col::Log, .Image = I::Logs, .Actions = A::LogEntries},
    // Shared by every kind: a table's paged data, its alternate grid, and its charts.
    SharedNodeRows::TableDataScreen(SqlServerCatalogTexts::Types::TableDataModel),
    SharedNodeRows::TableDataAlternate(S::TableDataAlternate, SqlServerCatalogTexts::Types::TableDataModel),
    SharedNodeRows::ChartList(I::Generic),
}};

}  // namespace

// Hands out a read-only view of Nodes without copying a row. The array has static storage, so the
// view stays valid after the call and the caller frees nothing; a local array here would leave it
// dangling. Nodes sits in the unnamed namespace, which makes this function the way in for other
// files: SqlServerNodeCatalog::Tables() pairs the view with the command table for the builder. The
// view takes its length from the array, so added rows reach the catalogue with no change here.
std::span<const NodeRow> SqlServerNodeTable() { return Nodes; }

}  // namespace QuarnLib
