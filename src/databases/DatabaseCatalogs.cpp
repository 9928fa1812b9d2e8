#include "databases/DatabaseCatalogs.h"

#include "databases/mysql/MySqlNodeCatalog.h"
#include "databases/postgresql/PostgreSqlNodeCatalog.h"
#include "databases/sqlserver/SqlServerNodeCatalog.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeFactory.h"

namespace QuarnLib {

void RegisterDatabaseCatalogs() {
  NodeCatalogs::RegisterCatalog(KindTable::SqlServer.KindName, &SqlServerNodeCatalog::GetNode);
  NodeCatalogs::RegisterCatalog(KindTable::PostgreSql.KindName, &PostgreSqlNodeCatalog::GetNode);
  NodeCatalogs::RegisterCatalog(KindTable::MySql.KindName, &MySqlNodeCatalog::GetNode);
}

}  // namespace QuarnLib
