// The texts only the SQL Server catalogue uses: the types its nodes name,
// the titles and images no other node shares, and the prefixes of the object
// statements.
#pragma once

#include <string_view>

namespace QuarnLib::SqlServerCatalogTexts {

// Registered type names of this kind's models and screens.
namespace Types {
inline constexpr const char* BrowserModel = "SqlServerDatabaseBrowserModel";
inline constexpr const char* TableDataModel = "SqlServerTableDataModel";
inline constexpr const char* TableColumnsModel = "SqlServerTableColumnsModel";
inline constexpr const char* TableAddEditScreen = "SqlServerTableAddEditScreenController";
inline constexpr const char* ColumnDetailScreen = "SqlServerColumnDetailScreenController";
}  // namespace Types

// The model method that answers the table designer's query parameters, and
// the one that confirms and runs a job command.
inline constexpr std::string_view CommandParametersMethod = "CommandParameters";
inline constexpr std::string_view ConfirmDatabaseCommandMethod = "ConfirmDatabaseCommand";

// Titles of one node each.
namespace Titles {
inline constexpr std::string_view DatabaseObjects = "DatabaseObjects";
inline constexpr std::string_view CodeObjectHost = "Programmability";
inline constexpr std::string_view Procedures = "Procedures";
inline constexpr std::string_view ScalarFunctions = "ScalarFunctions";
inline constexpr std::string_view TableFunctions = "TableFunctions";
inline constexpr std::string_view AggregateFunctions = "AggregateFunctions";
inline constexpr std::string_view CodeObjects = "CodeObjects";
inline constexpr std::string_view AliasTypes = "AliasTypes";
inline constexpr std::string_view TableTypes = "TableTypes";
inline constexpr std::string_view Assemblies = "Assemblies";
inline constexpr std::string_view Defaults = "Defaults";
inline constexpr std::string_view Roles = "Roles";
inline constexpr std::string_view DatabaseRoles = "DatabaseRoles";
inline constexpr std::string_view Certificates = "Certificates";
inline constexpr std::string_view AsymmetricKeys = "AsymmetricKeys";
inline constexpr std::string_view Logins = "Logins";
inline constexpr std::string_view ServerRoles = "ServerRoles";
inline constexpr std::string_view Credentials = "Credentials";
inline constexpr std::string_view Audits = "Audits";
inline constexpr std::string_view ServerObjectHost = "ServerObjects";
inline constexpr std::string_view ServerObjects = "LinkedServers";
inline constexpr std::string_view LogHost = "Management";
inline constexpr std::string_view AgentHost = "Agent";
inline constexpr std::string_view Jobs = "Jobs";
inline constexpr std::string_view Proxies = "Proxies";
inline constexpr std::string_view Alerts = "Alerts";
inline constexpr std::string_view Operators = "Operators";
}  // namespace Titles

// Images of one node each.
namespace Images {
inline constexpr std::string_view DatabaseObjects = "objects";
inline constexpr std::string_view CodeObjects = "codeobjects";
inline constexpr std::string_view Defaults = "defaults";
inline constexpr std::string_view DatabaseRoles = "databaseroles";
inline constexpr std::string_view DatabasePermissions = "databasepermissions";
inline constexpr std::string_view Audits = "audits";
inline constexpr std::string_view ServerObjectHost = "serverobjects";
inline constexpr std::string_view ServerObjects = "linkedservers";
inline constexpr std::string_view LogHost = "management";
inline constexpr std::string_view Alerts = "alerts";
}  // namespace Images

// The first part of the object statements; the schema and object name of
// the selected row follow as one bracketed name inside the N'...' argument
// each prefix opens.
namespace Prefixes {
inline constexpr std::string_view Object = "EXEC sp_help N'";
inline constexpr std::string_view Trigger = "EXEC sp_helptext N'";
inline constexpr std::string_view Index = "EXEC sp_helpindex N'";
inline constexpr std::string_view Role = "EXEC sp_helprolemember N'";
inline constexpr std::string_view User = "EXEC sp_helpuser N'";
}  // namespace Prefixes

}  // namespace QuarnLib::SqlServerCatalogTexts
