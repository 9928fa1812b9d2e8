/*
 * Registers the saved-connection grid and its detail form for SQL Server through the template
 * shared with other kinds.
 */
#include "databases/sqlserver/SqlServerConnectionTypes.h"

#include "databases/connections/SavedConnectionTypes.h"
#include "databases/sqlserver/SqlServerConnectionListModel.h"
#include "databases/sqlserver/SqlServerDetailScreenController.h"

namespace QuarnLib {

void RegisterSqlServerConnectionTypes(Platform::TypeRegistry& registry) {
  // The template arguments are the list model first, then the form.
  RegisterSavedConnectionTypes<SqlServerConnectionListModel, SqlServerDetailScreenController>(registry);
}

}  // namespace QuarnLib
