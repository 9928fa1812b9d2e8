// The MongoDB tree's bridge commands: every query below the database list
// sends the selected database first, and the collection's lists the
// selected collection second. No list has a command of its own.
#include <array>

#include "databases/catalog/CatalogTexts.h"
#include "databases/connections/SavedConnectionKind.h"
#include "databases/mongodb/MongoDBCatalogTables.h"
#include "databases/mongodb/MongoDBCatalogTexts.h"
#include "databases/mongodb/MongoDBNodeNames.h"
#include "model/protocol/MongoDBProtocol.h"
#include "shell/nodes/NodeNames.h"

namespace QuarnLib {

namespace {

namespace N = MongoDBNodes;
namespace T = CatalogTitles;
namespace Type = MongoDBProtocol::Types;
namespace Col = MongoDBProtocol::Columns;
namespace Key = ConnectionKeys;

constexpr MapEntry Database = From(Key::Name, N::MongoDBDatabaseList);
constexpr MapEntry Collection = From(Col::Collection, N::MongoDBCollectionList);

const std::array<CommandRow, 6> Commands = {{
    {.Node = N::MongoDBDatabaseList, .TypeName = Type::Server, .QueryMethod = T::Databases,
     .ParameterNames = {Key::Name}},
    {.Node = N::MongoDBCollectionList, .TypeName = Type::Server, .QueryMethod = MongoDBCatalogTexts::Titles::Collections,
     .ParameterNames = {Col::Collection}, .ParameterMap = {Database}},
    {.Node = N::MongoDBUserList, .TypeName = Type::Server, .QueryMethod = T::Users, .ParameterNames = {Key::UserName},
     .ParameterMap = {Database}},
    {.Node = N::MongoDBCollectionRowList, .TypeName = Type::Server, .QueryMethod = T::Rows,
     .ParameterMap = {Database, Collection}},
    // An index row is named by the name column.
    {.Node = N::MongoDBCollectionIndexList, .TypeName = Type::Server, .QueryMethod = T::Indexes,
     .ParameterNames = {Key::Name}, .ParameterMap = {Database, Collection}},
    // A collection's paged data pages through its documents, or it would
    // show nothing.
    {.Node = NodeNames::TableDataScreenNode, .TypeName = Type::Server, .QueryMethod = T::Rows,
     .ParameterMap = {Database, Collection}},
}};

}  // namespace

std::span<const CommandRow> MongoDBCommandTable() { return Commands; }

}  // namespace QuarnLib
