// The SQL Server tree's bridge commands: each database node's query, its own
// command, and where their parameters come from.
#include <array>

#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "databases/sqlserver/SqlServerCatalogTables.h"
#include "databases/sqlserver/SqlServerCatalogTexts.h"
#include "databases/sqlserver/SqlServerNodeNames.h"
#include "model/protocol/SqlServerProtocol.h"

namespace QuarnLib {

namespace {

namespace N = SqlServerNodes;
namespace T = CatalogTitles;
namespace Type = SqlServerProtocol::Types;
namespace Method = SqlServerProtocol::Methods;
namespace Command = SqlServerProtocol::Commands;
namespace Col = SqlServerProtocol::Columns;
namespace Prefix = SqlServerCatalogTexts::Prefixes;

// The entries most maps share: the database, and the table or view of the
// selected rows above.
constexpr MapEntry Database = From(Col::Database, N::DatabaseListNode);
// In the parameter maps below, the object's name comes first, then its schema, then the database.
// RunNodeCommand in the browser model sends mapped values as a plain list without names, so the
// position alone tells them apart. For the table Orders in schema dbo of the database Sales, the
// three entries give Orders, dbo, Sales; swapping two of them would ask for a table called dbo.
constexpr MapEntry TableOfList = From(Col::TableName, N::TableListNode);
// Read from the same list as TableOfList, so name and schema describe one selected row. The name
// alone is not enough: dbo.Orders and archive.Orders can exist side by side in one database, and
// the schema decides which is meant.
constexpr MapEntry TableSchema = From(Col::Schema, N::TableListNode);
// Lists below a view need this entry in place of TableOfList, because the view's name sits in
// another column of another list. Table and view lists share query methods such as Columns,
// Triggers and Indexes; the type name, Browser or Views, and these entries are what keep the two
// apart.
constexpr MapEntry ViewOfList = From(Col::View, N::SqlServerViewListNode);
// Same column as TableSchema but read from the view list. A row below a view that used TableSchema
// would look for a table list that is not on its path.
constexpr MapEntry ViewSchema = From(Col::Schema, N::SqlServerViewListNode);

// The rows of a table: its rows list and its paged data ask alike.
const CommandRow TableRows = {.Node = N::TableRowsNode, .TypeName = Type::Browser, .QueryMethod = T::Rows,
    .ParameterMap = {TableOfList, TableSchema, Database}};

// ParameterMap feeds the query that fills a list, and CommandParameterMap the command on its
// selected row. The key list shows both: filling it needs Orders, dbo, Sales, while its command
// puts the selected key in front, as PK_Orders, Orders, dbo, Sales. Fields a row leaves out keep
// their defaults. The array size must follow the number of rows: a larger one leaves blank rows at
// the end, a smaller one does not compile. TableRows must stay defined above, since two entries
// are built from it during initialization.
const std::array<CommandRow, 53> Commands = {{
    {.Node = N::DatabaseListNode, .TypeName = Type::Databases, .QueryMethod = Method::Databases,
     .ParameterNames = {Col::Database}},
    {.Node = N::TableListNode, .TypeName = Type::Browser, .QueryMethod = Method::Tables, .CommandText = T::Tables,
     .ParameterNames = {Col::TableName}, .ParameterMap = {Database},
     .CommandParameterMap = {PassThrough, TableOfList, TableSchema, Database}, .ObjectTextPrefix = Prefix::Object},
    {.Node = N::SqlServerTableColumnListNode, .TypeName = Type::Browser, .QueryMethod = Method::Columns,
     .ParameterNames = {Col::NameColumn}, .ParameterMap = {TableOfList, TableSchema, Database}},
    {.Node = N::SqlServerTableKeyListNode, .TypeName = Type::Browser, .QueryMethod = Method::Keys,
     .CommandText = T::Keys, .ParameterNames = {Col::Key}, .ParameterMap = {TableOfList, TableSchema, Database},
     .CommandParameterMap = {From(Col::Key, N::SqlServerTableKeyListNode), TableOfList, TableSchema, Database}},
    {.Node = N::SqlServerTableConstraintListNode, .TypeName = Type::Browser, .QueryMethod = Method::Constraints,
     .CommandText = T::Constraints, .ParameterNames = {Col::Constraint},
     .ParameterMap = {TableOfList, TableSchema, Database},
     .CommandParameterMap = {From(Col::Constraint, N::SqlServerTableConstraintListNode), TableOfList, TableSchema,
                             Database},
     .ObjectTextPrefix = Prefix::Object},
    {.Node = N::SqlServerTableTriggerListNode, .TypeName = Type::Browser, .QueryMethod = Method::Triggers,
     .CommandText = T::Triggers, .ParameterNames = {Col::Trigger}, .ParameterMap = {TableOfList, TableSchema, Database},
     .CommandParameterMap = {From(Col::Trigger, N::SqlServerTableTriggerListNode), TableOfList, TableSchema,
                             Database},
     .ObjectTextPrefix = Prefix::Trigger},
    {.Node = N::SqlServerTableIndexListNode, .TypeName = Type::Browser, .QueryMethod = Method::Indexes,
     .CommandText = T::Indexes, .ParameterNames = {Col::NameColumn},
     .ParameterMap = {TableOfList, TableSchema, Database},
     .CommandParameterMap = {From(Col::NameColumn, N::SqlServerTableIndexListNode), TableOfList, TableSchema,
                             Database},
     .ObjectTextPrefix = Prefix::Index},
    {.Node = N::SqlServerTableStatisticsListNode, .TypeName = Type::Browser, .QueryMethod = Method::Statistics,
     .CommandText = T::Statistics, .ParameterNames = {Col::Statistics},
     .ParameterMap = {TableOfList, TableSchema, Database},
     .CommandParameterMap = {From(Col::Statistics, N::SqlServerTableStatisticsListNode), TableOfList, TableSchema,
                             Database}},
    TableRows,
    SharedNodeRows::TableDataQuery(TableRows),
    {.Node = N::TableDesignNode, .TypeName = Type::Browser, .QueryMethod = Method::Columns,
     .ParameterMethod = SqlServerCatalogTexts::CommandParametersMethod},
    {.Node = N::SqlServerViewListNode, .TypeName = Type::Views, .QueryMethod = Method::Views, .CommandText = T::Views,
     .ParameterNames = {Col::View}, .ParameterMap = {Database},
     .CommandParameterMap = {PassThrough, ViewOfList, ViewSchema, Database}, .ObjectTextPrefix = Prefix::Object},
    {.Node = N::SqlServerViewColumnListNode, .TypeName = Type::Views, .QueryMethod = Method::Columns,
     .ParameterNames = {Col::NameColumn}, .ParameterMap = {ViewOfList, ViewSchema, Database}},
    {.Node = N::SqlServerViewTriggerListNode, .TypeName = Type::Views, .QueryMethod = Method::Triggers,
     .CommandText = T::Triggers, .ParameterNames = {Col::Trigger}, .ParameterMap = {ViewOfList, ViewSchema, Database},
     .CommandParameterMap = {From(Col::Trigger, N::SqlServerViewTriggerListNode), ViewOfList, ViewSchema, Database},
     .ObjectTextPrefix = Prefix::Trigger},
    {.Node = N::SqlServerViewIndexListNode, .TypeName = Type::Views, .QueryMethod = Method::Indexes,
     .CommandText = T::Indexes, .ParameterNames = {Col::NameColumn}, .ParameterMap = {ViewOfList, ViewSchema, Database},
     .CommandParameterMap = {From(Col::NameColumn, N::SqlServerViewIndexListNode), ViewOfList, ViewSchema, Database},
     .ObjectTextPrefix = Prefix::Index},
    {.Node = N::SqlServerViewStatisticsListNode, .TypeName = Type::Views, .QueryMethod = Method::Statistics,
     .CommandText = T::Statistics, .ParameterNames = {Col::Statistics},
     .ParameterMap = {ViewOfList, ViewSchema, Database},
     .CommandParameterMap = {From(Col::Statistics, N::SqlServerViewStatisticsListNode), ViewOfList, ViewSchema,
                             Database}},
    {.Node = N::SqlServerDatabaseObjectListNode, .TypeName = Type::DatabaseObjects,
     .QueryMethod = Method::DatabaseObjects, .ParameterNames = {Col::DatabaseObject}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::DatabaseObject, N::SqlServerDatabaseObjectListNode),
                             From(Col::Schema, N::SqlServerDatabaseObjectListNode), Database},
     .ObjectTextPrefix = Prefix::Object},
    {.Node = N::SqlServerProcedureListNode, .TypeName = Type::Procedures, .QueryMethod = Method::Procedures,
     .ParameterNames = {Col::Procedure}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::Procedure, N::SqlServerProcedureListNode),
                             From(Col::Schema, N::SqlServerProcedureListNode), Database},
     .ObjectTextPrefix = Prefix::Object},
    {.Node = N::SqlServerProcedureParameterListNode, .TypeName = Type::Procedures,
     .QueryMethod = Method::ProcedureParameters, .ParameterNames = {Col::NameColumn},
     .ParameterMap = {From(Col::Procedure, N::SqlServerProcedureListNode),
                      From(Col::Schema, N::SqlServerProcedureListNode), Database}},
    {.Node = N::SqlServerFunctionList1Node, .TypeName = Type::Functions, .QueryMethod = Method::ScalarFunctions,
     .CommandText = Command::ScalarFunctionScript, .ParameterNames = {Col::Function}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::Function, N::SqlServerFunctionList1Node),
                             From(Col::Schema, N::SqlServerFunctionList1Node), Database},
     .ObjectTextPrefix = Prefix::Object},
    {.Node = N::SqlServerFunctionParameterList1Node, .TypeName = Type::Functions,
     .QueryMethod = Method::ScalarFunctionParameters, .ParameterNames = {Col::NameColumn},
     .ParameterMap = {From(Col::Function, N::SqlServerFunctionList1Node),
                      From(Col::Schema, N::SqlServerFunctionList1Node), Database}},
    {.Node = N::SqlServerFunctionList2Node, .TypeName = Type::Functions, .QueryMethod = Method::TableFunctions,
     .CommandText = T::Functions, .ParameterNames = {Col::Function}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::Function, N::SqlServerFunctionList2Node),
                             From(Col::Schema, N::SqlServerFunctionList2Node), Database},
     .ObjectTextPrefix = Prefix::Object},
    {.Node = N::SqlServerFunctionList3Node, .TypeName = Type::Functions, .QueryMethod = Method::AggregateFunctions,
     .CommandText = T::Functions, .ParameterNames = {Col::Function}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::Function, N::SqlServerFunctionList3Node),
                             From(Col::Schema, N::SqlServerFunctionList3Node), Database},
     .ObjectTextPrefix = Prefix::Object},
    // Opened from the second and from the third function list: the function
    // and its schema come from whichever opened it.
    {.Node = N::SqlServerFunctionParameterListNode, .TypeName = Type::Functions,
     .QueryMethod = Method::FunctionParameters, .ParameterNames = {Col::NameColumn},
     .ParameterMap = {FromParentsNode(Col::Function), FromParentsNode(Col::Schema), Database}},
    {.Node = N::SqlServerDatabaseTriggerListNode, .TypeName = Type::DatabaseTriggers, .QueryMethod = Method::Triggers,
     .ParameterNames = {Col::Trigger}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::Trigger, N::SqlServerDatabaseTriggerListNode), Database}},
    {.Node = N::SqlServerCodeObjectListNode, .TypeName = Type::CodeObjects, .QueryMethod = Method::CodeObjects,
     .ParameterNames = {Col::CodeObject}, .ParameterMap = {Database}},
    {.Node = N::SqlServerTypeList1Node, .TypeName = Type::DataTypes, .QueryMethod = Method::AliasTypes,
     .CommandText = Command::AliasTypeScript, .ParameterNames = {Col::DataType}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::DataType, N::SqlServerTypeList1Node),
                             From(Col::Schema, N::SqlServerTypeList1Node), Database},
     .ObjectTextPrefix = Prefix::Object},
    {.Node = N::SqlServerTypeList2Node, .TypeName = Type::DataTypes, .QueryMethod = Method::TableTypes,
     .CommandText = Command::TableTypeScript, .ParameterNames = {Col::DataType}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::DataType, N::SqlServerTypeList2Node),
                             From(Col::Schema, N::SqlServerTypeList2Node), Database},
     .ObjectTextPrefix = Prefix::Object},
    {.Node = N::SqlServerTypeList3Node, .TypeName = Type::DataTypes, .QueryMethod = Method::ClrTypes,
     .CommandText = Command::ClrTypeScript, .ParameterNames = {Col::DataType}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::DataType, N::SqlServerTypeList3Node),
                             From(Col::Schema, N::SqlServerTypeList3Node), Database},
     .ObjectTextPrefix = Prefix::Object},
    {.Node = N::SqlServerTypeList4Node, .TypeName = Type::DataTypes, .QueryMethod = Method::Assemblies,
     .ParameterNames = {Col::Assembly}, .ParameterMap = {Database}},
    {.Node = N::SqlServerRuleListNode, .TypeName = Type::Rules, .QueryMethod = Method::Rules,
     .ParameterNames = {Col::Rule}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::Rule, N::SqlServerRuleListNode), From(Col::Schema, N::SqlServerRuleListNode),
                             Database},
     .ObjectTextPrefix = Prefix::Object},
    {.Node = N::SqlServerDefaultListNode, .TypeName = Type::Defaults, .QueryMethod = Method::Defaults,
     .ParameterNames = {Col::DefaultValue}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::DefaultValue, N::SqlServerDefaultListNode),
                             From(Col::Schema, N::SqlServerDefaultListNode), Database},
     .ObjectTextPrefix = Prefix::Object},
    {.Node = N::SqlServerUserListNode, .TypeName = Type::Users, .QueryMethod = Method::Users,
     .ParameterNames = {Col::NameColumn}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::NameColumn, N::SqlServerUserListNode), Database},
     .ObjectTextPrefix = Prefix::User},
    {.Node = N::SqlServerRoleList1Node, .TypeName = Type::Roles, .QueryMethod = Method::DatabaseRoles,
     .CommandText = Command::DatabaseRoleScript, .ParameterNames = {Col::NameColumn}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::NameColumn, N::SqlServerRoleList1Node), Database},
     .ObjectTextPrefix = Prefix::Role},
    {.Node = N::SqlServerRoleList2Node, .TypeName = Type::Roles, .QueryMethod = Method::ApplicationRoles,
     .CommandText = Command::ApplicationRoleScript, .ParameterNames = {Col::NameColumn}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::NameColumn, N::SqlServerRoleList2Node), Database},
     .ObjectTextPrefix = Prefix::Role},
    {.Node = N::SqlServerSchemaListNode, .TypeName = Type::Schemas, .QueryMethod = Method::Schemas,
     .ParameterNames = {Col::NameColumn}, .ParameterMap = {Database},
     .CommandParameterMap = {From(Col::NameColumn, N::SqlServerSchemaListNode), Database}},
    {.Node = N::SqlServerDatabaseSecurityList4Node, .TypeName = Type::Certificates, .QueryMethod = Method::Certificates,
     .ParameterNames = {Col::NameColumn}, .ParameterMap = {Database}},
    {.Node = N::SqlServerDatabaseSecurityList5Node, .TypeName = Type::AsymmetricKeys,
     .QueryMethod = Method::AsymmetricKeys, .ParameterNames = {Col::NameColumn}, .ParameterMap = {Database}},
    {.Node = N::SqlServerDatabaseSecurityList6Node, .TypeName = Type::DatabasePermissions,
     .QueryMethod = Method::DatabasePermissions, .ParameterNames = {Col::NameColumn}, .ParameterMap = {Database}},
    // Below the connection, outside any database: no database entries.
    {.Node = N::SqlServerLoginListNode, .TypeName = Type::Logins, .QueryMethod = Method::Logins,
     .ParameterNames = {Col::Login}, .CommandParameterMap = {From(Col::Login, N::SqlServerLoginListNode)}},
    {.Node = N::SqlServerServerRoleListNode, .TypeName = Type::ServerRoles, .QueryMethod = Method::ServerRoles,
     .ParameterNames = {Col::ServerRole}},
    {.Node = N::SqlServerServerSecurityList3Node, .TypeName = Type::Credentials, .QueryMethod = Method::Credentials,
     .ParameterNames = {Col::Credential}},
    {.Node = N::SqlServerServerSecurityList4Node, .TypeName = Type::Audits, .QueryMethod = Method::Audits,
     .ParameterNames = {Col::Audit}},
    {.Node = N::SqlServerServerSecurityList5Node, .TypeName = Type::ServerPermissions,
     .QueryMethod = Method::ServerPermissions, .ParameterNames = {Col::NameColumn}},
    {.Node = N::SqlServerServerObjectListNode, .TypeName = Type::ServerObjects, .QueryMethod = Method::ServerObjects,
     .ParameterNames = {Col::ServerObject}},
    {.Node = N::SqlServerLogListNode, .TypeName = Type::Logs, .QueryMethod = Method::Logs,
     .ParameterNames = {Col::Log}},
    {.Node = N::SqlServerLogEntryListNode, .TypeName = Type::Logs, .QueryMethod = Method::LogEntries,
     .ParameterMap = {From(Col::Log, N::SqlServerLogListNode)}},
    {.Node = N::SqlServerJobListNode, .TypeName = Type::Agent, .QueryMethod = Method::Jobs,
     .ParameterNames = {Col::Job}, .CommandParameterMap = {From(Col::Job, N::SqlServerJobListNode)},
     .CommandMethod = SqlServerCatalogTexts::ConfirmDatabaseCommandMethod},
    {.Node = N::SqlServerAgentList2Node, .TypeName = Type::Agent, .QueryMethod = Method::Proxies,
     .ParameterNames = {Col::NameColumn}},
    {.Node = N::SqlServerAgentList3Node, .TypeName = Type::Agent, .QueryMethod = Method::Alerts,
     .ParameterNames = {Col::Alert}},
    {.Node = N::SqlServerAgentList4Node, .TypeName = Type::Agent, .QueryMethod = Method::Operators,
     .ParameterNames = {Col::Operator}},
    {.Node = N::SqlServerAgentLogListNode, .TypeName = Type::Agent, .QueryMethod = Method::AgentLogs,
     .ParameterNames = {Col::Log}},
    {.Node = N::SqlServerAgentLogEntryListNode, .TypeName = Type::Agent, .QueryMethod = Method::AgentLogEntries,
     .ParameterMap = {From(Col::Log, N::SqlServerAgentLogListNode)}},
}};

}  // namespace

// Returns a view of the static array, not a copy, so the span stays valid while the program runs
// and its rows cannot be changed through it. The array is const but not constexpr, so its
// initialization may happen at program start; code that runs in another file's static initializers
// should not rely on the rows being there yet.
std::span<const CommandRow> SqlServerCommandTable() { return Commands; }

}  // namespace QuarnLib
