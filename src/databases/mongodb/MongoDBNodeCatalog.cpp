/*
 * Builds a MongoDB node descriptor by name: GetNode gives the shared builder the navigation and
 * command tables along with the caller's name and parent parameter.
 */
#include "databases/mongodb/MongoDBNodeCatalog.h"

#include "databases/catalog/NodeCatalogBuilder.h"
#include "databases/mongodb/MongoDBCatalogTables.h"

namespace QuarnLib {

std::shared_ptr<MongoDBNodeDescriptor> MongoDBNodeCatalog::GetNode(const std::string& name,
                                                                       const std::shared_ptr<ChildParameter>& parent) {
  return NodeCatalogBuilder::Build<MongoDBNodeDescriptor>(Tables(), name, parent);
}

// The table functions return spans over static arrays, so they copy no rows.
CatalogTables MongoDBNodeCatalog::Tables() { return {MongoDBNodeTable(), MongoDBCommandTable()}; }

}  // namespace QuarnLib
