/*
 * Passes the SQL Server kind table to the shared saved-connection grid, which does the rest.
 */
#include "databases/sqlserver/SqlServerConnectionListModel.h"

#include "databases/sqlserver/SqlServerConnectionKind.h"

namespace QuarnLib {

SqlServerConnectionListModel::SqlServerConnectionListModel() : SavedConnectionListModel(SqlServerConnectionKind()) {}

}  // namespace QuarnLib
