// The MySQL tree's bridge commands: each database node's query, its own
// command, and where their parameters come from. Every map that is not
// empty ends with the selected database.
#include <array>

#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "databases/mysql/MySqlCatalogTables.h"
#include "databases/mysql/MySqlNodeNames.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/MySqlProtocol.h"

namespace QuarnLib {

namespace {

namespace N = MySqlNodes;
namespace T = CatalogTitles;
namespace Type = MySqlProtocol::Types;
namespace Method = DictionaryProtocol::Methods;
namespace Command = DictionaryProtocol::Commands;
namespace Col = DictionaryProtocol::Columns;
namespace OwnCol = MySqlProtocol::Columns;

// Pairs a column with the list whose selected row supplies it. The column key is MySQL's own, not
// one of the shared dictionary's, and must be the one the database list names in its
// ParameterNames. Maps put this entry last because the order of a map is the order of the
// parameters.
constexpr MapEntry Database = From(OwnCol::Database, N::MySqlDatabaseList);
// Fits only nodes reached through the table list. The columns of an index from the database's own
// index list take the table name from that index row instead, and a view's columns take it from
// the view list, since no table was selected on either path.
constexpr MapEntry Table = From(Col::TableName, N::MySqlTableList);

// The rows of a table: its rows list and its paged data ask alike.
const CommandRow TableRows = {.Node = N::MySqlTableRowList, .TypeName = Type::Table, .QueryMethod = T::Rows,
    .ParameterMap = {Table, Database}};

// A map runs from the innermost selection outwards. For index ix_day of table orders in database
// shop, the table's index-column list asks with ix_day, orders, shop. The user and database lists
// need no selection and have no map; the design node has none either, but names a ParameterMethod.
// Only tables, views, routines and triggers carry a CommandText. TableRows is copied into the
// array and also shapes the paged query, so it must stay defined above. Keep the size equal to the
// rows: one too many fails to compile, while one too few leaves a blank row at the end without an
// error.
const std::array<CommandRow, 21> Commands = {{
    {.Node = N::MySqlUserList, .TypeName = Type::User, .QueryMethod = Method::Users, .ParameterNames = {OwnCol::User}},
    {.Node = N::MySqlDatabaseList, .TypeName = Type::Server, .QueryMethod = T::Databases,
     .ParameterNames = {OwnCol::Database}},
    {.Node = N::MySqlTableList, .TypeName = Type::Table, .QueryMethod = T::Tables, .CommandText = Command::Table,
     .ParameterNames = {Col::TableName}, .ParameterMap = {Database}},
    {.Node = N::MySqlTableDesign, .TypeName = Type::Table, .QueryMethod = T::Columns,
     .ParameterMethod = Method::DesignParameters},
    {.Node = N::MySqlViewList, .TypeName = Type::View, .QueryMethod = T::Views, .CommandText = Command::View,
     .ParameterNames = {Col::TableName}, .ParameterMap = {Database}},
    {.Node = N::MySqlProcedureList, .TypeName = Type::Procedure, .QueryMethod = T::Procedures,
     .CommandText = Command::Procedure, .ParameterNames = {OwnCol::Routine}, .ParameterMap = {Database}},
    {.Node = N::MySqlFunctionList, .TypeName = Type::Function, .QueryMethod = T::Functions,
     .CommandText = Command::Function, .ParameterNames = {OwnCol::Routine}, .ParameterMap = {Database}},
    {.Node = N::MySqlIndexList, .TypeName = Type::Server, .QueryMethod = T::Indexes, .ParameterNames = {Col::Index},
     .ParameterMap = {Database}},
    {.Node = N::MySqlTriggerList, .TypeName = Type::Server, .QueryMethod = T::Triggers,
     .CommandText = Command::Trigger, .ParameterNames = {Col::Trigger}, .ParameterMap = {Database}},
    {.Node = N::MySqlTableColumnList, .TypeName = Type::Table, .QueryMethod = T::Columns,
     .ParameterNames = {Col::ColumnName}, .ParameterMap = {Table, Database}},
    TableRows,
    SharedNodeRows::TableDataQuery(TableRows),
    {.Node = N::MySqlTableIndexList, .TypeName = Type::Table, .QueryMethod = T::Indexes,
     .ParameterNames = {Col::Index}, .ParameterMap = {Table, Database}},
    {.Node = N::MySqlTableConstraintList, .TypeName = Type::Table, .QueryMethod = T::Constraints,
     .ParameterNames = {Col::Constraint}, .ParameterMap = {Table, Database}},
    {.Node = N::MySqlTableTriggerList, .TypeName = Type::Table, .QueryMethod = T::Triggers,
     .CommandText = Command::Trigger, .ParameterNames = {Col::Trigger}, .ParameterMap = {Table, Database}},
    // The index row names its table.
    {.Node = N::MySqlIndexColumnList, .TypeName = Type::Server, .QueryMethod = Method::IndexColumns,
     .ParameterNames = {Col::ColumnName},
     .ParameterMap = {From(Col::Index, N::MySqlIndexList), From(Col::TableName, N::MySqlIndexList), Database}},
    {.Node = N::MySqlTableIndexColumnList, .TypeName = Type::Table, .QueryMethod = Method::IndexColumns,
     .ParameterNames = {Col::ColumnName},
     .ParameterMap = {From(Col::Index, N::MySqlTableIndexList), Table, Database}},
    {.Node = N::MySqlConstraintColumnList, .TypeName = Type::Table, .QueryMethod = Method::ConstraintColumns,
     .ParameterNames = {Col::ColumnName},
     .ParameterMap = {From(Col::Constraint, N::MySqlTableConstraintList), Table, Database}},
    // A view's name travels under the table-name column.
    {.Node = N::MySqlViewColumnList, .TypeName = Type::View, .QueryMethod = T::Columns,
     .ParameterNames = {Col::ColumnName}, .ParameterMap = {From(Col::TableName, N::MySqlViewList), Database}},
    {.Node = N::MySqlProcedureParameterList, .TypeName = Type::Procedure, .QueryMethod = T::Parameters,
     .ParameterNames = {OwnCol::Parameter},
     .ParameterMap = {From(OwnCol::Routine, N::MySqlProcedureList), Database}},
    {.Node = N::MySqlFunctionParameterList, .TypeName = Type::Function, .QueryMethod = T::Parameters,
     .ParameterNames = {OwnCol::Parameter},
     .ParameterMap = {From(OwnCol::Routine, N::MySqlFunctionList), Database}},
}};

}  // namespace

// The span refers to the static array and owns nothing, so callers may keep it while the program
// runs. Do not call this from another file's static initializer, where the array may not be filled
// yet.
std::span<const CommandRow> MySqlCommandTable() { return Commands; }

}  // namespace QuarnLib
