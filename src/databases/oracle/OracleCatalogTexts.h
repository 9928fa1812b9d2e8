// The texts only the Oracle catalogue uses: the types its nodes name, the
// titles of its own lists (each also the list's query method) and the
// images no other kind shares.
#pragma once

#include <string_view>

namespace QuarnLib::OracleCatalogTexts {

// Registered type names of this kind's models and screens.
namespace Types {
inline constexpr const char* BrowserModel = "OracleDatabaseBrowserModel";
inline constexpr const char* TableColumnsModel = "OracleTableColumnsModel";
inline constexpr const char* TableAddEditScreen = "OracleTableAddEditScreenController";
inline constexpr const char* ColumnDetailScreen = "OracleColumnDetailScreenController";
}  // namespace Types

namespace Titles {
inline constexpr std::string_view Packages = "Packages";
inline constexpr std::string_view Sequences = "Sequences";
inline constexpr std::string_view Synonyms = "Synonyms";
inline constexpr std::string_view ObjectTypes = "ObjectTypes";
// The objects that use the selected one, and those it uses.
inline constexpr std::string_view Dependents = "Dependents";
inline constexpr std::string_view Dependencies = "Dependencies";
}  // namespace Titles

namespace Images {
inline constexpr std::string_view User = "oracleuser";
inline constexpr std::string_view Package = "package";
inline constexpr std::string_view Sequence = "sequence";
inline constexpr std::string_view Synonym = "synonym";
inline constexpr std::string_view ObjectType = "objecttype";
inline constexpr std::string_view Dependents = "dependents";
inline constexpr std::string_view Dependencies = "dependencies";
}  // namespace Images

}  // namespace QuarnLib::OracleCatalogTexts
