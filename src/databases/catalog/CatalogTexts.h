// The titles and images the node catalogues share: one text per role, the
// same text wherever two nodes (of one kind or of both) play that role.
// Titles are identifier-like because several nodes query the bridge method,
// or send the command text, that bears their title.
#pragma once

#include <string_view>

namespace QuarnLib::CatalogTitles {

inline constexpr std::string_view TabHost = "Home";
inline constexpr std::string_view Databases = "Databases";
inline constexpr std::string_view Schemas = "Schemas";
inline constexpr std::string_view Tables = "Tables";
inline constexpr std::string_view Columns = "Columns";
inline constexpr std::string_view Keys = "Keys";
inline constexpr std::string_view Constraints = "Constraints";
inline constexpr std::string_view Triggers = "Triggers";
inline constexpr std::string_view Indexes = "Indexes";
inline constexpr std::string_view Statistics = "Statistics";
inline constexpr std::string_view Rows = "Rows";
inline constexpr std::string_view FormFields = "FormFields";
inline constexpr std::string_view Views = "Views";
inline constexpr std::string_view Parameters = "Parameters";
inline constexpr std::string_view Functions = "Functions";
inline constexpr std::string_view Procedures = "Procedures";
inline constexpr std::string_view Design = "Design";
inline constexpr std::string_view Types = "Types";
inline constexpr std::string_view Rules = "Rules";
inline constexpr std::string_view Security = "Security";
inline constexpr std::string_view SecurityList = "Permissions";
inline constexpr std::string_view Users = "Users";
inline constexpr std::string_view Logs = "Logs";
inline constexpr std::string_view LogEntries = "LogEntries";
inline constexpr std::string_view TableData = "TableData";
inline constexpr std::string_view Charts = "Charts";
inline constexpr std::string_view Packages = "Packages";

}  // namespace QuarnLib::CatalogTitles

namespace QuarnLib::CatalogImages {

inline constexpr std::string_view Databases = "databases";
inline constexpr std::string_view Schemas = "schemas";
inline constexpr std::string_view Schema = "schema";
inline constexpr std::string_view Tables = "tables";
inline constexpr std::string_view Generic = "generic";
inline constexpr std::string_view Key = "key";
inline constexpr std::string_view Constraints = "constraints";
inline constexpr std::string_view Triggers = "triggers";
inline constexpr std::string_view Indexes = "indexes";
inline constexpr std::string_view Statistics = "statistics";
inline constexpr std::string_view Views = "views";
inline constexpr std::string_view CodeObject = "code";
inline constexpr std::string_view Parameters = "parameters";
inline constexpr std::string_view Functions = "functions";
inline constexpr std::string_view Types = "types";
inline constexpr std::string_view Rules = "rules";
inline constexpr std::string_view Users = "users";
inline constexpr std::string_view Roles = "roles";
inline constexpr std::string_view SecurityList = "permissions";
inline constexpr std::string_view Logs = "logs";
inline constexpr std::string_view Agent = "agent";
inline constexpr std::string_view Security = "security";
inline constexpr std::string_view Database = "database";
inline constexpr std::string_view DatabaseList = "databaselist";
// The further object lists of a schema or user: of code (A) and of tables (C).
inline constexpr std::string_view ListA = "sequence";
inline constexpr std::string_view ListC = "objecttype";
// One object of a kind (the rows of a list whose own image is the object's).
inline constexpr std::string_view Table = "table";
inline constexpr std::string_view View = "view";
inline constexpr std::string_view Constraint = "constraint";
inline constexpr std::string_view Column = "column";
inline constexpr std::string_view Procedure = "procedure";
inline constexpr std::string_view Parameter = "parameter";
inline constexpr std::string_view Function = "function";
inline constexpr std::string_view Trigger = "trigger";
inline constexpr std::string_view Index = "index";
inline constexpr std::string_view Package = "package";
// A user of the server (its rows open what the user owns).
inline constexpr std::string_view User = "oracleuser";

}  // namespace QuarnLib::CatalogImages
