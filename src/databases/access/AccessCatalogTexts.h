// The texts only the Access catalogue uses: its browser model's type, the
// titles of its own lists (each also the list's query method) and the
// images no other kind shares. The menus are titled like the menu of
// database kinds, and two column names are the texts of two titles: the
// table column is the design title, the saved query column the table-data
// title.
#pragma once

#include <string_view>

#include "databases/catalog/CatalogTexts.h"

namespace QuarnLib::AccessCatalogTexts {

namespace Types {
inline constexpr const char* BrowserModel = "AccessDatabaseBrowserModel";
}  // namespace Types

namespace Titles {
inline constexpr std::string_view Menu = CatalogTitles::Databases;
inline constexpr std::string_view Queries = "Queries";
inline constexpr std::string_view LinkedTables = "LinkedTables";
inline constexpr std::string_view Relations = "Relations";
inline constexpr std::string_view Forms = "Forms";
inline constexpr std::string_view Reports = "Reports";
inline constexpr std::string_view Macros = "Macros";
}  // namespace Titles

namespace Columns {
inline constexpr std::string_view Table = CatalogTitles::Design;
inline constexpr std::string_view Query = CatalogTitles::TableData;
}  // namespace Columns

namespace Images {
inline constexpr std::string_view Query = "accessquery";
inline constexpr std::string_view LinkedTable = "linkedtable";
inline constexpr std::string_view Relation = "relation";
inline constexpr std::string_view Form = "form";
inline constexpr std::string_view Report = "report";
inline constexpr std::string_view Macro = "macro";
}  // namespace Images

}  // namespace QuarnLib::AccessCatalogTexts
