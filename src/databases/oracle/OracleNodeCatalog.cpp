/*
 * Joins the Oracle navigation and command tables and passes them to the shared builder, so a row
 * added to either table needs no change here.
 */
#include "databases/oracle/OracleNodeCatalog.h"

#include "databases/catalog/NodeCatalogBuilder.h"
#include "databases/oracle/OracleCatalogTables.h"

namespace QuarnLib {

std::shared_ptr<OracleNodeDescriptor> OracleNodeCatalog::GetNode(const std::string& name,
                                                                 const std::shared_ptr<ChildParameter>& parent) {
  return NodeCatalogBuilder::Build<OracleNodeDescriptor>(Tables(), name, parent);
}

CatalogTables OracleNodeCatalog::Tables() { return {OracleNodeTable(), OracleCommandTable()}; }

}  // namespace QuarnLib
