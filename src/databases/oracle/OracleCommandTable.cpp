// The Oracle tree's bridge commands: each database node's query, its own
// command, and where their parameters come from. Every list below the user
// list ends its map with the selected user, but the constraint columns.
#include <array>

#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "databases/oracle/OracleCatalogTables.h"
#include "databases/oracle/OracleCatalogTexts.h"
#include "databases/oracle/OracleNodeNames.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/OracleProtocol.h"
#include "model/protocol/PostgreSqlProtocol.h"

namespace QuarnLib {

namespace {

namespace N = OracleNodes;
namespace T = CatalogTitles;
namespace OwnTitle = OracleCatalogTexts::Titles;
namespace Type = OracleProtocol::Types;
namespace Method = DictionaryProtocol::Methods;
namespace OwnMethod = OracleProtocol::Methods;
namespace Command = DictionaryProtocol::Commands;
namespace OwnCommand = OracleProtocol::Commands;
namespace Col = DictionaryProtocol::Columns;
namespace OwnCol = OracleProtocol::Columns;

// Oracle borrows the PostgreSQL index command's text, so a change to that constant also changes
// the command here. Both the schema-wide index list and the index list of one table use it.
constexpr std::string_view IndexCommand = PostgreSqlProtocol::Commands::Indexes;
// Names the user column of the user list as a parameter's source. It stands last in each map that
// holds it, after the values that identify the object, so a new list should add its own entries
// before it.
constexpr MapEntry User = From(OwnCol::User, N::OracleUserList);
// Reads the table name from the table list, whatever list below the table is open. The columns of
// a table's index do not use it: they are found by index name and user.
constexpr MapEntry Table = From(Col::TableName, N::OracleTableList);
// The view list has a name column of its own, so the lists below a view must read this entry and
// not Table, which points at another node and another column.
constexpr MapEntry View = From(OwnCol::View, N::OracleViewList);

// A list of the selected user's objects of one schema-wide query.
CommandRow UserObjects(std::string_view node, std::string_view type, std::string_view method,
                       std::string_view command, std::string_view column) {
  // The column given here is the one that deeper lists read back. The package list, for example,
  // passes OwnCol::Routine, and OraclePackageMemberList maps From(OwnCol::Routine,
  // N::OraclePackageList); changing one without the other breaks the link. All five arguments have
  // the same type, so the compiler does not notice two of them swapped.
  return {.Node = node, .TypeName = type, .QueryMethod = method, .CommandText = command, .ParameterNames = {column},
          .ParameterMap = {User}};
}

// The objects related to the selected row of the opening list: the first
// query while that list is the table or view list, else the second.
CommandRow Related(std::string_view node, std::string_view tablesMethod, std::string_view otherMethod) {
  // The two related lists pass the same pair of methods in opposite order. OracleRelatedListA
  // opened from the table or view list asks for Dependents, but from the package list it asks for
  // Dependencies; OracleRelatedListB does the reverse. The first map entry is tied to no node,
  // since several lists can open these two, so the opening list's first parameter name has to be
  // the one that identifies its object.
  return {.Node = node, .TypeName = Type::Schema, .QueryMethod = tablesMethod,
          .ParameterNames = {OwnCol::Related}, .ParameterMap = {FromParentsFirstParameter, User},
          .QueryMethodParents = {N::OracleTableList, N::OracleViewList}, .OtherQueryMethod = otherMethod};
}

// The rows of a table: its rows list and its paged data ask alike.
const CommandRow TableRows = {.Node = N::OracleTableRowList, .TypeName = Type::Table, .QueryMethod = T::Rows,
    .ParameterMap = {Table, User}};

// Map entries go by the query's own order, not by depth: a package member's parameters take
// member, package and user, while constraint columns take the table before the constraint. The
// user list has no map because nothing is selected above it, and the designer names a
// ParameterMethod in place of a map. CommandText is set only for rows with a command of their own,
// so users, columns, parameters and package members have none. TableRows is used twice and must
// stay defined above this array, because constants in one source file are initialised in order of
// definition.
const std::array<CommandRow, 29> Commands = {{
    {.Node = N::OracleUserList, .TypeName = Type::User, .QueryMethod = Method::Users,
     .ParameterNames = {OwnCol::User}},
    UserObjects(N::OracleTableList, Type::Table, T::Tables, Command::Table, Col::TableName),
    {.Node = N::OracleTableDesign, .TypeName = Type::Table, .QueryMethod = T::Columns,
     .ParameterMethod = Method::DesignParameters},
    UserObjects(N::OracleViewList, Type::View, T::Views, Command::View, OwnCol::View),
    UserObjects(N::OracleIndexList, Type::Schema, T::Indexes, IndexCommand, Col::Index),
    {.Node = N::OracleIndexColumnList, .TypeName = Type::Schema, .QueryMethod = Method::IndexColumns,
     .ParameterNames = {Col::ColumnName}, .ParameterMap = {From(Col::Index, N::OracleIndexList), User}},
    UserObjects(N::OraclePackageList, Type::Package, OwnTitle::Packages, OwnCommand::Package, OwnCol::Routine),
    {.Node = N::OraclePackageMemberList, .TypeName = Type::Package, .QueryMethod = OwnMethod::Members,
     .ParameterNames = {OwnCol::Member}, .ParameterMap = {From(OwnCol::Routine, N::OraclePackageList), User}},
    {.Node = N::OracleMemberParameterList, .TypeName = Type::Package, .QueryMethod = T::Parameters,
     .ParameterNames = {OwnCol::Parameter},
     .ParameterMap = {From(OwnCol::Member, N::OraclePackageMemberList), From(OwnCol::Routine, N::OraclePackageList),
                      User}},
    UserObjects(N::OracleProcedureList, Type::Procedure, T::Procedures, Command::Procedure, OwnCol::Routine),
    {.Node = N::OracleProcedureParameterList, .TypeName = Type::Procedure, .QueryMethod = T::Parameters,
     .ParameterNames = {OwnCol::Parameter}, .ParameterMap = {From(OwnCol::Routine, N::OracleProcedureList), User}},
    UserObjects(N::OracleFunctionList, Type::Function, T::Functions, Command::Function, OwnCol::Routine),
    {.Node = N::OracleFunctionParameterList, .TypeName = Type::Function, .QueryMethod = T::Parameters,
     .ParameterNames = {OwnCol::Parameter}, .ParameterMap = {From(OwnCol::Routine, N::OracleFunctionList), User}},
    UserObjects(N::OracleTriggerList, Type::Schema, T::Triggers, Command::Trigger, Col::Trigger),
    UserObjects(N::OracleLeafListA, Type::Schema, OwnTitle::Sequences, OwnCommand::Sequence, OwnCol::Sequence),
    UserObjects(N::OracleLeafListB, Type::Schema, OwnTitle::Synonyms, OwnCommand::Synonym, OwnCol::Synonym),
    UserObjects(N::OracleLeafListC, Type::Schema, OwnTitle::ObjectTypes, OwnCommand::ObjectType, OwnCol::ObjectType),
    TableRows,
    SharedNodeRows::TableDataQuery(TableRows),
    {.Node = N::OracleTableColumnList, .TypeName = Type::Table, .QueryMethod = T::Columns,
     .ParameterNames = {Col::ColumnName}, .ParameterMap = {Table, User}},
    {.Node = N::OracleTableConstraintList, .TypeName = Type::Table, .QueryMethod = T::Constraints,
     .CommandText = OwnCommand::Constraint, .ParameterNames = {Col::Constraint}, .ParameterMap = {Table, User}},
    // A constraint's name is unique within its table's owner: no user here.
    {.Node = N::OracleConstraintColumnList, .TypeName = Type::Table, .QueryMethod = Method::ConstraintColumns,
     .ParameterNames = {Col::ColumnName},
     .ParameterMap = {Table, From(Col::Constraint, N::OracleTableConstraintList)}},
    {.Node = N::OracleTableIndexList, .TypeName = Type::Table, .QueryMethod = T::Indexes,
     .CommandText = IndexCommand, .ParameterNames = {Col::Index}, .ParameterMap = {Table, User}},
    {.Node = N::OracleTableIndexColumnList, .TypeName = Type::Table, .QueryMethod = Method::IndexColumns,
     .ParameterNames = {Col::ColumnName}, .ParameterMap = {From(Col::Index, N::OracleTableIndexList), User}},
    {.Node = N::OracleTableTriggerList, .TypeName = Type::Table, .QueryMethod = T::Triggers,
     .CommandText = Command::Trigger, .ParameterNames = {Col::Trigger}, .ParameterMap = {Table, User}},
    {.Node = N::OracleViewColumnList, .TypeName = Type::View, .QueryMethod = T::Columns,
     .ParameterNames = {Col::ColumnName}, .ParameterMap = {View, User}},
    {.Node = N::OracleViewTriggerList, .TypeName = Type::View, .QueryMethod = T::Triggers,
     .CommandText = Command::Trigger, .ParameterNames = {Col::Trigger}, .ParameterMap = {View, User}},
    Related(N::OracleRelatedListA, OwnTitle::Dependents, OwnTitle::Dependencies),
    Related(N::OracleRelatedListB, OwnTitle::Dependencies, OwnTitle::Dependents),
}};

}  // namespace

// Returns a view of the static array, not a copy, so it remains valid after the call and its rows
// cannot be changed through it. The array itself is hidden in the unnamed namespace, and this is
// its only way out.
std::span<const CommandRow> OracleCommandTable() { return Commands; }

}  // namespace QuarnLib
