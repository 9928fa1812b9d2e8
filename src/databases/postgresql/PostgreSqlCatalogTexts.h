// The texts only the PostgreSQL catalogue uses: the types its nodes name and
// the titles and images no other node shares.
#pragma once

#include <string_view>

namespace QuarnLib::PostgreSqlCatalogTexts {

// Registered type names of this kind's models.
namespace Types {
inline constexpr const char* BrowserModel = "PostgreSqlDatabaseBrowserModel";
inline constexpr const char* TableDataModel = "PostgreSqlTableDataModel";
}  // namespace Types

// Titles of one node each (the lists query the method of their title).
namespace Titles {
inline constexpr std::string_view Domains = "Domains";
inline constexpr std::string_view Arguments = "Arguments";
inline constexpr std::string_view SchemaObjects = "SchemaObjects";
}  // namespace Titles

// Images of one node each.
namespace Images {
inline constexpr std::string_view Domains = "domains";
inline constexpr std::string_view SchemaObjects = "schemaobjects";
}  // namespace Images

}  // namespace QuarnLib::PostgreSqlCatalogTexts
