/*
 * Answers a node name with a descriptor by giving the shared NodeCatalogBuilder this kind's
 * navigation and command tables, so SQL Server adds only data here.
 */
#include "databases/sqlserver/SqlServerNodeCatalog.h"

#include "databases/catalog/NodeCatalogBuilder.h"
#include "databases/sqlserver/SqlServerCatalogTables.h"

namespace QuarnLib {

std::shared_ptr<SqlServerNodeDescriptor> SqlServerNodeCatalog::GetNode(const std::string& name,
                                                                       const std::shared_ptr<ChildParameter>& parent) {
  // Builds anew on each call, so nothing is cached here between two lookups.
  return NodeCatalogBuilder::Build<SqlServerNodeDescriptor>(Tables(), name, parent);
}

CatalogTables SqlServerNodeCatalog::Tables() { return {SqlServerNodeTable(), SqlServerCommandTable()}; }

}  // namespace QuarnLib
