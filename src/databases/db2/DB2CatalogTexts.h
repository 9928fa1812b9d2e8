// The texts only the DB2 catalogue uses: the types its nodes name and the
// titles no other kind shares (the lists query the method of their title
// but where DB2Protocol names another).
#pragma once

#include <string_view>

namespace QuarnLib::DB2CatalogTexts {

// Registered type names of this kind's models.
namespace Types {
inline constexpr const char* BrowserModel = "DB2DatabaseBrowserModel";
}  // namespace Types

namespace Titles {
inline constexpr std::string_view Aliases = "Aliases";
inline constexpr std::string_view QueryTables = "QueryTables";
inline constexpr std::string_view Tablespaces = "Tablespaces";
inline constexpr std::string_view Routines = "Routines";
inline constexpr std::string_view Methods = "Methods";
inline constexpr std::string_view Modules = "Modules";
inline constexpr std::string_view Authorities = "Authorities";
}  // namespace Titles

}  // namespace QuarnLib::DB2CatalogTexts
