// The bridge texts the Oracle and MySQL trees share: both read their servers'
// data dictionaries, whose column names are the same words, and both name
// the same query methods and node commands the same way. The app's node
// catalogues and the test bridge read them from here.
#pragma once

#include <string_view>

namespace QuarnLib::DictionaryProtocol {

// Query methods that are not a list's title.
namespace Methods {
inline constexpr std::string_view Users = "GetUsers";
inline constexpr std::string_view IndexColumns = "GetIndexColumns";
inline constexpr std::string_view ConstraintColumns = "GetConstraintColumns";
// The table designer's model method answering the design query's parameters.
inline constexpr std::string_view DesignParameters = "GetQueryParameters";
// The table designer's commands, under the kind's table type: the server's
// data type names, and a table created or altered from its whole column
// table.
inline constexpr std::string_view DataTypes = "GetDataTypes";
inline constexpr std::string_view CreateTable = "CreateTable";
inline constexpr std::string_view AlterTable = "AlterTable";
}  // namespace Methods

// Texts sent last with a node's own command.
namespace Commands {
inline constexpr std::string_view Table = "TableScript";
inline constexpr std::string_view View = "ViewScript";
inline constexpr std::string_view Procedure = "ProcedureScript";
inline constexpr std::string_view Function = "FunctionScript";
inline constexpr std::string_view Trigger = "TriggerScript";
inline constexpr std::string_view Constraint = "ConstraintScript";
}  // namespace Commands

// Column names of the answered rows (the dictionaries' own).
namespace Columns {
inline constexpr std::string_view TableName = "TABLE_NAME";
inline constexpr std::string_view ColumnName = "COLUMN_NAME";
inline constexpr std::string_view DataType = "DATA_TYPE";
inline constexpr std::string_view Constraint = "CONSTRAINT_NAME";
inline constexpr std::string_view Trigger = "TRIGGER_NAME";
inline constexpr std::string_view Index = "INDEX_NAME";
}  // namespace Columns

}  // namespace QuarnLib::DictionaryProtocol
