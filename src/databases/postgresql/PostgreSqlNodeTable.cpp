// The PostgreSQL tree: what each node's screen shows and what its rows open.
#include <array>

#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "databases/postgresql/PostgreSqlActionLists.h"
#include "databases/postgresql/PostgreSqlCatalogTables.h"
#include "databases/postgresql/PostgreSqlCatalogTexts.h"
#include "databases/postgresql/PostgreSqlNodeNames.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/PostgreSqlProtocol.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/NodeNames.h"

namespace QuarnLib {

namespace {

namespace N = PostgreSqlNodes;
namespace T = CatalogTitles;
namespace OwnTitle = PostgreSqlCatalogTexts::Titles;
namespace I = CatalogImages;
namespace OwnImage = PostgreSqlCatalogTexts::Images;
namespace A = PostgreSqlActions;
namespace S = CatalogActions;
namespace Col = PostgreSqlProtocol::Columns;
using AdapterChoice::ColumnsOnly;
using AdapterChoice::ColumnsThenTiles;
using AdapterChoice::TilesOnly;
using AdapterChoice::TilesThenColumns;

// The model of the rows that list something from the server: users, databases, schemas, the
// objects of a schema or table, and a table's rows through SharedNodeRows::TableRowList. It is a
// text and not a type, so the table creates no model and this file needs no model header. One
// model can serve so many nodes because what differs between them, such as title, child, image and
// actions, stands in each node's row. The form field list and the chart list are made without a
// model name from here, and the two table-data rows take TableDataModel instead.
constexpr const char* Browser = PostgreSqlCatalogTexts::Types::BrowserModel;
// The model of the three tab hosts: the connection, schema and table home nodes. Their rows follow
// one pattern that a new host should keep: Tables of contents stand in Tabs and no Child is set,
// SubNodes is true, Adapters is TilesOnly, and the title and actions are the shared TabHost ones.
// Only TitleColumn differs in kind, since it names the column of the row the host was opened from:
// the connection's name, the schema or the table name.
constexpr const char* TabModel = TypeNames::ChoiceActionModel;

// One row a node, linked by name: Child and CompactChild name the node a row opens, Tabs the nodes
// a host shows. From the database list the path runs to the schema list, schema home, its table
// list tab, table home and, say, the column list; by CompactChild it runs from schema list to
// table list to the table data. Actions is set by hand and does not follow from Child: domains
// have a child but use A::List, table triggers have none but use A::ParentList. The size 29 is 26
// own nodes plus 3 shared ones; raise it with each new row, as a larger size would leave empty
// rows at the end.
const std::array<NodeRow, 29> Nodes = {{
    {.Name = N::PostgreSqlConnectionHomeNode, .Title = T::TabHost,
     .Tabs = {N::PostgreSqlUserListNode, N::PostgreSqlDatabaseListNode},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true,
     .TitleColumn = BridgeProtocol::NameColumn, .Actions = S::TabHost},
    {.Name = N::PostgreSqlUserListNode, .Title = T::Users, .Model = Browser, .Adapters = ColumnsThenTiles,
     .RowButton = false, .Image = I::Users, .Actions = A::List},
    {.Name = N::PostgreSqlDatabaseListNode, .Title = T::Databases, .Child = N::PostgreSqlSchemaListNode,
     .Model = Browser, .Adapters = TilesThenColumns, .RowButton = true, .Image = I::Databases, .Actions = A::List},
    {.Name = N::PostgreSqlSchemaListNode, .Title = T::Schemas,
     .Child = N::PostgreSqlSchemaHomeNode, .CompactChild = N::PostgreSqlTableListNode,
     .Model = Browser, .Adapters = TilesThenColumns, .RowButton = true, .Image = I::Schemas, .Actions = A::List},
    {.Name = N::PostgreSqlSchemaHomeNode, .Title = T::TabHost,
     .Tabs = {N::PostgreSqlDomainListNode, N::PostgreSqlFunctionListNode, N::PostgreSqlSchemaObjectListNode,
              N::PostgreSqlTableListNode, N::PostgreSqlSchemaTriggerListNode, N::PostgreSqlViewListNode,
              N::PostgreSqlSchemaIndexListNode},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .TitleColumn = Col::Schema,
     .Image = I::Schema, .Actions = S::TabHost},
    {.Name = N::PostgreSqlDomainListNode, .Title = OwnTitle::Domains, .Child = N::PostgreSqlDomainConstraintListNode,
     .Model = Browser, .Adapters = ColumnsThenTiles, .RowButton = true, .Image = OwnImage::Domains,
     .Actions = A::List},
    {.Name = N::PostgreSqlDomainConstraintListNode, .Title = T::Constraints, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = I::Constraints, .Actions = A::LeafList},
    {.Name = N::PostgreSqlFunctionListNode, .Title = T::Functions, .Child = N::PostgreSqlFunctionParameterListNode,
     .Model = Browser, .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Functions,
     .Actions = A::ParentList},
    {.Name = N::PostgreSqlFunctionParameterListNode, .Title = OwnTitle::Arguments, .Model = Browser,
     .Adapters = ColumnsThenTiles, .TitleColumn = Col::Function, .Image = I::Parameters, .Actions = A::List},
    {.Name = N::PostgreSqlSchemaObjectListNode, .Title = OwnTitle::SchemaObjects, .Model = Browser,
     .Adapters = ColumnsThenTiles, .Image = OwnImage::SchemaObjects, .Actions = A::List},
    {.Name = N::PostgreSqlTableListNode, .Title = T::Tables,
     .Child = N::PostgreSqlTableHomeNode, .CompactChild = NodeNames::TableDataScreenNode,
     .Model = Browser, .Adapters = TilesThenColumns, .RowButton = true, .Image = I::Tables, .Actions = A::ParentList},
    {.Name = N::PostgreSqlSchemaTriggerListNode, .Title = T::Triggers, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Triggers, .Actions = A::LeafList},
    {.Name = N::PostgreSqlViewListNode, .Title = T::Views, .Child = N::PostgreSqlViewColumnListNode, .Model = Browser,
     .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Views, .Actions = A::ParentList},
    {.Name = N::PostgreSqlViewColumnListNode, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .TitleColumn = Col::TableName, .Image = I::Generic, .Actions = A::List},
    {.Name = N::PostgreSqlSchemaIndexListNode, .Title = T::Indexes, .Child = N::PostgreSqlSchemaIndexColumnListNode,
     .Model = Browser, .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Indexes,
     .Actions = A::ParentList},
    {.Name = N::PostgreSqlSchemaIndexColumnListNode, .Title = T::Columns, .Model = Browser,
     .Adapters = ColumnsThenTiles, .TitleColumn = Col::Index, .Image = I::Generic, .Actions = A::List},
    {.Name = N::PostgreSqlTableHomeNode, .Title = T::TabHost,
     .Tabs = {N::PostgreSqlTableColumnListNode, N::PostgreSqlTableIndexListNode, N::PostgreSqlTableConstraintListNode,
              N::PostgreSqlTableTriggerListNode, N::PostgreSqlTableRuleListNode, N::PostgreSqlTableRowsNode,
              N::PostgreSqlFormFieldListNode},
     .Model = TabModel, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .TitleColumn = Col::TableName,
     .Actions = S::TabHost},
    {.Name = N::PostgreSqlTableColumnListNode, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Generic, .Actions = A::List},
    {.Name = N::PostgreSqlTableIndexListNode, .Title = T::Indexes, .Child = N::PostgreSqlTableIndexColumnListNode,
     .Model = Browser, .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Indexes,
     .Actions = A::ParentList},
    {.Name = N::PostgreSqlTableIndexColumnListNode, .Title = T::Columns, .Model = Browser,
     .Adapters = ColumnsThenTiles, .TitleColumn = Col::Index, .Image = I::Generic, .Actions = A::List},
    {.Name = N::PostgreSqlTableConstraintListNode, .Title = T::Constraints,
     .Child = N::PostgreSqlConstraintColumnListNode, .Model = Browser, .Adapters = ColumnsThenTiles,
     .RowButton = true, .Image = I::Constraints, .Actions = A::ParentList},
    {.Name = N::PostgreSqlConstraintColumnListNode, .Title = T::Columns, .Model = Browser,
     .Adapters = ColumnsThenTiles, .TitleColumn = Col::Constraint, .Image = I::Generic, .Actions = A::List},
    {.Name = N::PostgreSqlTableTriggerListNode, .Title = T::Triggers, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Triggers, .Actions = A::ParentList},
    {.Name = N::PostgreSqlTableRuleListNode, .Title = T::Rules, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Rules, .Actions = A::ParentList},
    SharedNodeRows::TableRowList(N::PostgreSqlTableRowsNode, Browser, I::Generic),
    SharedNodeRows::FormFieldList(N::PostgreSqlFormFieldListNode, I::Generic),
    // Shared by every kind: a table's paged data, its alternate grid, and its charts.
    SharedNodeRows::TableDataScreen(PostgreSqlCatalogTexts::Types::TableDataModel),
    SharedNodeRows::TableDataAlternate(S::TableDataAlternate, PostgreSqlCatalogTexts::Types::TableDataModel),
    SharedNodeRows::ChartList(I::Generic),
}};

}  // namespace

// Gives a view of the array, not a copy: the span carries the address and the 29 rows' count, and
// stays valid while the program runs because Nodes has static storage. Callers can read the rows
// but not change them. Nodes is const and not constexpr, so it may be filled during start-up; a
// static initializer in another source file must not call this, since the order between files is
// not fixed. PostgreSqlNodeCatalog::Tables() calls it anew for each GetNode and pairs it with the
// command table.
std::span<const NodeRow> PostgreSqlNodeTable() { return Nodes; }

}  // namespace QuarnLib
