// The MySQL tree: what each node's screen shows and what its rows open.
#include <array>

#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "databases/mysql/MySqlActionLists.h"
#include "databases/mysql/MySqlCatalogTables.h"
#include "databases/mysql/MySqlCatalogTexts.h"
#include "databases/mysql/MySqlNodeNames.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/MySqlProtocol.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/NodeNames.h"

namespace QuarnLib {

namespace {

namespace N = MySqlNodes;
namespace T = CatalogTitles;
namespace I = CatalogImages;
namespace OwnImage = MySqlCatalogTexts::Images;
namespace Type = MySqlCatalogTexts::Types;
namespace A = MySqlActions;
namespace S = CatalogActions;
namespace Col = DictionaryProtocol::Columns;
namespace OwnCol = MySqlProtocol::Columns;
using AdapterChoice::ColumnsOnly;
using AdapterChoice::ColumnsThenTiles;
using AdapterChoice::TilesOnly;
using AdapterChoice::TilesThenColumns;

// The model type name for the plain lists of this tree. Such a row differs from its neighbours
// only in title, image, actions and child, because one model type serves them all. The designer
// node is the exception among the lists written out below: it names TableColumnsModel, since it
// edits the columns of one table instead of browsing.
constexpr const char* Browser = Type::BrowserModel;
// The model type name for the three tab hosts: the server, database and table menus. Each of them
// pairs it with Tabs, TilesOnly, SubNodes and RowButton, so a new menu node needs the same set of
// fields. It comes from the shell's type names, not from the MySQL texts, so it is not a type of
// this kind alone.
constexpr const char* Menu = TypeNames::ChoiceActionModel;
// The table list and the table rows offer their longer lists above this width.
constexpr double WideAbove = 363;

// Rows link to each other by name: the server menu's tab MySqlDatabaseList has the child
// MySqlDatabaseMenu, whose tab MySqlTableList has the child MySqlTableMenu. A name used in Tabs or
// Child therefore needs a row here. In the rows written out in full, RowButton is set exactly
// where there are Tabs or a Child. MySqlViewColumnList has the same text as its title, so changing
// CatalogTitles::Columns renames that node too. Designated initialisers must follow the field
// order of NodeRow. The count must match the rows: one row too many does not compile, while one
// too few leaves a default-valued row at the end.
const std::array<NodeRow, 27> Nodes = {{
    {.Name = N::MySqlServerMenu, .Title = T::TabHost, .Tabs = {N::MySqlUserList, N::MySqlDatabaseList}, .Model = Menu,
     .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .TitleColumn = BridgeProtocol::NameColumn,
     .Actions = S::TabHostBackFirst},
    {.Name = N::MySqlUserList, .Title = T::Users, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = OwnImage::User, .Actions = A::List},
    {.Name = N::MySqlDatabaseList, .Title = T::Databases, .Child = N::MySqlDatabaseMenu,
     .CompactChild = N::MySqlTableList, .Model = Browser, .Adapters = TilesThenColumns, .RowButton = true,
     .Image = OwnImage::DatabaseList, .CompactImage = OwnImage::Database, .Actions = A::List},
    {.Name = N::MySqlDatabaseMenu, .Title = T::TabHost,
     .Tabs = {N::MySqlTableList, N::MySqlViewList, N::MySqlIndexList, N::MySqlProcedureList, N::MySqlFunctionList,
              N::MySqlTriggerList},
     .Model = Menu, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .TitleColumn = OwnCol::Database,
     .Image = OwnImage::Database, .Actions = S::TabHostBackFirst},
    {.Name = N::MySqlTableList, .Title = T::Tables, .Child = N::MySqlTableMenu,
     .CompactChild = NodeNames::TableDataScreenNode, .Model = Browser, .Adapters = TilesThenColumns,
     .RowButton = true, .Image = I::Table, .Actions = A::TableListNarrow, .WideActions = A::TableListWide,
     .WideAbove = WideAbove, .CompactActions = A::ParentList},
    {.Name = N::MySqlTableDesign, .Title = T::Design, .Model = Type::TableColumnsModel,
     .Screen = Type::TableAddEditScreen, .Detail = Type::ColumnDetailScreen, .Adapters = ColumnsOnly,
     .Actions = A::TableDesign},
    {.Name = N::MySqlTableMenu, .Title = T::TabHost,
     .Tabs = {N::MySqlTableColumnList, N::MySqlTableConstraintList, N::MySqlTableIndexList, N::MySqlTableTriggerList,
              N::MySqlTableRowList, N::MySqlTableSharedModelList},
     .Model = Menu, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .TitleColumn = Col::TableName,
     .Actions = S::TabHostBackFirst},
    {.Name = N::MySqlViewList, .Title = T::Views, .Child = N::MySqlViewColumnList, .Model = Browser,
     .Adapters = TilesThenColumns, .RowButton = true, .Image = I::View, .Actions = A::ParentList},
    {.Name = N::MySqlProcedureList, .Title = T::Procedures, .Child = N::MySqlProcedureParameterList,
     .Model = Browser, .Adapters = TilesThenColumns, .RowButton = true, .Image = I::Procedure,
     .Actions = A::ParentList},
    {.Name = N::MySqlFunctionList, .Title = T::Functions, .Child = N::MySqlFunctionParameterList, .Model = Browser,
     .Adapters = TilesThenColumns, .RowButton = true, .Image = I::Function, .Actions = A::ParentList},
    {.Name = N::MySqlIndexList, .Title = T::Indexes, .Child = N::MySqlIndexColumnList, .Model = Browser,
     .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Index, .Actions = A::List},
    {.Name = N::MySqlTriggerList, .Title = T::Triggers, .Model = Browser, .Adapters = TilesThenColumns,
     .Image = I::Trigger, .Actions = A::ParentList},
    {.Name = N::MySqlTableColumnList, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Column, .Actions = A::List},
    SharedNodeRows::TableRowList(N::MySqlTableRowList, Browser),
    {.Name = N::MySqlTableIndexList, .Title = T::Indexes, .Child = N::MySqlTableIndexColumnList, .Model = Browser,
     .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Index, .Actions = A::List},
    {.Name = N::MySqlTableConstraintList, .Title = T::Constraints, .Child = N::MySqlConstraintColumnList,
     .Model = Browser, .Adapters = TilesThenColumns, .RowButton = true, .Image = I::Constraint, .Actions = A::List},
    {.Name = N::MySqlTableTriggerList, .Title = T::Triggers, .Model = Browser, .Adapters = TilesThenColumns,
     .Image = I::Trigger, .Actions = A::ParentList},
    {.Name = N::MySqlIndexColumnList, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .TitleColumn = Col::Index, .Image = I::Column, .Actions = A::List},
    {.Name = N::MySqlTableIndexColumnList, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .TitleColumn = Col::Index, .Image = I::Column, .Actions = A::List},
    {.Name = N::MySqlConstraintColumnList, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .TitleColumn = Col::Constraint, .Image = I::Column, .Actions = A::List},
    SharedNodeRows::FormFieldList(N::MySqlTableSharedModelList),
    SharedNodeRows::ChartList(),
    {.Name = N::MySqlViewColumnList, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .TitleColumn = Col::TableName, .Image = I::Column, .Actions = A::List},
    {.Name = N::MySqlProcedureParameterList, .Title = T::Parameters, .Model = Browser, .Adapters = ColumnsThenTiles,
     .TitleColumn = OwnCol::Routine, .Image = I::Parameter, .Actions = A::List},
    {.Name = N::MySqlFunctionParameterList, .Title = T::Parameters, .Model = Browser, .Adapters = ColumnsThenTiles,
     .TitleColumn = OwnCol::Routine, .Image = I::Parameter, .Actions = A::List},
    // Shared by every kind: a table's alternate grid and its paged data.
    SharedNodeRows::TableDataAlternate(S::TableDataAlternateBackFirst),
    SharedNodeRows::TableDataScreen(),
}};

}  // namespace

// The span is a view of the 27 rows above, not a copy. Nodes has static storage, so the view stays
// valid after the call and callers need not keep or free anything. The array is private to its
// source file, which makes this function the only way to reach it, and the const element type
// keeps callers from changing a row. MySqlNodeCatalog::Tables passes it on together with the
// command table, so a node name has to be spelled from the same MySqlNodes constants in both.
std::span<const NodeRow> MySqlNodeTable() { return Nodes; }

}  // namespace QuarnLib
