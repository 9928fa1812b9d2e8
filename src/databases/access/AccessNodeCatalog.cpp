/*
 * Builds Access node descriptors on request by passing the Access navigation and command tables,
 * with the node name and parent, to the shared builder.
 */
#include "databases/access/AccessNodeCatalog.h"

#include "databases/catalog/NodeCatalogBuilder.h"
#include "databases/access/AccessCatalogTables.h"

namespace QuarnLib {

std::shared_ptr<AccessNodeDescriptor> AccessNodeCatalog::GetNode(const std::string& name,
                                                                 const std::shared_ptr<ChildParameter>& parent) {
  return NodeCatalogBuilder::Build<AccessNodeDescriptor>(Tables(), name, parent);
}

// The result holds only spans, so the tables behind them must outlive every use.
CatalogTables AccessNodeCatalog::Tables() { return {AccessNodeTable(), AccessCommandTable()}; }

}  // namespace QuarnLib
