// The MongoDB tree: what each node's screen shows and what its rows open.
// Neither the navigation mode nor the screen width changes any node.
#include <array>

#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "databases/connections/SavedConnectionKind.h"
#include "databases/mongodb/MongoDBActionLists.h"
#include "databases/mongodb/MongoDBCatalogTables.h"
#include "databases/mongodb/MongoDBCatalogTexts.h"
#include "databases/mongodb/MongoDBNodeNames.h"
#include "model/protocol/MongoDBProtocol.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/NodeNames.h"

namespace QuarnLib {

namespace {

namespace N = MongoDBNodes;
namespace T = CatalogTitles;
namespace I = CatalogImages;
namespace S = CatalogActions;
namespace A = MongoDBActions;
using AdapterChoice::ColumnsOnly;
using AdapterChoice::TilesOnly;
using AdapterChoice::TilesThenColumns;

constexpr const char* Browser = MongoDBCatalogTexts::Types::BrowserModel;
constexpr const char* Menu = TypeNames::ChoiceActionModel;
// The menus are titled like the menu of the database kinds, and show the
// name of what they belong to: the server menu its connection's, so that it
// does not read like the database list it offers.
constexpr std::string_view Menus = T::Databases;

const std::array<NodeRow, 10> Nodes = {{
    {.Name = N::MongoDBServerMenu, .Title = Menus, .Tabs = {N::MongoDBDatabaseList}, .Model = Menu,
     .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .TitleColumn = ConnectionKeys::Name,
     .Actions = A::ServerMenu},
    {.Name = N::MongoDBDatabaseList, .Title = T::Databases, .Child = N::MongoDBDatabaseMenu, .Model = Browser,
     .Adapters = TilesThenColumns, .RowButton = true, .Image = I::DatabaseList, .Actions = A::DatabaseList},
    {.Name = N::MongoDBDatabaseMenu, .Title = Menus, .Tabs = {N::MongoDBCollectionList, N::MongoDBUserList},
     .Model = Menu, .Adapters = TilesOnly, .SubNodes = true, .RowButton = true, .TitleColumn = ConnectionKeys::Name,
     .Actions = S::TabHostBackFirst},
    {.Name = N::MongoDBCollectionList, .Title = MongoDBCatalogTexts::Titles::Collections,
     .Child = N::MongoDBCollectionMenu, .Model = Browser, .Adapters = TilesThenColumns, .RowButton = true,
     .Image = I::Database, .Actions = S::PlainList},
    {.Name = N::MongoDBUserList, .Title = T::Users, .Model = Browser, .Adapters = TilesThenColumns, .Image = I::User,
     .Actions = S::PlainList},
    {.Name = N::MongoDBCollectionMenu, .Title = Menus,
     .Tabs = {N::MongoDBCollectionRowList, N::MongoDBCollectionIndexList}, .Model = Menu, .Adapters = TilesOnly,
     .SubNodes = true, .RowButton = true, .TitleColumn = MongoDBProtocol::Columns::Collection,
     .Actions = S::TabHostBackFirst},
    // The documents open nothing: MongoDB has no row form.
    {.Name = N::MongoDBCollectionRowList, .Title = T::Rows, .Model = Browser, .Adapters = ColumnsOnly,
     .Image = I::Column, .Actions = A::Documents},
    {.Name = N::MongoDBCollectionIndexList, .Title = T::Indexes, .Model = Browser, .Adapters = TilesThenColumns,
     .Image = I::Index, .Actions = S::PlainList},
    // Shared by every kind: a table's paged data (shown in the paged rows
    // grid, or it would show nothing), and its charts.
    SharedNodeRows::TableDataScreen(),
    SharedNodeRows::ChartList(),
}};

}  // namespace

std::span<const NodeRow> MongoDBNodeTable() { return Nodes; }

}  // namespace QuarnLib
