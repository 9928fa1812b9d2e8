// The DB2 tree: what each node's screen shows and what its rows open.
#include <array>

#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "databases/db2/DB2ActionLists.h"
#include "databases/db2/DB2CatalogTables.h"
#include "databases/db2/DB2CatalogTexts.h"
#include "databases/db2/DB2NodeNames.h"
#include "model/protocol/DB2Protocol.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeNames.h"
#include "shell/theme/ShellImages.h"

namespace QuarnLib {

namespace {

namespace N = DB2Nodes;
namespace T = CatalogTitles;
namespace OwnTitle = DB2CatalogTexts::Titles;
namespace I = CatalogImages;
namespace S = CatalogActions;
namespace A = DB2Actions;
namespace Col = DB2Protocol::Columns;
using AdapterChoice::ColumnsOnly;
using AdapterChoice::ColumnsThenTiles;
using AdapterChoice::TilesOnly;
using AdapterChoice::TilesThenColumns;

// The model of the lists that ask the database, given as text so that this table needs no model
// class. It is the same constant as DB2DatabaseBrowserModel::TypeName, and
// RegisterDB2ConnectionTypes registers that class, so text and class stay in step. A node with
// this model needs a row of the same name in DB2CommandTable, or it has no query to run:
// DB2PackageList, for example, gets its T::Packages query and the schema parameter from there. The
// shared row list takes the name as an argument, since its row is built outside this table.
constexpr const char* Browser = DB2CatalogTexts::Types::BrowserModel;
// The model of the five menu nodes, whose rows come from Tabs and not from a query; hence none of
// them has a row in DB2CommandTable. A menu has no Child, as what a row opens is the tab node
// itself: DB2SchemaMenu lists nine nodes, and one of them, DB2RoutineMenu, is a menu again with
// five. The schema, table and view menus name in TitleColumn the column that identifies the object
// they were opened for, while the routine and security menus have a title text of their own and no
// such column.
constexpr const char* Menu = TypeNames::ChoiceActionModel;

// Child, CompactChild and Tabs link the tree by name, so a name used there needs a row here; one
// without a row yields a bare descriptor. CompactChild skips the menu level: a schema leads to
// DB2TableList instead of DB2SchemaMenu, and a table to its paged data instead of DB2TableMenu. Of
// the rows written out here, those with a Child or Tabs set RowButton and the leaves do not. The
// lists with CommandList or ObjectList actions are the five that have a CommandText in
// DB2CommandTable. The count must match: a row beyond 37 does not compile, and a missing one
// leaves an empty row.
const std::array<NodeRow, 37> Nodes = {{
    {.Name = N::DB2SchemaList, .Title = T::Schemas, .Child = N::DB2SchemaMenu, .CompactChild = N::DB2TableList,
     .Model = Browser, .Adapters = TilesThenColumns, .RowButton = true, .Image = KindTable::DB2.ImageName,
     .CompactImage = I::Schema, .Actions = S::PlainList},
    {.Name = N::DB2SchemaMenu, .Title = T::TabHost,
     .Tabs = {N::DB2TableList, N::DB2ViewList, N::DB2LeafListA, N::DB2LeafListB, N::DB2TriggerList, N::DB2IndexList,
              N::DB2LeafListC, N::DB2RoutineMenu, N::DB2SecurityMenu},
     .Model = Menu, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .TitleColumn = Col::Schema,
     .Image = I::Schema, .Actions = S::TabHost},
    {.Name = N::DB2TableList, .Title = T::Tables, .Child = N::DB2TableMenu,
     .CompactChild = NodeNames::TableDataScreenNode, .Model = Browser, .Adapters = ColumnsThenTiles,
     .RowButton = true, .Image = I::Table, .Actions = A::ObjectList},
    {.Name = N::DB2TableMenu, .Title = T::TabHost,
     .Tabs = {N::DB2TableColumnList, N::DB2TableConstraintList, N::DB2TableIndexList, N::DB2TableTriggerList,
              N::DB2TableRowList, N::DB2TableSharedModelList},
     .Model = Menu, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .TitleColumn = Col::Table,
     .Actions = S::TabHost},
    {.Name = N::DB2TableColumnList, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Column, .Actions = S::PlainList},
    SharedNodeRows::TableRowList(N::DB2TableRowList, Browser),
    {.Name = N::DB2TableIndexList, .Title = T::Indexes, .Child = N::DB2TableIndexColumnList, .Model = Browser,
     .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Index, .Actions = S::PlainList},
    {.Name = N::DB2TableIndexColumnList, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .TitleColumn = Col::Index, .Image = I::Column, .Actions = S::PlainList},
    {.Name = N::DB2TableConstraintList, .Title = T::Constraints, .Child = N::DB2TableConstraintColumnList,
     .Model = Browser, .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Constraint,
     .Actions = S::CommandList},
    {.Name = N::DB2TableConstraintColumnList, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .TitleColumn = Col::Constraint, .Image = I::Column, .Actions = S::PlainList},
    {.Name = N::DB2TableTriggerList, .Title = T::Triggers, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Trigger, .Actions = S::PlainList},
    SharedNodeRows::FormFieldList(N::DB2TableSharedModelList),
    SharedNodeRows::ChartList(),
    {.Name = N::DB2ViewList, .Title = T::Views, .Child = N::DB2ViewMenu, .Model = Browser,
     .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::View, .Actions = A::ObjectList},
    {.Name = N::DB2ViewMenu, .Title = T::TabHost, .Tabs = {N::DB2ViewColumnList, N::DB2ViewTriggerList},
     .Model = Menu, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .TitleColumn = Col::View,
     .Actions = S::TabHost},
    {.Name = N::DB2ViewColumnList, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Column, .Actions = S::PlainList},
    {.Name = N::DB2ViewTriggerList, .Title = T::Triggers, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Trigger, .Actions = S::PlainList},
    {.Name = N::DB2LeafListA, .Title = OwnTitle::Aliases, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::ListC, .Actions = S::PlainList},
    {.Name = N::DB2LeafListB, .Title = OwnTitle::QueryTables, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::ListC, .Actions = S::PlainList},
    {.Name = N::DB2TriggerList, .Title = T::Triggers, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Trigger, .Actions = S::PlainList},
    {.Name = N::DB2IndexList, .Title = T::Indexes, .Child = N::DB2IndexColumnList, .Model = Browser,
     .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Index, .Actions = S::PlainList},
    {.Name = N::DB2IndexColumnList, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .TitleColumn = Col::Index, .Image = I::Column, .Actions = S::PlainList},
    // The tablespaces belong to the database, not to the schema.
    {.Name = N::DB2LeafListC, .Title = OwnTitle::Tablespaces, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = ShellImages::ListImage, .Actions = S::PlainList},
    {.Name = N::DB2RoutineMenu, .Title = OwnTitle::Routines,
     .Tabs = {N::DB2ProcedureList, N::DB2FunctionList, N::DB2PackageList, N::DB2RoutineListA, N::DB2RoutineListB},
     .Model = Menu, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .Image = I::CodeObject,
     .Actions = S::TabHost},
    {.Name = N::DB2ProcedureList, .Title = T::Procedures, .Child = N::DB2ProcedureParameterList, .Model = Browser,
     .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Procedure, .Actions = S::CommandList},
    {.Name = N::DB2ProcedureParameterList, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .TitleColumn = Col::Routine, .Image = I::Parameter, .Actions = S::PlainList},
    {.Name = N::DB2FunctionList, .Title = T::Functions, .Child = N::DB2FunctionParameterList, .Model = Browser,
     .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::Function, .Actions = S::CommandList},
    {.Name = N::DB2FunctionParameterList, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
     .TitleColumn = Col::Routine, .Image = I::Parameter, .Actions = S::PlainList},
    {.Name = N::DB2PackageList, .Title = T::Packages, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::Package, .Actions = S::PlainList},
    {.Name = N::DB2RoutineListA, .Title = OwnTitle::Methods, .Child = N::DB2RoutineParameterListA, .Model = Browser,
     .Adapters = ColumnsThenTiles, .RowButton = true, .Image = I::ListA, .Actions = S::PlainList},
    {.Name = N::DB2RoutineParameterListA, .Title = T::Parameters, .Model = Browser, .Adapters = ColumnsThenTiles,
     .TitleColumn = Col::SpecificName, .Image = I::Parameter, .Actions = S::PlainList},
    {.Name = N::DB2RoutineListB, .Title = OwnTitle::Modules, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::ListA, .Actions = S::PlainList},
    {.Name = N::DB2SecurityMenu, .Title = T::Security, .Tabs = {N::DB2UserList, N::DB2LeafListD}, .Model = Menu,
     .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .Image = I::Security, .Actions = S::TabHost},
    {.Name = N::DB2UserList, .Title = T::Users, .Model = Browser, .Adapters = ColumnsThenTiles, .Image = I::Users,
     .Actions = S::PlainList},
    {.Name = N::DB2LeafListD, .Title = OwnTitle::Authorities, .Model = Browser, .Adapters = ColumnsThenTiles,
     .Image = I::SecurityList, .Actions = S::PlainList},
    // Shared by every kind: a table's alternate grid and its paged data
    // (shown in the paged rows grid, or it would show nothing).
    SharedNodeRows::TableDataAlternate(S::TableDataAlternate),
    SharedNodeRows::TableDataScreen(),
}};

}  // namespace

// Of the 37 rows, 34 are the nodes of DB2Nodes and three are shared: the chart list, the alternate
// grid and the paged data. DB2CommandTable has 29, as the five menus, DB2TableSharedModelList, the
// chart list and the alternate grid have no query row there. A new list therefore takes a name in
// DB2Nodes, a row here, a place in some Child or Tabs, a command row, and a raised count in both
// arrays. The span owns nothing; it points into the static array and stays valid while the program
// runs.
std::span<const NodeRow> DB2NodeTable() { return Nodes; }

}  // namespace QuarnLib
