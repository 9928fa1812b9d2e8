/*
 * Finds a PostgreSQL node by its name: GetNode hands the node table and the command table, paired
 * by Tables(), to the shared NodeCatalogBuilder, which returns the node's
 * PostgreSqlNodeDescriptor.
 */
#include "databases/postgresql/PostgreSqlNodeCatalog.h"

#include "databases/catalog/NodeCatalogBuilder.h"
#include "databases/postgresql/PostgreSqlCatalogTables.h"

namespace QuarnLib {

std::shared_ptr<PostgreSqlNodeDescriptor> PostgreSqlNodeCatalog::GetNode(const std::string& name,
                                                                       const std::shared_ptr<ChildParameter>& parent) {
  return NodeCatalogBuilder::Build<PostgreSqlNodeDescriptor>(Tables(), name, parent);
}

CatalogTables PostgreSqlNodeCatalog::Tables() { return {PostgreSqlNodeTable(), PostgreSqlCommandTable()}; }

}  // namespace QuarnLib
