// The DB2 tree's bridge commands: each database list's query, its own
// command, and where their parameters come from. Every map that is not
// empty ends with the selected schema, but those of the index and view
// lists' children: an index or view row names its object and schema itself.
#include <array>

#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "databases/db2/DB2CatalogTables.h"
#include "databases/db2/DB2CatalogTexts.h"
#include "databases/db2/DB2NodeNames.h"
#include "model/protocol/DB2Protocol.h"
#include "model/protocol/DictionaryProtocol.h"

namespace QuarnLib {

namespace {

namespace N = DB2Nodes;
namespace T = CatalogTitles;
namespace OwnTitle = DB2CatalogTexts::Titles;
namespace Type = DB2Protocol::Types;
namespace OwnMethod = DB2Protocol::Methods;
namespace Method = DictionaryProtocol::Methods;
namespace Command = DictionaryProtocol::Commands;
namespace Col = DB2Protocol::Columns;

// Names the schema parameter by two facts: the column that holds it and the list whose selected
// row supplies it. Maps put the narrower object before it: the columns of a table are asked for
// with the table from DB2TableList and then the schema from DB2SchemaList. A list that reads its
// schema from another row, such as DB2ViewColumnList with Col::ViewSchema, spells out its own
// entry instead of using this one.
constexpr MapEntry Schema = From(Col::Schema, N::DB2SchemaList);
// Ties the table parameter to DB2TableList and to no other list. DB2LeafListA and DB2LeafListB
// also have Col::Table as a parameter name, but a row selected there does not feed this entry. A
// map that uses it therefore belongs to a node reached through a table, as the column, index,
// constraint, trigger and row lists are.
constexpr MapEntry Table = From(Col::Table, N::DB2TableList);

// The rows of a table: its rows list and its paged data ask alike.
const CommandRow TableRows = {.Node = N::DB2TableRowList, .TypeName = Type::Table, .QueryMethod = T::Rows,
    .ParameterMap = {Table, Schema}};

// TypeName and QueryMethod have to be read as a pair, since a method name alone is not unique:
// T::Triggers stands with Type::Table, Type::View and Type::Schema for three lists. Many methods
// are the CatalogTitles texts that also head the screens, so rewording such a title changes the
// query too. DB2SchemaList and DB2LeafListC have no map because their queries take no parameter.
// TableRows must be defined above, as it is copied in here and passed to TableDataQuery. The count
// is part of the type: a row beyond 29 does not compile, and a missing one leaves an empty row at
// the end.
const std::array<CommandRow, 29> Commands = {{
    {.Node = N::DB2SchemaList, .TypeName = Type::Schema, .QueryMethod = T::Schemas, .ParameterNames = {Col::Schema}},
    {.Node = N::DB2TableList, .TypeName = Type::Table, .QueryMethod = T::Tables, .CommandText = Command::Table,
     .ParameterNames = {Col::Table}, .ParameterMap = {Schema}},
    {.Node = N::DB2TableColumnList, .TypeName = Type::Table, .QueryMethod = T::Columns,
     .ParameterNames = {Col::Column}, .ParameterMap = {Table, Schema}},
    TableRows,
    {.Node = N::DB2TableIndexList, .TypeName = Type::Table, .QueryMethod = T::Indexes, .ParameterNames = {Col::Index},
     .ParameterMap = {Table, Schema}},
    {.Node = N::DB2TableIndexColumnList, .TypeName = Type::Table, .QueryMethod = Method::IndexColumns,
     .ParameterNames = {Col::Column},
     .ParameterMap = {From(Col::Index, N::DB2TableIndexList), From(Col::IndexSchema, N::DB2TableIndexList)}},
    {.Node = N::DB2TableConstraintList, .TypeName = Type::Table, .QueryMethod = T::Constraints,
     .CommandText = Command::Constraint, .ParameterNames = {Col::Constraint}, .ParameterMap = {Table, Schema}},
    {.Node = N::DB2TableConstraintColumnList, .TypeName = Type::Table, .QueryMethod = Method::ConstraintColumns,
     .ParameterNames = {Col::Column},
     .ParameterMap = {From(Col::Constraint, N::DB2TableConstraintList), Table, Schema}},
    {.Node = N::DB2TableTriggerList, .TypeName = Type::Table, .QueryMethod = T::Triggers,
     .ParameterNames = {Col::Trigger}, .ParameterMap = {Table, Schema}},
    {.Node = N::DB2ViewList, .TypeName = Type::View, .QueryMethod = T::Views, .CommandText = Command::View,
     .ParameterNames = {Col::View}, .ParameterMap = {Schema}},
    {.Node = N::DB2ViewColumnList, .TypeName = Type::View, .QueryMethod = T::Columns, .ParameterNames = {Col::Column},
     .ParameterMap = {From(Col::View, N::DB2ViewList), From(Col::ViewSchema, N::DB2ViewList)}},
    {.Node = N::DB2ViewTriggerList, .TypeName = Type::View, .QueryMethod = T::Triggers,
     .ParameterNames = {Col::Trigger},
     .ParameterMap = {From(Col::View, N::DB2ViewList), From(Col::ViewSchema, N::DB2ViewList)}},
    {.Node = N::DB2LeafListA, .TypeName = Type::Table, .QueryMethod = OwnTitle::Aliases,
     .ParameterNames = {Col::Table}, .ParameterMap = {Schema}},
    {.Node = N::DB2LeafListB, .TypeName = Type::Table, .QueryMethod = OwnTitle::QueryTables,
     .ParameterNames = {Col::Table}, .ParameterMap = {Schema}},
    {.Node = N::DB2TriggerList, .TypeName = Type::Schema, .QueryMethod = T::Triggers,
     .ParameterNames = {Col::Trigger}, .ParameterMap = {Schema}},
    {.Node = N::DB2IndexList, .TypeName = Type::Schema, .QueryMethod = T::Indexes, .ParameterNames = {Col::Index},
     .ParameterMap = {Schema}},
    {.Node = N::DB2IndexColumnList, .TypeName = Type::Schema, .QueryMethod = Method::IndexColumns,
     .ParameterNames = {Col::Column},
     .ParameterMap = {From(Col::Index, N::DB2IndexList), From(Col::IndexSchema, N::DB2IndexList)}},
    {.Node = N::DB2LeafListC, .TypeName = Type::Schema, .QueryMethod = OwnMethod::Tablespaces,
     .ParameterNames = {Col::Tablespace}},
    {.Node = N::DB2ProcedureList, .TypeName = Type::Procedure, .QueryMethod = T::Procedures,
     .CommandText = Command::Procedure, .ParameterNames = {Col::Routine}, .ParameterMap = {Schema}},
    {.Node = N::DB2ProcedureParameterList, .TypeName = Type::Procedure, .QueryMethod = T::Parameters,
     .ParameterNames = {Col::Parameter}, .ParameterMap = {From(Col::Routine, N::DB2ProcedureList), Schema}},
    {.Node = N::DB2FunctionList, .TypeName = Type::Function, .QueryMethod = T::Functions,
     .CommandText = Command::Function, .ParameterNames = {Col::Routine}, .ParameterMap = {Schema}},
    {.Node = N::DB2FunctionParameterList, .TypeName = Type::Function, .QueryMethod = T::Parameters,
     .ParameterNames = {Col::Parameter}, .ParameterMap = {From(Col::Routine, N::DB2FunctionList), Schema}},
    {.Node = N::DB2PackageList, .TypeName = Type::Schema, .QueryMethod = T::Packages,
     .ParameterNames = {Col::Package}, .ParameterMap = {Schema}},
    {.Node = N::DB2RoutineListA, .TypeName = Type::Routine, .QueryMethod = OwnMethod::Methods,
     .ParameterNames = {Col::SpecificName}, .ParameterMap = {Schema}},
    {.Node = N::DB2RoutineParameterListA, .TypeName = Type::Routine, .QueryMethod = T::Parameters,
     .ParameterNames = {Col::MethodParameter},
     .ParameterMap = {From(Col::SpecificName, N::DB2RoutineListA), Schema}},
    {.Node = N::DB2RoutineListB, .TypeName = Type::Routine, .QueryMethod = OwnMethod::Modules,
     .ParameterNames = {Col::SpecificName}, .ParameterMap = {Schema}},
    {.Node = N::DB2UserList, .TypeName = Type::Schema, .QueryMethod = T::Users, .ParameterNames = {Col::Grantee},
     .ParameterMap = {Schema}},
    {.Node = N::DB2LeafListD, .TypeName = Type::Schema, .QueryMethod = OwnTitle::Authorities,
     .ParameterNames = {Col::Grantee}, .ParameterMap = {Schema}},
    SharedNodeRows::TableDataQuery(TableRows),
}};

}  // namespace

// The span owns nothing and points into the array above, which lives as long as the program, so
// callers may keep it. The array is const but not constexpr, so a static initializer in another
// source file cannot count on finding its rows filled. DB2NodeCatalog pairs this span with the
// node table and has both searched by node name.
std::span<const CommandRow> DB2CommandTable() { return Commands; }

}  // namespace QuarnLib
