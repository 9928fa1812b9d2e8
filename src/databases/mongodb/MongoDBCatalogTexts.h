// The texts only the MongoDB catalogue uses: the type its lists name and
// the title of the collections (which the collection list also queries).
#pragma once

#include <string_view>

namespace QuarnLib::MongoDBCatalogTexts {

// Registered type names of this kind's models.
namespace Types {
inline constexpr const char* BrowserModel = "MongoDBDatabaseBrowserModel";
}  // namespace Types

namespace Titles {
inline constexpr std::string_view Collections = "Collections";
}  // namespace Titles

}  // namespace QuarnLib::MongoDBCatalogTexts
