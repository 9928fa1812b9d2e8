// The texts of the Oracle tree that travel to the bridge and back and are
// the Oracle tree's own (the ones it shares with MySQL are in
// DictionaryProtocol.h): the bridge types, one per area of the server, the
// methods and node commands no other kind names, and the column names of
// the data dictionary views it answers (ALL_USERS, ALL_VIEWS, ...).
#pragma once

#include <string_view>

namespace QuarnLib::OracleProtocol {

namespace Types {
inline constexpr std::string_view User = "Oracle.User";
inline constexpr std::string_view Table = "Oracle.Table";
inline constexpr std::string_view View = "Oracle.View";
inline constexpr std::string_view Schema = "Oracle.Schema";
inline constexpr std::string_view Package = "Oracle.Package";
inline constexpr std::string_view Procedure = "Oracle.Procedure";
inline constexpr std::string_view Function = "Oracle.Function";
// The command helper's type: a query text run on the connection.
inline constexpr std::string_view Command = "Oracle.Command";
}  // namespace Types

// Query methods that are not a list's title.
namespace Methods {
inline constexpr std::string_view Members = "GetMembers";
}  // namespace Methods

// Texts sent last with a node's own command (an index's is the PostgreSQL
// index lists' one).
namespace Commands {
inline constexpr std::string_view Constraint = "ConstraintScript";
inline constexpr std::string_view Package = "PackageScript";
inline constexpr std::string_view Sequence = "SequenceScript";
inline constexpr std::string_view Synonym = "SynonymScript";
inline constexpr std::string_view ObjectType = "TypeScript";
// A foreign key's script: the object-type word the dictionary's DDL
// generator takes for a referential constraint.
inline constexpr std::string_view ForeignKey = "REF_CONSTRAINT";
}  // namespace Commands

// The constraint type of a foreign key in the dictionary.
inline constexpr std::string_view ForeignKeyType = "R";

namespace Columns {
// The object statement's text in the answer of the script command.
inline constexpr std::string_view Script = "DDL";
inline constexpr std::string_view User = "USERNAME";
inline constexpr std::string_view ConstraintType = "CONSTRAINT_TYPE";
inline constexpr std::string_view View = "VIEW_NAME";
// A package or a stand-alone procedure or function.
inline constexpr std::string_view Routine = "OBJECT_NAME";
inline constexpr std::string_view Member = "PROCEDURE_NAME";
inline constexpr std::string_view Parameter = "ARGUMENT_NAME";
inline constexpr std::string_view Related = "REFERENCED_NAME";
inline constexpr std::string_view Sequence = "SEQUENCE_NAME";
inline constexpr std::string_view Synonym = "SYNONYM_NAME";
inline constexpr std::string_view ObjectType = "TYPE_NAME";
// The cells of a table's column as the columns query answers them and the
// create and alter commands read them (name and type are the shared ones);
// the flags travel as TrueText / FalseText.
inline constexpr std::string_view Length = "DATA_LENGTH";
inline constexpr std::string_view Precision = "DATA_PRECISION";
inline constexpr std::string_view Scale = "DATA_SCALE";
inline constexpr std::string_view Nullable = "NULLABLE";
inline constexpr std::string_view PrimaryKey = "PRIMARY_KEY";
inline constexpr std::string_view Default = "DATA_DEFAULT";
}  // namespace Columns

}  // namespace QuarnLib::OracleProtocol
