// The texts of the DB2 tree that travel to the bridge and back: the bridge
// types, one per area of the server, the query methods that are not a
// list's title, and the column names of the catalogue views it answers
// (DB2's own words, none of them the Oracle or MySQL text of the same word).
#pragma once

#include <string_view>

namespace QuarnLib::DB2Protocol {

namespace Types {
inline constexpr std::string_view Schema = "DB2.Schema";
inline constexpr std::string_view Table = "DB2.Table";
inline constexpr std::string_view View = "DB2.View";
inline constexpr std::string_view Procedure = "DB2.Procedure";
inline constexpr std::string_view Function = "DB2.Function";
inline constexpr std::string_view Routine = "DB2.Routine";
// The command helper's type: a query text run on the connection.
inline constexpr std::string_view Command = "DB2.Command";
}  // namespace Types

// Query methods that are not the title of their list.
namespace Methods {
inline constexpr std::string_view Tablespaces = "GetTablespaces";
inline constexpr std::string_view Methods = "GetMethods";
inline constexpr std::string_view Modules = "GetModules";
}  // namespace Methods

namespace Columns {
inline constexpr std::string_view Schema = "SCHEMANAME";
inline constexpr std::string_view Table = "TABNAME";
inline constexpr std::string_view Column = "COLNAME";
// A table column's place in the primary key (none for the other columns).
inline constexpr std::string_view KeyPosition = "KEYSEQ";
// An index, a view and a routine row name their object and its schema.
inline constexpr std::string_view Index = "INDNAME";
inline constexpr std::string_view IndexSchema = "INDSCHEMA";
inline constexpr std::string_view View = "VIEWNAME";
inline constexpr std::string_view ViewSchema = "VIEWSCHEMA";
inline constexpr std::string_view Constraint = "CONSTNAME";
inline constexpr std::string_view Trigger = "TRIGNAME";
inline constexpr std::string_view Routine = "ROUTINENAME";
inline constexpr std::string_view Parameter = "PARMNAME";
inline constexpr std::string_view Package = "PKGNAME";
inline constexpr std::string_view Tablespace = "TBSPACE";
// The methods and modules, and a method's parameters.
inline constexpr std::string_view SpecificName = "SPECIFICNAME";
inline constexpr std::string_view MethodParameter = "METHODPARMNAME";
inline constexpr std::string_view Grantee = "GRANTEE";
// The object statement's text in the answer of the script command.
inline constexpr std::string_view Script = "TEXT";
}  // namespace Columns

}  // namespace QuarnLib::DB2Protocol
