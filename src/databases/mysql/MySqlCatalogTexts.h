// The texts only the MySQL catalogue uses: the types its nodes name, and
// its names for the images it shares with the other kinds.
#pragma once

#include <string_view>

#include "databases/catalog/CatalogTexts.h"

namespace QuarnLib::MySqlCatalogTexts {

// Registered type names of this kind's models and screens.
namespace Types {
inline constexpr const char* BrowserModel = "MySqlDatabaseBrowserModel";
inline constexpr const char* TableColumnsModel = "MySqlTableColumnsModel";
inline constexpr const char* TableAddEditScreen = "MySqlTableAddEditScreenController";
inline constexpr const char* ColumnDetailScreen = "MySqlColumnDetailScreenController";
}  // namespace Types

// A user row shows the user lists' image of the other kinds.
namespace Images {
inline constexpr std::string_view User = CatalogImages::Users;
inline constexpr std::string_view Database = CatalogImages::Database;
inline constexpr std::string_view DatabaseList = CatalogImages::DatabaseList;
}  // namespace Images

}  // namespace QuarnLib::MySqlCatalogTexts
