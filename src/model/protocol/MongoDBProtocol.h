// The texts of the MongoDB tree that travel to the bridge and back: the one
// bridge type of its lists, and the column that names a collection. A
// database row and an index row are named by the connection form's name
// key, a user row by its user-name key (databases/connections).
#pragma once

#include <string_view>

namespace QuarnLib::MongoDBProtocol {

namespace Types {
inline constexpr std::string_view Server = "MongoDB.Server";
// The command helper's type: a query text run on the connection.
inline constexpr std::string_view Command = "MongoDB.Command";
}  // namespace Types

namespace Columns {
inline constexpr std::string_view Collection = "Collection";
}  // namespace Columns

}  // namespace QuarnLib::MongoDBProtocol
