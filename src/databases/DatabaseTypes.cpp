#include "databases/DatabaseTypes.h"

#include "databases/postgresql/PostgreSqlConnectionTypes.h"
#include "databases/rowscripts/RowStatementTypes.h"
#include "databases/sqlserver/SqlServerBrowserTypes.h"
#include "databases/sqlserver/SqlServerConnectionTypes.h"

namespace QuarnLib {

void RegisterDatabaseTypes(Platform::TypeRegistry& registry) {
  RegisterSqlServerConnectionTypes(registry);
  RegisterSqlServerBrowserTypes(registry);
  RegisterPostgreSqlConnectionTypes(registry);
  RegisterRowStatementTypes(registry);
}

}  // namespace QuarnLib
