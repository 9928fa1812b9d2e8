/*
 * Fills the caller's type registry by passing it by reference through one registration function
 * after another, so all of them add to the same object.
 */
#include "databases/DatabaseTypes.h"

#include "databases/access/AccessConnectionTypes.h"
#include "databases/db2/DB2ConnectionTypes.h"
#include "databases/mongodb/MongoDBConnectionTypes.h"
#include "databases/mysql/MySqlConnectionTypes.h"
#include "databases/oracle/OracleConnectionTypes.h"
#include "databases/postgresql/PostgreSqlConnectionTypes.h"
#include "databases/rowscripts/RowStatementTypes.h"
#include "databases/sqlserver/SqlServerBrowserTypes.h"
#include "databases/sqlserver/SqlServerConnectionTypes.h"

namespace QuarnLib {

void RegisterDatabaseTypes(Platform::TypeRegistry& registry) {
  RegisterSqlServerConnectionTypes(registry);
  // SQL Server has a second call for its browser types, and the row statement types below have a
  // call of their own beside those of the kinds.
  RegisterSqlServerBrowserTypes(registry);
  RegisterPostgreSqlConnectionTypes(registry);
  RegisterRowStatementTypes(registry);
  RegisterMySqlConnectionTypes(registry);
  RegisterOracleConnectionTypes(registry);
  RegisterDB2ConnectionTypes(registry);
  RegisterMongoDBConnectionTypes(registry);
  RegisterAccessConnectionTypes(registry);
}

}  // namespace QuarnLib
