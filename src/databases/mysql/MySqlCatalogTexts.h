// The texts only the MySQL catalogue uses: the types its nodes name and the
// images no other kind shares.
#pragma once

#include <string_view>

namespace QuarnLib::MySqlCatalogTexts {

// Registered type names of this kind's models and screens.
namespace Types {
inline constexpr const char* BrowserModel = "MySqlDatabaseBrowserModel";
inline constexpr const char* TableColumnsModel = "MySqlTableColumnsModel";
inline constexpr const char* TableAddEditScreen = "MySqlTableAddEditScreenController";
inline constexpr const char* ColumnDetailScreen = "MySqlColumnDetailScreenController";
}  // namespace Types

namespace Images {
inline constexpr std::string_view User = "mysqluser";
inline constexpr std::string_view Database = "database";
inline constexpr std::string_view DatabaseList = "databaselist";
}  // namespace Images

}  // namespace QuarnLib::MySqlCatalogTexts
