/*
 * Hands a node's name and its parent parameter, together with the MySQL node and command tables,
 * to the shared builder; Tables() pairs the two tables afresh for each GetNode call.
 */
#include "databases/mysql/MySqlNodeCatalog.h"

#include "databases/catalog/NodeCatalogBuilder.h"
#include "databases/mysql/MySqlCatalogTables.h"

namespace QuarnLib {

std::shared_ptr<MySqlNodeDescriptor> MySqlNodeCatalog::GetNode(const std::string& name,
                                                                       const std::shared_ptr<ChildParameter>& parent) {
  return NodeCatalogBuilder::Build<MySqlNodeDescriptor>(Tables(), name, parent);
}

CatalogTables MySqlNodeCatalog::Tables() { return {MySqlNodeTable(), MySqlCommandTable()}; }

}  // namespace QuarnLib
