// The MongoDB tree's bridge commands: every query below the database list
// sends the selected database first, and the collection's lists the
// selected collection second. No list has a command of its own.
#include <array>

#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "databases/connections/SavedConnectionKind.h"
#include "databases/mongodb/MongoDBCatalogTables.h"
#include "databases/mongodb/MongoDBCatalogTexts.h"
#include "databases/mongodb/MongoDBNodeNames.h"
#include "model/protocol/MongoDBProtocol.h"

namespace QuarnLib {

namespace {

namespace N = MongoDBNodes;
namespace T = CatalogTitles;
namespace Type = MongoDBProtocol::Types;
namespace Col = MongoDBProtocol::Columns;
namespace Key = ConnectionKeys;

constexpr MapEntry Database = From(Key::Name, N::MongoDBDatabaseList);
constexpr MapEntry Collection = From(Col::Collection, N::MongoDBCollectionList);

// The rows of a table: its rows list and its paged data ask alike.
const CommandRow TableRows = {.Node = N::MongoDBCollectionRowList, .TypeName = Type::Server, .QueryMethod = T::Rows,
    .ParameterMap = {Database, Collection}};

const std::array<CommandRow, 6> Commands = {{
    {.Node = N::MongoDBDatabaseList, .TypeName = Type::Server, .QueryMethod = T::Databases,
     .ParameterNames = {Key::Name}},
    {.Node = N::MongoDBCollectionList, .TypeName = Type::Server, .QueryMethod = MongoDBCatalogTexts::Titles::Collections,
     .ParameterNames = {Col::Collection}, .ParameterMap = {Database}},
    {.Node = N::MongoDBUserList, .TypeName = Type::Server, .QueryMethod = T::Users, .ParameterNames = {Key::UserName},
     .ParameterMap = {Database}},
    TableRows,
    // An index row is named by the name column.
    {.Node = N::MongoDBCollectionIndexList, .TypeName = Type::Server, .QueryMethod = T::Indexes,
     .ParameterNames = {Key::Name}, .ParameterMap = {Database, Collection}},
    SharedNodeRows::TableDataQuery(TableRows),
}};

}  // namespace

std::span<const CommandRow> MongoDBCommandTable() { return Commands; }

}  // namespace QuarnLib
