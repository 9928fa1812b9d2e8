/*
 * Ties each database kind to its node catalogue by handing NodeCatalogs the kind's text and the
 * address of that catalogue's GetNode. No node is created here; the functions are only passed on.
 */
#include "databases/DatabaseCatalogs.h"

#include "databases/access/AccessNodeCatalog.h"
#include "databases/db2/DB2NodeCatalog.h"
#include "databases/mongodb/MongoDBNodeCatalog.h"
#include "databases/mysql/MySqlNodeCatalog.h"
#include "databases/oracle/OracleNodeCatalog.h"
#include "databases/postgresql/PostgreSqlNodeCatalog.h"
#include "databases/sqlserver/SqlServerNodeCatalog.h"
#include "shell/nodes/KindTable.h"
#include "shell/nodes/NodeFactory.h"

namespace QuarnLib {

void RegisterDatabaseCatalogs() {
  // The key is read from KindTable, not typed again, so registration follows a changed kind name.
  // A further kind needs its own line here.
  NodeCatalogs::RegisterCatalog(KindTable::SqlServer.KindName, &SqlServerNodeCatalog::GetNode);
  NodeCatalogs::RegisterCatalog(KindTable::PostgreSql.KindName, &PostgreSqlNodeCatalog::GetNode);
  NodeCatalogs::RegisterCatalog(KindTable::MySql.KindName, &MySqlNodeCatalog::GetNode);
  NodeCatalogs::RegisterCatalog(KindTable::Oracle.KindName, &OracleNodeCatalog::GetNode);
  NodeCatalogs::RegisterCatalog(KindTable::Access.KindName, &AccessNodeCatalog::GetNode);
  NodeCatalogs::RegisterCatalog(KindTable::DB2.KindName, &DB2NodeCatalog::GetNode);
  NodeCatalogs::RegisterCatalog(KindTable::MongoDB.KindName, &MongoDBNodeCatalog::GetNode);
}

}  // namespace QuarnLib
