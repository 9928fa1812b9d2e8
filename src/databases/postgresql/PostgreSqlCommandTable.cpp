// The PostgreSQL tree's bridge commands: each database node's query, its own
// command, and where their parameters come from.
#include <array>

#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "databases/postgresql/PostgreSqlCatalogTables.h"
#include "databases/postgresql/PostgreSqlCatalogTexts.h"
#include "databases/postgresql/PostgreSqlNodeNames.h"
#include "model/protocol/PostgreSqlProtocol.h"

namespace QuarnLib {

namespace {

namespace N = PostgreSqlNodes;
namespace T = CatalogTitles;
namespace OwnTitle = PostgreSqlCatalogTexts::Titles;
namespace Type = PostgreSqlProtocol::Types;
namespace Method = PostgreSqlProtocol::Methods;
namespace Command = PostgreSqlProtocol::Commands;
namespace Col = PostgreSqlProtocol::Columns;

// The entries most maps share: the database, schema and table of the
// selected rows above.
constexpr MapEntry Database = From(Col::Database, N::PostgreSqlDatabaseListNode);
// An entry pairs a column with the node whose selected row supplies it. Database comes first in
// every map that has entries, and Schema, where present, comes last. The list of schemas itself
// maps only Database, since no schema has been chosen at that level.
constexpr MapEntry Schema = From(Col::Schema, N::PostgreSqlSchemaListNode);
// Fits only nodes below the table list. The columns of a view take the same column name from the
// view list instead, because no table list lies above them. For the columns of a table's index or
// constraint this entry stands last, in the place where other maps have Schema.
constexpr MapEntry Table = From(Col::TableName, N::PostgreSqlTableListNode);

// The rows of a table: its rows list and its paged data ask alike.
const CommandRow TableRows = {.Node = N::PostgreSqlTableRowsNode, .TypeName = Type::Tables, .QueryMethod = T::Rows,
    .ParameterMap = {Database, Table, Schema}};

// ParameterNames are the values of a node's own command, sent in the order written. A name also
// found in ParameterMap is read from the level above, the others from the selected row. For a
// table's constraints, Constraint comes from the row and TableName from the table list. The
// schema's triggers use the same command text as a table's, but take TriggerTable from the row, as
// no table was selected above. Rows without CommandText, such as the column lists, name no
// command. Function arguments map FunctionIdentity rather than Function: PostgreSQL allows
// overloads, so a name alone can match several functions.
const std::array<CommandRow, 23> Commands = {{
    {.Node = N::PostgreSqlUserListNode, .TypeName = Type::Users, .QueryMethod = Method::LoginRoles,
     .ParameterNames = {Col::User}},
    {.Node = N::PostgreSqlDatabaseListNode, .TypeName = Type::Browser, .QueryMethod = T::Databases,
     .ParameterNames = {Col::Database}},
    {.Node = N::PostgreSqlSchemaListNode, .TypeName = Type::Browser, .QueryMethod = T::Schemas,
     .ParameterNames = {Col::Schema}, .ParameterMap = {Database}},
    {.Node = N::PostgreSqlDomainListNode, .TypeName = Type::Browser, .QueryMethod = OwnTitle::Domains,
     .ParameterNames = {Col::Domain}, .ParameterMap = {Database, Schema}},
    {.Node = N::PostgreSqlDomainConstraintListNode, .TypeName = Type::Browser, .QueryMethod = Method::DomainConstraints,
     .CommandText = Command::DomainConstraint, .ParameterNames = {Col::Constraint},
     .ParameterMap = {Database, From(Col::Domain, N::PostgreSqlDomainListNode), Schema}},
    {.Node = N::PostgreSqlFunctionListNode, .TypeName = Type::Functions, .QueryMethod = T::Functions,
     .CommandText = Command::Function, .ParameterNames = {Col::Function}, .ParameterMap = {Database, Schema}},
    {.Node = N::PostgreSqlFunctionParameterListNode, .TypeName = Type::Functions, .QueryMethod = OwnTitle::Arguments,
     .ParameterNames = {Col::Parameter},
     .ParameterMap = {Database, From(Col::FunctionIdentity, N::PostgreSqlFunctionListNode), Schema}},
    {.Node = N::PostgreSqlSchemaObjectListNode, .TypeName = Type::Browser, .QueryMethod = OwnTitle::SchemaObjects,
     .ParameterNames = {Col::SchemaObject}, .ParameterMap = {Database, Schema}},
    {.Node = N::PostgreSqlTableListNode, .TypeName = Type::Tables, .QueryMethod = T::Tables,
     .CommandText = Command::Table, .ParameterNames = {Col::TableName}, .ParameterMap = {Database, Schema}},
    {.Node = N::PostgreSqlSchemaTriggerListNode, .TypeName = Type::Browser, .QueryMethod = T::Triggers,
     .CommandText = Command::Triggers, .ParameterNames = {Col::Trigger, Col::TriggerTable},
     .ParameterMap = {Database, Schema}},
    {.Node = N::PostgreSqlViewListNode, .TypeName = Type::Views, .QueryMethod = T::Views,
     .CommandText = Command::View, .ParameterNames = {Col::TableName}, .ParameterMap = {Database, Schema}},
    // A view's name travels under the table-name column.
    {.Node = N::PostgreSqlViewColumnListNode, .TypeName = Type::Views, .QueryMethod = T::Columns,
     .ParameterNames = {Col::ColumnName},
     .ParameterMap = {Database, From(Col::TableName, N::PostgreSqlViewListNode), Schema}},
    {.Node = N::PostgreSqlSchemaIndexListNode, .TypeName = Type::Browser, .QueryMethod = T::Indexes,
     .CommandText = Command::Indexes, .ParameterNames = {Col::Index}, .ParameterMap = {Database, Schema}},
    // No schema: the index row names its table.
    {.Node = N::PostgreSqlSchemaIndexColumnListNode, .TypeName = Type::Browser, .QueryMethod = Method::IndexColumns,
     .ParameterNames = {Col::ColumnName},
     .ParameterMap = {Database, From(Col::Index, N::PostgreSqlSchemaIndexListNode),
                      From(Col::IndexTable, N::PostgreSqlSchemaIndexListNode)}},
    {.Node = N::PostgreSqlTableColumnListNode, .TypeName = Type::Tables, .QueryMethod = T::Columns,
     .ParameterNames = {Col::ColumnName}, .ParameterMap = {Database, Table, Schema}},
    {.Node = N::PostgreSqlTableIndexListNode, .TypeName = Type::Tables, .QueryMethod = T::Indexes,
     .CommandText = Command::Indexes, .ParameterNames = {Col::Index}, .ParameterMap = {Database, Table, Schema}},
    {.Node = N::PostgreSqlTableIndexColumnListNode, .TypeName = Type::Tables, .QueryMethod = Method::IndexColumns,
     .ParameterNames = {Col::ColumnName},
     .ParameterMap = {Database, From(Col::Index, N::PostgreSqlTableIndexListNode), Table}},
    {.Node = N::PostgreSqlTableConstraintListNode, .TypeName = Type::Tables, .QueryMethod = T::Constraints,
     .CommandText = Command::Constraint, .ParameterNames = {Col::Constraint, Col::TableName},
     .ParameterMap = {Database, Table, Schema}},
    {.Node = N::PostgreSqlConstraintColumnListNode, .TypeName = Type::Tables, .QueryMethod = Method::ConstraintColumns,
     .ParameterNames = {Col::ColumnName},
     .ParameterMap = {Database, From(Col::Constraint, N::PostgreSqlTableConstraintListNode), Table}},
    {.Node = N::PostgreSqlTableTriggerListNode, .TypeName = Type::Tables, .QueryMethod = T::Triggers,
     .CommandText = Command::Triggers, .ParameterNames = {Col::Trigger, Col::TableName},
     .ParameterMap = {Database, Table, Schema}},
    {.Node = N::PostgreSqlTableRuleListNode, .TypeName = Type::Tables, .QueryMethod = T::Rules,
     .CommandText = Command::Rule, .ParameterNames = {Col::Rule, Col::TableName},
     .ParameterMap = {Database, Table, Schema}},
    TableRows,
    SharedNodeRows::TableDataQuery(TableRows),
}};

}  // namespace

// Returns a view of the static array, valid until the program ends. TableRows must stay defined
// above the array, because objects in one source file are initialised in order and the last two
// rows are made from it: one is a copy, the other is derived by the shared helper. The size must
// follow the rows: 23 is 21 written in place plus those two. A larger number would compile and
// leave empty rows at the end.
std::span<const CommandRow> PostgreSqlCommandTable() { return Commands; }

}  // namespace QuarnLib
