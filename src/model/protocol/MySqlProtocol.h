// The texts of the MySQL tree that travel to the bridge and back and are
// the MySQL tree's own (the ones it shares with Oracle are in
// DictionaryProtocol.h): the bridge types, one per area of the server, and
// the column names of information_schema and mysql.user it answers. Object
// scripts go to the server type under the shared script method.
#pragma once

#include <string_view>

namespace QuarnLib::MySqlProtocol {

namespace Types {
inline constexpr std::string_view User = "MySql.User";
inline constexpr std::string_view Server = "MySql.Server";
inline constexpr std::string_view Table = "MySql.Table";
inline constexpr std::string_view View = "MySql.View";
inline constexpr std::string_view Procedure = "MySql.Procedure";
inline constexpr std::string_view Function = "MySql.Function";
// The command helper's type: a query text run against the selected database.
inline constexpr std::string_view Query = "MySql.Query";
}  // namespace Types

// An object script's answer column: the prefix, the separator and the
// node's command text. The prefix is a key of the SQL keyboard; the
// separator the row statements' word separator.
inline constexpr std::string_view ScriptPrefix = "CREATE";
inline constexpr std::string_view ScriptSeparator = " ";

namespace Columns {
inline constexpr std::string_view User = "USER_NAME";
inline constexpr std::string_view Database = "SCHEMA_NAME";
inline constexpr std::string_view Routine = "ROUTINE_NAME";
inline constexpr std::string_view Parameter = "PARAMETER_NAME";
// The cells of a table's column as the columns query answers them and the
// create and alter commands read them (name and type are the shared ones).
inline constexpr std::string_view Length = "COLUMN_LENGTH";
inline constexpr std::string_view Precision = "NUMERIC_PRECISION";
inline constexpr std::string_view Scale = "NUMERIC_SCALE";
inline constexpr std::string_view Nullable = "IS_NULLABLE";
inline constexpr std::string_view PrimaryKey = "IS_PRIMARY_KEY";
inline constexpr std::string_view Identity = "IS_IDENTITY";
inline constexpr std::string_view Default = "COLUMN_DEFAULT";
}  // namespace Columns

// The flags of a table's columns as the columns query answers them: the
// null flag as the server's own pair, the primary-key flag as the common
// pair, the identity flag as its own.
namespace Flags {
inline constexpr std::string_view NullTrue = "YES";
inline constexpr std::string_view NullFalse = "NO";
inline constexpr std::string_view CommonTrue = "YES";
inline constexpr std::string_view CommonFalse = "NO";
inline constexpr std::string_view IdentityTrue = "auto_increment";
inline constexpr std::string_view IdentityFalse = "";
}  // namespace Flags

}  // namespace QuarnLib::MySqlProtocol
