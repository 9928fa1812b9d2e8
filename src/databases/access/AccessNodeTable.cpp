// The Access tree: what each node's screen shows and what its rows open. A
// database file has no user, schema or database level: the tree starts at
// its tables and its other objects.
#include <array>

#include "databases/access/AccessActionLists.h"
#include "databases/access/AccessCatalogTables.h"
#include "databases/access/AccessCatalogTexts.h"
#include "databases/access/AccessNodeNames.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "model/protocol/AccessProtocol.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/NodeNames.h"

namespace QuarnLib {

namespace {

namespace N = AccessNodes;
namespace T = CatalogTitles;
namespace OwnTitle = AccessCatalogTexts::Titles;
namespace I = CatalogImages;
namespace OwnImage = AccessCatalogTexts::Images;
namespace A = AccessActions;
namespace OwnCol = AccessProtocol::Columns;
using AdapterChoice::ColumnsThenTiles;
using AdapterChoice::TilesOnly;
using AdapterChoice::TilesThenColumns;

// Every node row here that names this model must match the name AccessDatabaseBrowserModel is
// registered under, so both take it from the same constant.
constexpr const char* Browser = AccessCatalogTexts::Types::BrowserModel;

// A list of the file's objects: its rows open `child` (or nothing).
NodeRow ObjectList(std::string_view name, std::string_view title, std::string_view child, std::string_view image,
                   const ActionList& actions) {
  // The open button follows from the child: the index list names AccessIndexColumnList and gets a
  // button, while the relations list passes an empty child and gets none.
  return {.Name = name, .Title = title, .Child = child, .Model = Browser, .Adapters = TilesThenColumns,
          .RowButton = !child.empty(), .Image = image, .Actions = actions};
}

// The columns of a selected object, titled by that object's `titleColumn`.
NodeRow ColumnList(std::string_view name, std::string_view titleColumn) {
  // Child and RowButton keep their defaults, so a column row opens nothing. An empty titleColumn
  // leaves the field unset, as for AccessTableColumnList; the index columns are titled by the
  // index selected one level up.
  return {.Name = name, .Title = T::Columns, .Model = Browser, .Adapters = ColumnsThenTiles,
          .TitleColumn = titleColumn, .Image = I::Column, .Actions = A::ColumnList};
}

// Builds a tab host whose rows are its tabs, in the order of `entries`. Each entry has to be the
// Name of a row in the table below, or the tab would have no screen described here.
NodeRow MenuOf(std::string_view name, std::vector<std::string_view> entries, std::string_view titleColumn) {
  return {.Name = name, .Title = OwnTitle::Menu, .Tabs = std::move(entries), .Model = TypeNames::ChoiceActionModel,
          .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .TitleColumn = titleColumn,
          .Actions = A::Menu};
}

// The size is written out and has to follow the rows: one row too many does not compile, but one
// too few leaves an empty row with no name at the end. The rows hold vectors, so the table is
// filled during static initialization, and start-up code in other source files must not count on
// it being ready.
const std::array<NodeRow, 18> Nodes = {{
    MenuOf(N::AccessDatabaseMenu,
           {N::AccessTableList, N::AccessObjectListA, N::AccessObjectListB, N::AccessLeafListA, N::AccessLeafListB,
            N::AccessLeafListC, N::AccessLeafListD},
           {}),
    {.Name = N::AccessTableList, .Title = T::Tables, .Child = N::AccessTableMenu,
     .CompactChild = NodeNames::TableDataScreenNode, .Model = Browser, .Adapters = TilesThenColumns,
     .RowButton = true, .Image = I::Table, .Actions = A::ObjectList},
    MenuOf(N::AccessTableMenu,
           {N::AccessTableColumnList, N::AccessTableIndexList, N::AccessTableRowList, N::AccessTableSharedModelList},
           AccessCatalogTexts::Columns::Table),
    ColumnList(N::AccessTableColumnList, {}),
    SharedNodeRows::TableRowList(N::AccessTableRowList, Browser),
    ObjectList(N::AccessTableIndexList, T::Indexes, N::AccessIndexColumnList, I::Index, A::ObjectList),
    SharedNodeRows::FormFieldList(N::AccessTableSharedModelList),
    SharedNodeRows::ChartList(),
    ColumnList(N::AccessIndexColumnList, OwnCol::Index),
    // Its rows open nothing: the column list answers when asked by name.
    ObjectList(N::AccessObjectListA, OwnTitle::Queries, {}, OwnImage::Query, A::ObjectList),
    ColumnList(N::AccessObjectColumnListA, AccessCatalogTexts::Columns::Query),
    ObjectList(N::AccessObjectListB, OwnTitle::LinkedTables, N::AccessObjectColumnListB, OwnImage::LinkedTable,
               A::ObjectList),
    ColumnList(N::AccessObjectColumnListB, OwnCol::LinkedTable),
    ObjectList(N::AccessLeafListA, OwnTitle::Relations, {}, OwnImage::Relation, A::ObjectList),
    ObjectList(N::AccessLeafListB, OwnTitle::Forms, {}, OwnImage::Form, A::ObjectList),
    ObjectList(N::AccessLeafListC, OwnTitle::Reports, {}, OwnImage::Report, A::LeafList),
    ObjectList(N::AccessLeafListD, OwnTitle::Macros, {}, OwnImage::Macro, A::LeafList),
    SharedNodeRows::TableDataScreen(),
}};

}  // namespace

// The span points into the static array and copies nothing, so callers may keep it for the life of
// the program.
std::span<const NodeRow> AccessNodeTable() { return Nodes; }

}  // namespace QuarnLib
