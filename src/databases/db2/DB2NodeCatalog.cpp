/*
 * Joins the DB2 node and command tables into one pair and has the shared builder make a descriptor
 * from it for the name asked for.
 */
#include "databases/db2/DB2NodeCatalog.h"

#include "databases/catalog/NodeCatalogBuilder.h"
#include "databases/db2/DB2CatalogTables.h"

namespace QuarnLib {

std::shared_ptr<DB2NodeDescriptor> DB2NodeCatalog::GetNode(const std::string& name,
                                                                       const std::shared_ptr<ChildParameter>& parent) {
  return NodeCatalogBuilder::Build<DB2NodeDescriptor>(Tables(), name, parent);
}

CatalogTables DB2NodeCatalog::Tables() { return {DB2NodeTable(), DB2CommandTable()}; }

}  // namespace QuarnLib
