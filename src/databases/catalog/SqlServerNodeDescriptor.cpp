/*
 * Fills in KindName from the kind table's SQL Server row on construction.
 */
#include "databases/catalog/SqlServerNodeDescriptor.h"

#include "shell/nodes/KindTable.h"

namespace QuarnLib {

SqlServerNodeDescriptor::SqlServerNodeDescriptor() { KindName = std::string(KindTable::SqlServer.KindName); }

}  // namespace QuarnLib
