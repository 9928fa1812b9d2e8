// The texts of the Access tree that travel to the bridge and back and are
// the Access tree's own: the bridge types (the file's tables, its saved
// queries, its linked tables and the catalogue of its other objects) and the
// column names of the rows it answers.
#pragma once

#include <string_view>

namespace QuarnLib::AccessProtocol {

namespace Types {
inline constexpr std::string_view Table = "Access.Table";
inline constexpr std::string_view Query = "Access.Query";
inline constexpr std::string_view Link = "Access.Link";
inline constexpr std::string_view Catalog = "Access.Catalog";
// The command helper's type: a query text run on the connection.
inline constexpr std::string_view Command = "Access.Command";
}  // namespace Types

// Texts sent last with a node's own command.
namespace Commands {
inline constexpr std::string_view LinkedTable = "LinkScript";
inline constexpr std::string_view Relation = "RelationScript";
inline constexpr std::string_view Form = "FormScript";
inline constexpr std::string_view Report = "ReportScript";
inline constexpr std::string_view Macro = "MacroScript";
}  // namespace Commands

namespace Columns {
inline constexpr std::string_view Column = "ColumnName";
inline constexpr std::string_view Index = "IndexName";
inline constexpr std::string_view IndexColumn = "IndexColumn";
inline constexpr std::string_view QueryColumn = "QueryColumn";
inline constexpr std::string_view LinkedTable = "LinkedTable";
inline constexpr std::string_view Relation = "RelationName";
inline constexpr std::string_view Form = "FormName";
inline constexpr std::string_view Report = "ReportName";
inline constexpr std::string_view Macro = "MacroName";
}  // namespace Columns

}  // namespace QuarnLib::AccessProtocol
