// The texts of the SQL Server tree that travel to the bridge and back: the
// bridge types and methods of the node queries, the texts sent with the node
// commands, and the column names of the rows the bridge answers. The app's
// node catalogue and the test bridge both read them from here, so neither
// spells them itself.
#pragma once

#include <string_view>

#include "model/protocol/BridgeProtocol.h"

namespace QuarnLib::SqlServerProtocol {

// Bridge types, one per area of the server.
namespace Types {
inline constexpr std::string_view Browser = "SqlServer.Browser";
inline constexpr std::string_view Views = "SqlServer.Views";
inline constexpr std::string_view Procedures = "SqlServer.Procedures";
inline constexpr std::string_view Functions = "SqlServer.Functions";
inline constexpr std::string_view DataTypes = "SqlServer.Types";
inline constexpr std::string_view Roles = "SqlServer.Roles";
inline constexpr std::string_view Logs = "SqlServer.Logs";
inline constexpr std::string_view Agent = "SqlServer.Agent";
// Areas that serve one list each.
inline constexpr std::string_view Databases = "SqlServer.Databases";
inline constexpr std::string_view DatabaseObjects = "SqlServer.Objects";
inline constexpr std::string_view DatabaseTriggers = "SqlServer.DatabaseTriggers";
inline constexpr std::string_view CodeObjects = "SqlServer.CodeObjects";
inline constexpr std::string_view Rules = "SqlServer.Rules";
inline constexpr std::string_view Defaults = "SqlServer.Defaults";
inline constexpr std::string_view Users = "SqlServer.Users";
inline constexpr std::string_view Schemas = "SqlServer.Schemas";
inline constexpr std::string_view Certificates = "SqlServer.Certificates";
inline constexpr std::string_view AsymmetricKeys = "SqlServer.AsymmetricKeys";
inline constexpr std::string_view DatabasePermissions = "SqlServer.DatabasePermissions";
inline constexpr std::string_view Logins = "SqlServer.Logins";
inline constexpr std::string_view ServerRoles = "SqlServer.ServerRoles";
inline constexpr std::string_view Credentials = "SqlServer.Credentials";
inline constexpr std::string_view Audits = "SqlServer.Audits";
inline constexpr std::string_view ServerPermissions = "SqlServer.ServerPermissions";
inline constexpr std::string_view ServerObjects = "SqlServer.ServerObjects";
// The query studio's texts and the browser's object queries.
inline constexpr std::string_view Query = "SqlServer.Query";
}  // namespace Types

// Query methods. Several lists query the method named like their title (the
// catalogue's titles); these are the others.
namespace Methods {
// Shared by the table and view lists of one kind of object.
inline constexpr std::string_view Columns = "GetColumns";
inline constexpr std::string_view Triggers = "GetTriggers";
inline constexpr std::string_view Indexes = "GetIndexes";
inline constexpr std::string_view Statistics = "GetStatistics";
// One list each.
inline constexpr std::string_view Databases = "GetDatabases";
inline constexpr std::string_view Tables = "GetTables";
inline constexpr std::string_view Keys = "GetKeys";
inline constexpr std::string_view Constraints = "GetConstraints";
inline constexpr std::string_view Views = "GetViews";
inline constexpr std::string_view DatabaseObjects = "GetObjects";
inline constexpr std::string_view Procedures = "GetProcedures";
inline constexpr std::string_view ProcedureParameters = "GetProcedureParameters";
inline constexpr std::string_view ScalarFunctions = "GetScalarFunctions";
inline constexpr std::string_view ScalarFunctionParameters = "GetScalarFunctionParameters";
inline constexpr std::string_view TableFunctions = "GetTableFunctions";
inline constexpr std::string_view AggregateFunctions = "GetAggregateFunctions";
inline constexpr std::string_view FunctionParameters = "GetFunctionParameters";
inline constexpr std::string_view CodeObjects = "GetCodeObjects";
inline constexpr std::string_view AliasTypes = "GetAliasTypes";
inline constexpr std::string_view TableTypes = "GetTableTypes";
inline constexpr std::string_view ClrTypes = "GetClrTypes";
inline constexpr std::string_view Assemblies = "GetAssemblies";
inline constexpr std::string_view Rules = "GetRules";
inline constexpr std::string_view Defaults = "GetDefaults";
inline constexpr std::string_view Users = "GetUsers";
inline constexpr std::string_view DatabaseRoles = "GetDatabaseRoles";
inline constexpr std::string_view ApplicationRoles = "GetApplicationRoles";
inline constexpr std::string_view Schemas = "GetSchemas";
inline constexpr std::string_view Certificates = "GetCertificates";
inline constexpr std::string_view AsymmetricKeys = "GetAsymmetricKeys";
inline constexpr std::string_view DatabasePermissions = "GetDatabasePermissions";
inline constexpr std::string_view Logins = "GetLogins";
inline constexpr std::string_view ServerRoles = "GetServerRoles";
inline constexpr std::string_view Credentials = "GetCredentials";
inline constexpr std::string_view Audits = "GetAudits";
inline constexpr std::string_view ServerPermissions = "GetServerPermissions";
inline constexpr std::string_view ServerObjects = "GetServerObjects";
inline constexpr std::string_view Logs = "GetLogs";
inline constexpr std::string_view LogEntries = "GetLogEntries";
inline constexpr std::string_view Jobs = "GetJobs";
inline constexpr std::string_view Proxies = "GetProxies";
inline constexpr std::string_view Alerts = "GetAlerts";
inline constexpr std::string_view Operators = "GetOperators";
inline constexpr std::string_view AgentLogs = "GetAgentLogs";
inline constexpr std::string_view AgentLogEntries = "GetAgentLogEntries";
// The table designer's commands (type Browser): the server's data type
// names, and a table created or altered from its whole column table.
inline constexpr std::string_view DataTypeNames = "GetDataTypeNames";
inline constexpr std::string_view CreateTable = "CreateTable";
inline constexpr std::string_view AlterTable = "AlterTable";
// Drops a table (type Browser).
inline constexpr std::string_view DropTable = "DropTable";
// Starts or stops a job (type Agent).
inline constexpr std::string_view JobCommand = "RunJobCommand";
}  // namespace Methods

// The two job commands the agent's job list confirms before it sends them.
namespace JobCommands {
inline constexpr std::string_view Start = "msdb.dbo.sp_start_job";
inline constexpr std::string_view Stop = "msdb.dbo.sp_stop_job";
}  // namespace JobCommands

// The cells of a column row, as the column queries answer them and the
// create and alter commands read them. Flags are one of the two flag texts.
namespace ColumnCells {
using BridgeProtocol::NameColumn;
inline constexpr std::string_view DataType = "DataType";
inline constexpr std::string_view Length = "Length";
inline constexpr std::string_view Precision = "Precision";
inline constexpr std::string_view Scale = "Scale";
inline constexpr std::string_view AllowNull = "AllowNull";
inline constexpr std::string_view Identity = "IsIdentity";
inline constexpr std::string_view PrimaryKey = "IsPrimaryKey";
inline constexpr std::string_view Default = "DefaultValue";
inline constexpr std::string_view TrueFlag = "YES";
inline constexpr std::string_view FalseFlag = "NO";
}  // namespace ColumnCells

// Texts sent first with a node's own command, where they are not the node's
// title.
namespace Commands {
inline constexpr std::string_view ScalarFunctionScript = "ScalarFunctionScript";
inline constexpr std::string_view AliasTypeScript = "AliasTypeScript";
inline constexpr std::string_view TableTypeScript = "TableTypeScript";
inline constexpr std::string_view ClrTypeScript = "ClrTypeScript";
inline constexpr std::string_view DatabaseRoleScript = "DatabaseRoleScript";
inline constexpr std::string_view ApplicationRoleScript = "ApplicationRoleScript";
}  // namespace Commands

// Column names of the answered rows.
namespace Columns {
using BridgeProtocol::NameColumn;
inline constexpr std::string_view Database = "Database";
inline constexpr std::string_view TableName = "TableName";
inline constexpr std::string_view Schema = "Schema";
inline constexpr std::string_view View = "ViewName";
inline constexpr std::string_view Trigger = "TriggerName";
inline constexpr std::string_view Statistics = "StatisticsName";
inline constexpr std::string_view Procedure = "ProcedureName";
inline constexpr std::string_view Function = "FunctionName";
inline constexpr std::string_view DataType = "DataType";
inline constexpr std::string_view DefaultValue = "DefaultName";
inline constexpr std::string_view Login = "LoginName";
inline constexpr std::string_view Log = "LogNumber";
inline constexpr std::string_view Job = "JobName";
inline constexpr std::string_view Key = "KeyName";
inline constexpr std::string_view Constraint = "ConstraintName";
inline constexpr std::string_view DatabaseObject = "ObjectName";
inline constexpr std::string_view CodeObject = "CodeObjectName";
inline constexpr std::string_view Assembly = "AssemblyName";
inline constexpr std::string_view Rule = "RuleName";
inline constexpr std::string_view ServerRole = "ServerRoleName";
inline constexpr std::string_view Credential = "CredentialName";
inline constexpr std::string_view Audit = "AuditName";
inline constexpr std::string_view ServerObject = "ServerObjectName";
inline constexpr std::string_view Alert = "AlertName";
inline constexpr std::string_view Operator = "OperatorName";
}  // namespace Columns

}  // namespace QuarnLib::SqlServerProtocol
