/*
 * Fills in KindName from the kind table's PostgreSQL row on construction.
 */
#include "databases/catalog/PostgreSqlNodeDescriptor.h"

#include "shell/nodes/KindTable.h"

namespace QuarnLib {

PostgreSqlNodeDescriptor::PostgreSqlNodeDescriptor() { KindName = std::string(KindTable::PostgreSql.KindName); }

}  // namespace QuarnLib
